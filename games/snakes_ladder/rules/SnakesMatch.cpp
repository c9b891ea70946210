/*
 * Translates this game's boards, modes and types into the general DiceRace match. MakeTrack turns
 * marked positions into track effects, MakeMatch adds the seat, forfeit and ranking options, and
 * two lookups name the sounds.
 */
#include "games/snakes_ladder/rules/SnakesMatch.h"

#include <algorithm>

#include "games/snakes_ladder/rules/MatchTypes.h"

namespace Snakes_Ladder::Scripts::Rules {

DiceRace::Track MakeTrack(const Board& board) {
    DiceRace::Track track(kPositionCount);
    for (int square = 0; square < kPositionCount; ++square) {
        const Effect e = board.EffectAt(square);
        // Plain squares are left unset. The kind is stored as an int, so the numeric order of
        // EffectKind is what a reader of the track converts back.
        if (e.kind != EffectKind::None) track.Set(square, {static_cast<int>(e.kind), e.to, false, false, e.snakeId});
    }
    return track;
}

DiceRace::Match MakeMatch(const Board& board, int seats, int gameMode, int gameType) {
    const bool computer = gameMode == kAgainstComputer;
    DiceRace::MatchOptions options;
    // Against the computer the seats argument is ignored, so asking for 4 still gives 2. A local
    // match clamps it: 1 becomes 2 and 9 becomes 4.
    options.seats = computer ? 2 : std::clamp(seats, kMinSeats, kMaxSeats);
    options.computerSeat = computer ? 1 : -1;
    options.forfeitAt = computer ? kForfeitAt : 0;
    options.reverseRanking = gameType == kAdder;
    return DiceRace::Match(MakeTrack(board), options);
}

const char* EffectSound(EffectKind kind) {
    switch (kind) {
        case EffectKind::Snake: return "SnakeHiss";
        case EffectKind::Slide: return "Slide";
        case EffectKind::Ladder: return "LadderClimbing";
        case EffectKind::None: break;
    }
    return "";
}

const char* FinishSound(int gameType) {
    if (gameType == kAdder) return "LoseSound";
    if (gameType == kClassic) return "InHome";
    // Game type 2 ends up here with an empty name, although it otherwise follows the Classic
    // rules.
    return "";
}

}  // namespace Snakes_Ladder::Scripts::Rules
