#pragma once

namespace Project::Scripts::Base {

// Colours of the shell's look, used by every shell panel.
namespace Palette {
inline constexpr unsigned kBackground = 0x1F2A44;
inline constexpr unsigned kPanel = 0xFFFFFF;
inline constexpr unsigned kAccent = 0xFFB300;
inline constexpr unsigned kPrimary = 0x3F7CF4;
inline constexpr unsigned kDanger = 0xE5484D;
inline constexpr unsigned kText = 0x243049;
}  // namespace Palette

}  // namespace Project::Scripts::Base
