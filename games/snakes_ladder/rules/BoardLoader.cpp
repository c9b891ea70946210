/*
 * Reads a board set from JSON and builds checked boards from it. LoadBoardSetFor picks the file of
 * a game type, LoadBoardSet reads it whole, and ParseBoardSet checks the top level before
 * ReadBoard handles each board. Failures come back as a Result whose message gains the board label
 * and the source name on the way up.
 */
#include "games/snakes_ladder/rules/BoardLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "games/snakes_ladder/rules/BoardValidator.h"
#include "games/snakes_ladder/rules/MatchTypes.h"

namespace Snakes_Ladder::Scripts::Rules {

namespace {

using nlohmann::json;
using BoardResult = DiceRace::Result<Board>;

// Limit applied before narrowing to int: 4294967297 would otherwise become 1 and pass as a square,
// but clamped to 1000000 it is refused by ValidateBoard.
constexpr long long kFarOff = 1000000;

// Reads one list of effects; each entry is an array of `width` integers.
bool ReadEntries(const json& board, const char* key, size_t width,
                 std::vector<std::vector<int>>& out, std::string& error) {
    if (!board.contains(key)) return true;  // a board may have none of a kind
    const json& list = board.at(key);
    if (!list.is_array()) {
        error = std::string("\"") + key + "\" must be a list";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        // A wrong width leaves good false, so the loop never reads past the entry. A value such as
        // 5.0 is refused too, because the parser stores it as a float.
        bool good = e.is_array() && e.size() == width;
        for (size_t k = 0; good && k < width; ++k) good = e[k].is_number_integer();
        if (!good) {
            error = std::string(key) + " entry " + std::to_string(i) + " must be " +
                    (width == 3 ? "[from, to, snakeId]" : "[from, to]") + " of whole numbers";
            return false;
        }
        std::vector<int> values;
        // Far-off numbers stay out of range (and are refused) rather than wrap into it.
        for (size_t k = 0; k < width; ++k)
            values.push_back(static_cast<int>(std::clamp(e[k].get<long long>(), -kFarOff, kFarOff)));
        out.push_back(std::move(values));
    }
    return true;
}

BoardResult ReadBoard(const json& j, int index) {
    // Exists so that errors can name the board; until the name has been read, messages carry just
    // the index.
    Board label;
    label.index = index;
    if (!j.is_object()) return BoardResult::Fail(BoardLabel(label) + ": must be an object");
    if (j.contains("name")) {
        if (!j["name"].is_string()) return BoardResult::Fail(BoardLabel(label) + ": \"name\" must be text");
        label.name = j["name"].get<std::string>();
    }
    // A misspelt key such as "ladder" would otherwise pass as a board without ladders, since
    // ReadEntries accepts a missing list.
    for (const auto& [key, value] : j.items()) {
        (void)value;
        if (key != "name" && key != "ladders" && key != "snakes" && key != "slides")
            return BoardResult::Fail(BoardLabel(label) + ": unknown key \"" + key + "\"");
    }

    std::vector<std::vector<int>> ladders, snakes, slides;
    std::string error;
    // The chain stops at the first list that fails, so error holds that list's message.
    if (!ReadEntries(j, "ladders", 2, ladders, error) || !ReadEntries(j, "snakes", 3, snakes, error) ||
        !ReadEntries(j, "slides", 2, slides, error))
        return BoardResult::Fail(BoardLabel(label) + ": " + error);

    std::vector<LadderData> l;
    // The fixed indexes are valid because ReadEntries lets through only entries of exactly the
    // width asked for.
    for (const auto& e : ladders) l.push_back({e[0], e[1]});
    std::vector<SnakeData> s;
    for (const auto& e : snakes) s.push_back({e[0], e[1], e[2]});
    std::vector<SlideData> sl;
    for (const auto& e : slides) sl.push_back({e[0], e[1]});
    Board board = MakeBoard(label.name, index, std::move(l), std::move(s), std::move(sl));
    // Has to follow MakeBoard, because the loop check reads the filled gridList. The message
    // already names the board, so no label is added.
    if (auto fault = ValidateBoard(board)) return BoardResult::Fail(*fault);
    return BoardResult::Ok(std::move(board));
}

}  // namespace

std::string BoardSetFileName(int gameType) {
    switch (gameType) {
        case kClassic: return "classic.json";
        case kAdder: return "adder.json";
        case kPlt: return "plt.json";
        // LoadBoardSetFor relies on this empty name to refuse the type before it builds a path.
        default: return "";
    }
}

std::filesystem::path BoardSetPath(const std::filesystem::path& assetsRoot, int gameType) {
    return assetsRoot / "snakes_ladder" / "boards" / BoardSetFileName(gameType);
}

DiceRace::Result<BoardSet> ParseBoardSet(const std::string& jsonText, const std::string& source) {
    using SetResult = DiceRace::Result<BoardSet>;
    // With exceptions off, bad text yields a discarded value, which has to be ruled out before
    // root is read.
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return SetResult::Fail(source + ": not valid JSON");
    if (!root.is_object()) return SetResult::Fail(source + ": must be a JSON object");
    if (!root.contains("gameType") || !root["gameType"].is_number_integer())
        return SetResult::Fail(source + ": \"gameType\" must be a whole number");
    // Stays a long long until the range check; 4294967296 narrowed first would become 0 and pass
    // as Classic.
    const auto gameType = root["gameType"].get<long long>();
    if (gameType < 0 || gameType >= kGameTypeCount)
        return SetResult::Fail(source + ": gameType " + std::to_string(gameType) + " is not 0, 1 or 2");
    if (!root.contains("boards") || !root["boards"].is_array() || root["boards"].empty())
        return SetResult::Fail(source + ": \"boards\" must be a list of at least one board");

    BoardSet set;
    set.gameType = static_cast<int>(gameType);
    const json& boards = root["boards"];
    // The loop position becomes the board's index, which also decides its background, so
    // reordering the file changes both.
    for (size_t i = 0; i < boards.size(); ++i) {
        BoardResult board = ReadBoard(boards[i], static_cast<int>(i));
        if (!board) return SetResult::Fail(source + ": " + board.error());
        set.boards.push_back(std::move(board).value());
    }
    return SetResult::Ok(std::move(set));
}

DiceRace::Result<BoardSet> LoadBoardSet(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return DiceRace::Result<BoardSet>::Fail(file.string() + ": cannot be opened");
    std::ostringstream text;
    // An empty file leaves the text empty, which ParseBoardSet then reports as not valid JSON.
    text << in.rdbuf();
    return ParseBoardSet(text.str(), file.filename().string());
}

DiceRace::Result<BoardSet> LoadBoardSetFor(const std::filesystem::path& assetsRoot, int gameType) {
    if (BoardSetFileName(gameType).empty())
        return DiceRace::Result<BoardSet>::Fail("no board set for gameType " + std::to_string(gameType));
    auto set = LoadBoardSet(BoardSetPath(assetsRoot, gameType));
    // A failed load skips this check and is returned below with its own message.
    if (set && set->gameType != gameType)
        return DiceRace::Result<BoardSet>::Fail(BoardSetFileName(gameType) + ": declares gameType " +
                                                std::to_string(set->gameType) + ", expected " +
                                                std::to_string(gameType));
    return set;
}

}  // namespace Snakes_Ladder::Scripts::Rules
