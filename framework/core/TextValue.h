#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VQX::Core {

// Text forms of stored values, independent of the process locale.
namespace TextValue {
// "true" / "false" in any letter case, surrounding blanks allowed.
std::optional<bool> ParseBool(std::string_view text);
// Decimal with an optional sign; out of range does not parse.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// Decimal numbers, with an optional sign and exponent.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string FormatBool(bool value);  // "True" / "False"
// Shortest text that reads back to the same value.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
}  // namespace TextValue

}  // namespace VQX::Core
