/*
 * Reads a board from its JSON file and refuses it with a message at the first fault. LoadBoardFor
 * picks the file by game type, LoadBoard reads its text, and ParseBoard builds the Board: first
 * the header fields, then the cell positions, then the events through ReadEvent. ValidateBoard
 * comes last, since its rules compare cells with each other and with the event table. Helpers
 * return an empty optional for success and the fault text otherwise; ParseBoard puts the source
 * name in front.
 */
#include "games/wickora/rules/BoardLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "games/wickora/rules/EventTable.h"
#include "games/wickora/rules/MatchTypes.h"

namespace Wickora::Scripts::Rules {

namespace {

using nlohmann::json;
using BoardResult = DiceRace::Result<Board>;

// Half of the 1080 units that BuildBoard gives the scrolling content; cell x positions are
// measured from its middle.
constexpr float kContentHalfWidth = 540;
// Limit for whole numbers read from events. Clamping before the cast to int keeps a huge value
// from wrapping round into a valid cell number.
constexpr long long kFarOff = 1000000;

std::string AtCell(const Board& b, int cell) { return b.name + ", cell " + std::to_string(cell) + ": "; }

// Fails on a missing key, a value that isn't a number, and one that isn't finite as a float. In
// the last case out has already been written, so callers must drop the board on false.
bool Number(const json& j, const char* key, float& out) {
    if (!j.contains(key) || !j[key].is_number()) return false;
    out = j[key].get<float>();
    return std::isfinite(out);
}

std::optional<std::string> ReadEvent(const json& e, size_t i, Board& board, std::set<int>& listed) {
    const std::string where = board.name + ", event " + std::to_string(i) + ": ";
    if (!e.is_object()) return where + "must be an object";
    for (const auto& [key, value] : e.items()) {
        (void)value;
        if (key != "cell" && key != "animIndex" && key != "isOut" && key != "extraRuns" && key != "runs")
            return where + "unknown key \"" + key + "\"";
    }
    // The key must exist, because e is const and operator[] can't add a missing one. That is why
    // each call below stands behind a contains test.
    auto whole = [&](const char* key, int& out) -> bool {
        if (!e[key].is_number_integer()) return false;
        out = static_cast<int>(std::clamp(e[key].get<long long>(), -kFarOff, kFarOff));
        return true;
    };
    int cell = 0;
    if (!e.contains("cell") || !whole("cell", cell)) return where + "\"cell\" must be a whole number";
    // Checked before the cell number is used as an index. The start, entry 0, is excluded too, so
    // it can't carry an event.
    if (cell < 1 || cell > board.lastCell)
        return where + "cell " + std::to_string(cell) + " is outside 1.." + std::to_string(board.lastCell);
    CellData& c = board.gridList[static_cast<size_t>(cell)];
    if (!listed.insert(cell).second) return AtCell(board, cell) + "listed twice";
    // A listed cell plays the event of its own number unless the entry names another key.
    c.animIndex = cell;
    if (e.contains("animIndex") && !whole("animIndex", c.animIndex)) return AtCell(board, cell) + "\"animIndex\" must be a whole number";
    // The types are checked first because json::value throws when a key is present with a type it
    // can't convert.
    for (const char* flag : {"isOut", "extraRuns"})
        if (e.contains(flag) && !e[flag].is_boolean()) return AtCell(board, cell) + "\"" + flag + "\" must be true or false";
    c.isOut = e.value("isOut", false);
    c.extraRuns = e.value("extraRuns", false);
    if (e.contains("runs") && !whole("runs", c.runs)) return AtCell(board, cell) + "\"runs\" must be a whole number";
    return std::nullopt;
}

}  // namespace

// Checks geometry in one pass and landing rules in a second, so a misplaced cell is reported
// before a rule fault. Both passes begin at 1, which leaves the start out.
std::optional<std::string> ValidateBoard(const Board& board) {
    // Comes first because the loops below index gridList up to lastCell without further checks.
    if (static_cast<int>(board.gridList.size()) != board.lastCell + 1)
        return board.name + ": holds " + std::to_string(board.gridList.size()) + " entries for " + std::to_string(board.lastCell) + " cells";
    const float half = board.cellSize / 2;
    for (int i = 1; i <= board.lastCell; ++i) {
        const CellData& c = board.gridList[static_cast<size_t>(i)];
        // The whole square must fit, not just its centre. With a cell size of 96, x may run from
        // -492 to 492 and y must be at least 48.
        if (std::abs(c.x) + half > kContentHalfWidth || c.y - half < 0 || c.y + half > board.contentHeight)
            return AtCell(board, i) + "lies outside the board content";
        for (int j = 1; j < i; ++j) {
            const CellData& o = board.gridList[static_cast<size_t>(j)];
            // Two squares overlap only if they are closer than one cell size on both axes, so
            // cells that just touch are accepted.
            if (std::abs(o.x - c.x) < board.cellSize && std::abs(o.y - c.y) < board.cellSize)
                return AtCell(board, i) + "overlaps cell " + std::to_string(j);
        }
        if (i > 1) {
            const CellData& prev = board.gridList[static_cast<size_t>(i - 1)];
            // A token walks cell by cell; a jump across the board would not read as a track.
            if (std::hypot(c.x - prev.x, c.y - prev.y) > 2 * board.cellSize)
                return AtCell(board, i) + "is more than two cells from cell " + std::to_string(i - 1);
        }
    }
    for (int i = 1; i <= board.lastCell; ++i) {
        const CellData& c = board.gridList[static_cast<size_t>(i)];
        if (c.isOut && c.extraRuns) return AtCell(board, i) + "cannot be both out and extra runs";
        if (i == board.lastCell && (c.isOut || c.extraRuns)) return AtCell(board, i) + "is the last cell; nothing may move a finished token";
        // The target must lie ahead, so a chain of extra runs moves strictly forward and can't
        // loop. On a board of 100, cell 40 may lead to 41 up to 100.
        if (c.extraRuns && (c.runs <= i || c.runs > board.lastCell))
            return AtCell(board, i) + "extra runs to " + std::to_string(c.runs) + " must lead further on, to at most " +
                   std::to_string(board.lastCell);
        // A runs value without the flag would have no effect in play, so it is treated as a
        // mistake in the file.
        if (!c.extraRuns && c.runs != 0) return AtCell(board, i) + "has runs but no extraRuns";
        const CellEvent* ev = FindEvent(c.animIndex);
        // A cell without a table event may still be out or give extra runs; it simply has no event
        // rules to meet.
        if (!ev) continue;
        // An animIndex that finds an event must be the cell's own number, so an event can't be
        // played on another cell.
        if (c.animIndex != i) return AtCell(board, i) + "plays the event of cell " + std::to_string(c.animIndex);
        switch (ev->kind) {
            case EventKind::Out:
                if (!c.isOut) return AtCell(board, i) + std::string(ev->name) + " must be out";
                break;
            case EventKind::ExtraRuns:
                if (!c.extraRuns) return AtCell(board, i) + std::string(ev->name) + " must give extra runs";
                // The limits count cells moved, not the target. If an event allowed 2 to 4, cell
                // 10 could lead to 12, 13 or 14, and a target of 15 would be reported as 5 cells
                // on.
                if (c.runs - i < ev->minRunsOn || c.runs - i > ev->maxRunsOn)
                    return AtCell(board, i) + std::string(ev->name) + " carries the token " + std::to_string(c.runs - i) + " cells on, not " +
                           (ev->minRunsOn == ev->maxRunsOn ? std::to_string(ev->minRunsOn)
                                                           : std::to_string(ev->minRunsOn) + " to " + std::to_string(ev->maxRunsOn));
                break;
            case EventKind::Hundred:
                if (c.isOut || c.extraRuns) return AtCell(board, i) + "a hundred runs neither dismisses nor moves the token";
                break;
        }
    }
    return std::nullopt;
}

// An unknown type gives an empty name, which LoadBoardFor uses as its test for a type without a
// board.
std::string BoardFileName(int gameType) {
    switch (gameType) {
        case kGrid100: return "grid100.json";
        case kGrid200: return "grid200.json";
        default: return "";
    }
}

std::filesystem::path BoardPath(const std::filesystem::path& assetsRoot, int gameType) {
    return assetsRoot / "wickora" / "boards" / BoardFileName(gameType);
}

DiceRace::Result<Board> ParseBoard(const std::string& jsonText, const std::string& source) {
    // With exceptions turned off, bad text gives a discarded value, which the next line turns into
    // an ordinary failure.
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return BoardResult::Fail(source + ": not valid JSON");
    if (!root.is_object()) return BoardResult::Fail(source + ": must be a JSON object");
    for (const auto& [key, value] : root.items()) {
        (void)value;
        static const std::set<std::string> known{"name", "gameType", "lastCell", "cellSize", "contentHeight", "cells", "events"};
        if (!known.count(key)) return BoardResult::Fail(source + ": unknown key \"" + key + "\"");
    }
    Board board;
    // The name is optional; without a usable one, later messages about cells use the source name
    // instead.
    board.name = root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : source;
    const std::string at = source + ": ";
    if (!root.contains("gameType") || !root["gameType"].is_number_integer()) return BoardResult::Fail(at + "\"gameType\" must be a whole number");
    const long long type = root["gameType"].get<long long>();
    // The range is checked while the value is still a long long, so the cast below can't lose
    // anything, and LastCellOf gets a known type.
    if (type < 0 || type >= kGameTypeCount) return BoardResult::Fail(at + "gameType " + std::to_string(type) + " is not 0 or 1");
    board.gameType = static_cast<int>(type);
    if (!root.contains("lastCell") || !root["lastCell"].is_number_integer()) return BoardResult::Fail(at + "\"lastCell\" must be a whole number");
    const long long last = root["lastCell"].get<long long>();
    if (last != LastCellOf(board.gameType))
        return BoardResult::Fail(at + "lastCell " + std::to_string(last) + " does not match gameType " + std::to_string(type) + " (" +
                                 std::to_string(LastCellOf(board.gameType)) + ")");
    board.lastCell = static_cast<int>(last);
    if (!Number(root, "cellSize", board.cellSize) || board.cellSize <= 0) return BoardResult::Fail(at + "\"cellSize\" must be a positive number");
    if (!Number(root, "contentHeight", board.contentHeight) || board.contentHeight <= 0)
        return BoardResult::Fail(at + "\"contentHeight\" must be a positive number");

    if (!root.contains("cells") || !root["cells"].is_array()) return BoardResult::Fail(at + "\"cells\" must be a list of [x, y]");
    const json& cells = root["cells"];
    if (static_cast<long long>(cells.size()) != last)
        return BoardResult::Fail(at + "\"cells\" holds " + std::to_string(cells.size()) + " positions for " + std::to_string(last) + " cells");
    // One entry more than the file lists, because the start takes slot 0. The file's first
    // position therefore goes to entry 1, and messages count cells from 1 as well.
    board.gridList.resize(static_cast<size_t>(last) + 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        const json& p = cells[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return BoardResult::Fail(at + "cell " + std::to_string(i + 1) + " must be [x, y]");
        CellData& c = board.gridList[i + 1];
        c.x = p[0].get<float>();
        c.y = p[1].get<float>();
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return BoardResult::Fail(at + "cell " + std::to_string(i + 1) + " must be finite");
    }
    // The start sits below the first cell; no token is ever walked to it.
    board.gridList[0].x = board.gridList[1].x;
    board.gridList[0].y = 0;

    // Events are optional. Cells not listed keep the CellData defaults: not out, no extra runs,
    // animIndex 0.
    if (root.contains("events")) {
        const json& events = root["events"];
        if (!events.is_array()) return BoardResult::Fail(at + "\"events\" must be a list");
        // Shared by all ReadEvent calls, so a cell named in two entries is caught.
        std::set<int> listed;
        for (size_t i = 0; i < events.size(); ++i)
            if (auto fault = ReadEvent(events[i], i, board, listed)) return BoardResult::Fail(at + *fault);
    }
    if (auto fault = ValidateBoard(board)) return BoardResult::Fail(at + *fault);
    return BoardResult::Ok(std::move(board));
}

DiceRace::Result<Board> LoadBoard(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return BoardResult::Fail(file.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // Only the file name is passed as the source, so parse messages don't carry the full path.
    return ParseBoard(text.str(), file.filename().string());
}

DiceRace::Result<Board> LoadBoardFor(const std::filesystem::path& assetsRoot, int gameType) {
    if (BoardFileName(gameType).empty()) return BoardResult::Fail("no board for gameType " + std::to_string(gameType));
    auto board = LoadBoard(BoardPath(assetsRoot, gameType));
    // A board that failed to load skips this test and is returned below with its own message. The
    // test catches a valid file stored under the other type's name.
    if (board && board->gameType != gameType)
        return BoardResult::Fail(BoardFileName(gameType) + ": declares gameType " + std::to_string(board->gameType) + ", expected " +
                                 std::to_string(gameType));
    return board;
}

}  // namespace Wickora::Scripts::Rules
