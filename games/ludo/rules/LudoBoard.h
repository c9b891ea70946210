#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace LudoRules {

inline constexpr int kBoardSize = 15;
inline constexpr int kRingCells = 52;
inline constexpr int kTrackCells = 51;   // shared cells a pawn walks from its start
inline constexpr int kHomeStretch = 6;   // the last cells of a path, the home cell included
inline constexpr int kPathLength = kTrackCells + kHomeStretch;  // L = 57
inline constexpr int kHomePosition = kPathLength - 1;
inline constexpr int kPawnsPerSeat = 4;
inline constexpr int kQuarters = 4;

struct GridCell {
    int col = 0, row = 0;
    bool operator==(const GridCell&) const = default;
};
struct Point {
    float x = 0, y = 0;  // in cell units from the board's top-left corner
};

// One corner of the board: where its pawns enter the shared ring, its own lane
// home and its yard.
struct BoardQuarter {
    std::string colour;
    int start = 0;  // index into the ring
    std::array<GridCell, kHomeStretch> homeStretch;
    std::array<Point, kPawnsPerSeat> yard;
};

// The cross-shaped 15 x 15 board as data: the shared ring of cells in walking
// order, the protected cells, and the four quarters.
struct BoardData {
    std::array<GridCell, kRingCells> ring;
    std::vector<int> protectedRing;  // ring indices
    std::array<BoardQuarter, kQuarters> quarters;

    // A cell id shared by every pawn that stands there: ring cells are 0..51, each
    // quarter's lane cells follow.
    int CellId(int quarter, int position) const;
    bool IsProtected(int cellId) const;
    bool IsHomeCell(int cellId) const;
    GridCell CellAt(int quarter, int position) const;
    static Point Centre(GridCell c) { return {static_cast<float>(c.col) + 0.5f, static_cast<float>(c.row) + 0.5f}; }
};

// Reads and checks board data; nothing and a reason when it is not a sound board.
std::optional<BoardData> ParseBoard(const nlohmann::json& doc, std::string& error);
std::optional<BoardData> LoadBoard(const std::string& path, std::string& error);

}  // namespace LudoRules
