/*
 * Converts stored text to numbers and booleans and back with from_chars and to_chars. The parsers
 * trim blanks first and accept the text only if all that remains is used, returning nullopt
 * otherwise, so callers can tell a bad text from a real 0 or false.
 */
#include "framework/core/TextValue.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace VQX::Core::TextValue {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+'; the stored texts may carry one.
std::string_view DropPlus(std::string_view s) {
    // "+5" becomes "5". A lone "+", "+-5" and "++5" keep their sign, so that from_chars rejects
    // them.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    auto s = DropPlus(Trim(text));
    if (s.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // from_chars stops at the first character it cannot use: "12a" yields 12 with end at "a" and
    // is refused here. "2147483648" read as int32_t sets ec instead.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    auto s = DropPlus(Trim(text));
    if (s.empty()) return std::nullopt;
    T value{};
    // The general format takes both "1500" and "1.5e3".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T>
std::string FormatReal(T value) {
    char buf[64];
    // Without a precision to_chars writes the shortest form that reads back exactly: 0.1f gives
    // "0.1". The longest double needs 24 characters, so the buffer suffices.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths are what makes indexing b with a's index valid.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
    auto s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
    // Other texts, "1" and "0" included, are not booleans.
    return std::nullopt;
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string FormatBool(bool value) { return value ? "True" : "False"; }
std::string FormatFloat(float value) { return FormatReal(value); }
std::string FormatDouble(double value) { return FormatReal(value); }

}  // namespace VQX::Core::TextValue
