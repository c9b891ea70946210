/*
 * Holds the fixed data behind the cell events: the popup, text state, sounds and outcome that go
 * with an animIndex. Rows name a sound list by enum value, and SoundNames turns that value into
 * the names to pick from. FindEvent looks up one row and EventTable exposes them all; both hand
 * out constant data that lives as long as the program, so callers may keep the pointers.
 */
#include "games/wickora/rules/EventTable.h"

#include "games/wickora/rules/MatchTypes.h"

namespace Wickora::Scripts::Rules {

namespace {

// No row of the table uses this list; it is reached through SoundList::Cheer. The lists differ in
// length, from one name to ten, so a pick must be bounded by the size of the returned span.
constexpr const char* kCheer[] = {"Cheer", "Cheer_2", "Cheer_3"};
constexpr const char* kStumped[] = {"1.1", "1.2", "1.3", "1.4", "1.5"};
constexpr const char* kLbw[] = {"2.1", "2.2", "2.3", "2.4"};
constexpr const char* kRunOut[] = {"3.1", "3.2", "3.3"};
constexpr const char* kCaught[] = {"4.1", "4.2", "4.3", "4.4"};
constexpr const char* kBowled[] = {"5.1", "5.2", "5.3", "5.4", "5.5"};
constexpr const char* kHitWicket[] = {"6.1", "6.2"};
constexpr const char* kCaughtNBowled[] = {"7.1", "7.2"};
// The names are text, not numbers: "8.10" is the tenth entry and distinct from "8.1".
constexpr const char* kSixer[] = {"8.1", "8.2", "8.3", "8.4", "8.5", "8.6", "8.7", "8.8", "8.9", "8.10"};
constexpr const char* kFour[] = {"9.1", "9.2", "9.3", "9.4"};
// The leading number does not follow the enum: HundredRuns comes before ByesRuns there, yet its
// names start with 12 and those of byes with 10. A name therefore cannot be computed from the enum
// value.
constexpr const char* kHundred[] = {"12.1", "12.2", "12.3"};
constexpr const char* kByes[] = {"10.1"};
constexpr const char* kOverthrow[] = {"11.1"};

using K = EventKind;
using S = SoundList;

// Cells above 100 exist on the 200-run board only; their popups reuse those of 102, 109 and 114.
// Cell 7 plays text state "8".
constexpr CellEvent kTable[] = {
    {4, 0, "4", 0, "4", S::StumpedOut, K::Out, 0, 0, "stumped"},
    {7, 1, "7", 1, "8", S::ByesRuns, K::ExtraRuns, 1, 2, "byes"},
    {13, 2, "13", 2, "13", S::ByesRuns, K::ExtraRuns, 1, 2, "byes"},
    {18, 3, "18", 3, "18", S::Lbw, K::Out, 0, 0, "leg before wicket"},
    {30, 4, "30", 4, "30", S::RunOut, K::Out, 0, 0, "run out"},
    {42, 5, "42", 5, "42", S::Four, K::ExtraRuns, 4, 4, "four"},
    {48, 6, "48", 6, "48", S::OverthrowRuns, K::ExtraRuns, 1, 2, "overthrow"},
    {53, 7, "53", 7, "53", S::CaughtOut, K::Out, 0, 0, "caught"},
    {60, 8, "60", 8, "60", S::Sixer, K::ExtraRuns, 6, 6, "six"},
    {70, 9, "70", 9, "70", S::ByesRuns, K::ExtraRuns, 1, 2, "byes"},
    {74, 10, "74", 10, "74", S::CleanBowled, K::Out, 0, 0, "bowled"},
    {79, 11, "79", 11, "79", S::Sixer, K::ExtraRuns, 6, 6, "six"},
    {83, 12, "83", 12, "83", S::Four, K::ExtraRuns, 4, 4, "four"},
    {90, 13, "90", 13, "90", S::HitWicket, K::Out, 0, 0, "hit wicket"},
    {93, 14, "93", 14, "93", S::RunOut, K::Out, 0, 0, "run out"},
    {97, 15, "97", 15, "97", S::CaughtNBowled, K::Out, 0, 0, "caught and bowled"},
    {100, 16, "100", 16, "100", S::HundredRuns, K::Hundred, 0, 0, "a hundred runs"},
    {102, 17, "102", 17, "102", S::ByesRuns, K::ExtraRuns, 1, 2, "byes"},
    {109, 18, "109", 18, "109", S::Four, K::ExtraRuns, 4, 4, "four"},
    {114, 19, "114", 19, "114", S::Sixer, K::ExtraRuns, 6, 6, "six"},
    {118, 20, "118", 20, "118", S::ByesRuns, K::ExtraRuns, 1, 2, "byes"},
    {131, 19, "114", 21, "131", S::Sixer, K::ExtraRuns, 6, 6, "six"},
    {139, 17, "102", 22, "139", S::ByesRuns, K::ExtraRuns, 1, 2, "byes"},
    {154, 18, "109", 23, "154", S::Four, K::ExtraRuns, 4, 4, "four"},
    {168, 18, "109", 24, "168", S::Four, K::ExtraRuns, 4, 4, "four"},
    {174, 19, "114", 25, "174", S::Sixer, K::ExtraRuns, 6, 6, "six"},
    {181, 19, "114", 26, "181", S::Sixer, K::ExtraRuns, 6, 6, "six"},
    {193, 18, "109", 27, "193", S::Four, K::ExtraRuns, 4, 4, "four"},
};

}  // namespace

// Each array converts to a span that carries its own length, so Lbw gives four names and HitWicket
// two.
std::span<const char* const> SoundNames(SoundList list) {
    switch (list) {
        case S::Cheer: return kCheer;
        case S::StumpedOut: return kStumped;
        case S::Lbw: return kLbw;
        case S::RunOut: return kRunOut;
        case S::CaughtOut: return kCaught;
        case S::CleanBowled: return kBowled;
        case S::HitWicket: return kHitWicket;
        case S::CaughtNBowled: return kCaughtNBowled;
        case S::Sixer: return kSixer;
        case S::Four: return kFour;
        case S::HundredRuns: return kHundred;
        case S::ByesRuns: return kByes;
        case S::OverthrowRuns: return kOverthrow;
    }
    // Reached only by a value outside the enum; the span is then empty and has no first name to
    // take.
    return {};
}

const CellEvent* FindEvent(int animIndex) {
    // The first match wins, so animIndex must stay unique or the later row is never found. Looking
    // up 131 gives popup 19, shared with 114, but its own text 21.
    for (const CellEvent& e : kTable)
        if (e.animIndex == animIndex) return &e;
    return nullptr;
}

std::span<const CellEvent> EventTable() { return kTable; }

// Any type other than kGrid200 gets the 100-run popup. Index 16 is also used by the row of 100,
// while 21 lies past the rows' highest popup, 20, and so sets kPopupCount to 22.
FinishPopup FinishPopupOf(int gameType) { return gameType == kGrid200 ? FinishPopup{21, "200"} : FinishPopup{16, "100"}; }

}  // namespace Wickora::Scripts::Rules
