#include "games/ludo/rules/LudoBoard.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>


namespace LudoRules {

int BoardData::CellId(int quarter, int position) const {
    const BoardQuarter& q = quarters[static_cast<std::size_t>(quarter)];
    if (position < kTrackCells) return (q.start + position) % kRingCells;
    return kRingCells + quarter * kHomeStretch + (position - kTrackCells);
}

bool BoardData::IsProtected(int cellId) const {
    return cellId < kRingCells && std::find(protectedRing.begin(), protectedRing.end(), cellId) != protectedRing.end();
}

bool BoardData::IsHomeCell(int cellId) const { return cellId >= kRingCells && (cellId - kRingCells) % kHomeStretch == kHomeStretch - 1; }

GridCell BoardData::CellAt(int quarter, int position) const {
    const BoardQuarter& q = quarters[static_cast<std::size_t>(quarter)];
    if (position < kTrackCells) return ring[static_cast<std::size_t>((q.start + position) % kRingCells)];
    return q.homeStretch[static_cast<std::size_t>(position - kTrackCells)];
}

namespace {

bool OnCross(GridCell c) {
    bool inside = c.col >= 0 && c.col < kBoardSize && c.row >= 0 && c.row < kBoardSize;
    bool armRow = c.row >= 6 && c.row <= 8, armCol = c.col >= 6 && c.col <= 8;
    return inside && (armRow || armCol);
}

bool Neighbours(GridCell a, GridCell b) {
    int dc = std::abs(a.col - b.col), dr = std::abs(a.row - b.row);
    return std::max(dc, dr) == 1;
}

GridCell ReadCell(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) throw std::runtime_error("a cell is [col,row]");
    return {j[0].get<int>(), j[1].get<int>()};
}

}  // namespace

std::optional<BoardData> ParseBoard(const nlohmann::json& doc, std::string& error) {
    try {
        BoardData b;
        if (doc.value("size", 0) != kBoardSize) throw std::runtime_error("the board is 15 x 15");
        const auto& ring = doc.at("ring");
        if (!ring.is_array() || ring.size() != kRingCells) throw std::runtime_error("the ring has 52 cells");
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            b.ring[i] = ReadCell(ring[i]);
            if (!OnCross(b.ring[i])) throw std::runtime_error("ring cell " + std::to_string(i) + " is off the cross");
            if (!seen.insert({b.ring[i].col, b.ring[i].row}).second) throw std::runtime_error("ring cell " + std::to_string(i) + " repeats");
        }
        for (std::size_t i = 0; i < ring.size(); ++i)
            if (!Neighbours(b.ring[i], b.ring[(i + 1) % kRingCells])) throw std::runtime_error("ring cells " + std::to_string(i) + " and the next are apart");
        for (const auto& p : doc.at("protected")) {
            int v = p.get<int>();
            if (v < 0 || v >= kRingCells) throw std::runtime_error("a protected cell is outside the ring");
            b.protectedRing.push_back(v);
        }
        const auto& quarters = doc.at("seats");
        if (!quarters.is_array() || quarters.size() != kQuarters) throw std::runtime_error("the board has four seats");
        for (int q = 0; q < kQuarters; ++q) {
            const auto& j = quarters[static_cast<std::size_t>(q)];
            BoardQuarter& out = b.quarters[static_cast<std::size_t>(q)];
            out.colour = j.value("colour", "");
            out.start = j.at("start").get<int>();
            // Pawns of different seats meet on the ring only if every start is a quarter turn from the last.
            if (out.start != (kRingCells - 13 * q) % kRingCells) throw std::runtime_error("seat " + std::to_string(q) + " starts off its quarter");
            if (!b.IsProtected(out.start)) throw std::runtime_error("seat " + std::to_string(q) + "'s start is not protected");
            const auto& lane = j.at("homeStretch");
            if (!lane.is_array() || lane.size() != kHomeStretch) throw std::runtime_error("a home stretch has six cells");
            for (int k = 0; k < kHomeStretch; ++k) {
                out.homeStretch[static_cast<std::size_t>(k)] = ReadCell(lane[static_cast<std::size_t>(k)]);
                if (!OnCross(out.homeStretch[static_cast<std::size_t>(k)]))
                    throw std::runtime_error("seat " + std::to_string(q) + "'s home stretch cell " + std::to_string(k) + " is off the cross");
                if (seen.count({out.homeStretch[static_cast<std::size_t>(k)].col, out.homeStretch[static_cast<std::size_t>(k)].row}))
                    throw std::runtime_error("a home stretch cell lies on the ring");
            }
            GridCell lastTrack = b.ring[static_cast<std::size_t>((out.start + kTrackCells - 1) % kRingCells)];
            if (!Neighbours(lastTrack, out.homeStretch[0])) throw std::runtime_error("seat " + std::to_string(q) + "'s lane does not leave its ring");
            const auto& yard = j.at("yard");
            if (!yard.is_array() || yard.size() != kPawnsPerSeat) throw std::runtime_error("a yard has four spots");
            for (int k = 0; k < kPawnsPerSeat; ++k) {
                Point& spot = out.yard[static_cast<std::size_t>(k)];
                spot = {yard[static_cast<std::size_t>(k)].at(0).get<float>(), yard[static_cast<std::size_t>(k)].at(1).get<float>()};
                if (!(spot.x >= 0 && spot.x <= kBoardSize && spot.y >= 0 && spot.y <= kBoardSize))
                    throw std::runtime_error("seat " + std::to_string(q) + "'s yard spot " + std::to_string(k) + " is off the board");
            }
        }
        return b;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<BoardData> LoadBoard(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON: " + path;
        return std::nullopt;
    }
    return ParseBoard(doc, error);
}

}  // namespace LudoRules
