#pragma once
#include <span>
#include <string>

namespace Wickora::Scripts::Rules {

// The sound lists every cell carries; the names are sounds of the game's sound service.
enum class SoundList {
    Cheer,
    StumpedOut,
    Lbw,
    RunOut,
    CaughtOut,
    CleanBowled,
    HitWicket,
    CaughtNBowled,
    Sixer,
    Four,
    HundredRuns,
    ByesRuns,
    OverthrowRuns,
};

std::span<const char* const> SoundNames(SoundList list);

// What a cricket event does to the batter once its animations have played.
enum class EventKind {
    Out,        // a dismissal: back to the start
    ExtraRuns,  // a four, a six, byes or overthrow: on to a further cell
    Hundred,    // a hundred runs: nothing but the celebration
};

// One row of the event table, keyed by a cell's animIndex.
struct CellEvent {
    int animIndex = 0;
    int popup = 0;  // index into the level manager's popups, and the state its animator plays
    const char* popupState = "";
    int text = 0;  // index into the text animations, and the state its animator plays
    const char* textState = "";
    SoundList sounds = SoundList::Cheer;
    EventKind kind = EventKind::Out;
    // The `runs` an extra-runs cell may send the token to, counted from the cell: a four 4, a six 6,
    // byes and overthrow 1 or 2. Zero for the other kinds.
    int minRunsOn = 0, maxRunsOn = 0;
    const char* name = "";  // the event as commentary names it
};

// The row for an animIndex; nullptr when the cell has no event.
const CellEvent* FindEvent(int animIndex);
std::span<const CellEvent> EventTable();

// The popup that ends a match on a board: popup 16 "100" on the 100-run board, 21 "200" on the 200-run one.
struct FinishPopup {
    int popup = 0;
    const char* state = "";
};
FinishPopup FinishPopupOf(int gameType);

// Indices used of the two animation lists.
inline constexpr int kPopupCount = 22;
inline constexpr int kTextCount = 28;

}  // namespace Wickora::Scripts::Rules
