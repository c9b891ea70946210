#pragma once

namespace VQX::Core {

// Values are stored and compared as integers: anything below Mobile is a TV.
enum class DeviceType { FireTv = 0, AppleTv = 1, Mobile = 2, Windows = 3 };

inline bool IsTvType(DeviceType t) { return static_cast<int>(t) < static_cast<int>(DeviceType::Mobile); }

}  // namespace VQX::Core
