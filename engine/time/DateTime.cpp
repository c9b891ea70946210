/*
 * Converts between tick counts, calendar fields and two text forms. Dates pass through a day
 * number: building one turns year, month and day into days since 1970, shifts that to days since
 * 0001-01-01 and scales it to ticks, and the getters run the same path backwards. Both parsers
 * read fields strictly from left to right and leave the range checks to TryFromParts, so text and
 * numeric input obey the same calendar rules.
 */
#include "engine/time/DateTime.h"

#include <cctype>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: March 1 gives 0, and February 29 gives 337 + 28 = 365.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. The constant moves day zero from 0000-03-01 to
    // 1970-01-01, for which the sum is exactly 719468.
    return era * 146097 + doe - 719468;
}

struct Civil { int y, m, d; };

// Inverse of DaysFromCivil; the two must keep the same March-based year and the same constants.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this is 145999
    // / 365 = 399; without the final term it would be 400, one year too many.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the following civil year, undoing the first step of
    // DaysFromCivil.
    return Civil{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The division drops the time of day, which relies on ticks not being negative.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

// A strict left-to-right reader of fixed text forms.
struct Reader {
    std::string_view s;
    size_t i = 0;

    bool Done() const { return i == s.size(); }
    bool Lit(char c) {
        if (i < s.size() && s[i] == c) { ++i; return true; }
        return false;
    }
    // Reads between minDigits and maxDigits decimal digits (no sign).
    std::optional<int> Num(int minDigits, int maxDigits) {
        // The widest field read is four digits, so v cannot overflow.
        int v = 0, n = 0;
        while (n < maxDigits && i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n < minDigits) return std::nullopt;
        // Refuse a longer run of digits than the field allows instead of splitting it.
        if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        return v;
    }
};

}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int mo) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12) return 0;
    return mo == 2 && IsLeapYear(y) ? 29 : kDays[mo - 1];
}

std::optional<DateTime> DateTime::TryFromParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    // Checking the ranges first keeps the tick arithmetic below far from overflow.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return std::nullopt;
    int64_t days = DaysFromCivil(y, mo, d) + kDaysTo1970;
    return DateTime{days * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
                    s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond};
}

DateTime DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    auto r = TryFromParts(y, mo, d, h, mi, s, ms);
    if (!r) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "DateTime::FromParts: no such moment %d-%d-%d %d:%d:%d.%d", y, mo, d, h, mi, s, ms);
        throw std::out_of_range(buf);
    }
    return *r;
}

int DateTime::Year() const { return CivilOf(ticks).y; }
int DateTime::Month() const { return CivilOf(ticks).m; }
int DateTime::Day() const { return CivilOf(ticks).d; }

int DateTime::DayOfYear() const {
    Civil c = CivilOf(ticks);
    // Subtracting January 1 of the same year takes leap days into account; the 1 makes the count
    // start at 1.
    return static_cast<int>(DaysFromCivil(c.y, c.m, c.d) - DaysFromCivil(c.y, 1, 1)) + 1;
}

std::string DateTime::ToString() const {
    Civil c = CivilOf(ticks);
    int h = Hour();
    // Hours 0 and 12 both show as 12, and the AM/PM suffix tells them apart.
    int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", c.m, c.d, c.y, h12, Minute(), Second(),
                  h < 12 ? "AM" : "PM");
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader r{text};
    auto mo = r.Num(1, 2);
    if (!mo || !r.Lit('/')) return std::nullopt;
    auto d = r.Num(1, 2);
    if (!d || !r.Lit('/')) return std::nullopt;
    auto y = r.Num(4, 4);
    if (!y || !r.Lit(' ')) return std::nullopt;
    auto h = r.Num(1, 2);
    if (!h || !r.Lit(':')) return std::nullopt;
    auto mi = r.Num(2, 2);
    if (!mi || !r.Lit(':')) return std::nullopt;
    auto s = r.Num(2, 2);
    if (!s || !r.Lit(' ')) return std::nullopt;
    // Exactly two characters must remain, which makes both reads below valid and rules out
    // trailing text.
    if (r.s.size() - r.i != 2) return std::nullopt;
    char a = static_cast<char>(std::toupper(static_cast<unsigned char>(r.s[r.i])));
    char m = static_cast<char>(std::toupper(static_cast<unsigned char>(r.s[r.i + 1])));
    if ((a != 'A' && a != 'P') || m != 'M') return std::nullopt;
    if (*h < 1 || *h > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the PM half is added: 12 AM becomes 0, 12 PM becomes 12
    // and 10 PM becomes 22.
    int hour = *h % 12 + (a == 'P' ? 12 : 0);
    return TryFromParts(*y, *mo, *d, hour, *mi, *s);
}

std::string DateTime::ToIso() const {
    Civil c = CivilOf(ticks);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.y, c.m, c.d, Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Reader r{text};
    auto y = r.Num(4, 4);
    if (!y || !r.Lit('-')) return std::nullopt;
    auto mo = r.Num(2, 2);
    if (!mo || !r.Lit('-')) return std::nullopt;
    auto d = r.Num(2, 2);
    if (!d || !(r.Lit('T') || r.Lit(' '))) return std::nullopt;
    auto h = r.Num(2, 2);
    if (!h || !r.Lit(':')) return std::nullopt;
    auto mi = r.Num(2, 2);
    if (!mi || !r.Lit(':')) return std::nullopt;
    auto s = r.Num(2, 2);
    if (!s) return std::nullopt;
    int64_t fraction = 0;
    if (r.Lit('.')) {
        int digits = 0;
        while (!r.Done() && std::isdigit(static_cast<unsigned char>(r.s[r.i])) && digits < 7) {
            fraction = fraction * 10 + (r.s[r.i++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales the fraction to seven places, which is whole ticks: ".5" becomes 5,000,000, half
        // a second. An eighth digit stays unread and fails the Done check below.
        for (int k = digits; k < 7; ++k) fraction *= 10;
    }
    if (!r.Done()) return std::nullopt;
    auto base = TryFromParts(*y, *mo, *d, *h, *mi, *s);
    if (!base) return std::nullopt;
    // The fraction is at most 9,999,999 ticks, so even the last second of 9999 ends exactly at
    // MaxTicks.
    return DateTime{base->ticks + fraction};
}

}  // namespace engine
