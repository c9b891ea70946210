#include "games/ludo/match/BoardFile.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Settings.h"

namespace LudoRules {

const BoardData& StandardBoard() {
    static const BoardData board = [] {
        std::string error;
        auto path = std::filesystem::path(engine::Settings::GetString("assets_dir")) / "ludo" / "board.json";
        auto b = LoadBoard(path.string(), error);
        // The shipped board is build data: a broken one is a broken build, not a player's problem.
        if (!b) throw std::runtime_error("Ludo board: " + error);
        return *b;
    }();
    return board;
}

}  // namespace LudoRules
