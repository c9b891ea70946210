// Every digit and note mark reads on every state its cell can take.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/ArtLibrary.h"
#include "engine/ui/Contrast.h"
#include "tests/scenarios/sudoku/SudokuDriver.h"

using namespace sudoku_testing;

namespace {
engine::Color ColorOf(const json& c) { return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1}; }

// The ink of a digit picture: its most frequent fully opaque colour.
engine::Color InkOf(const std::string& sprite) {
    auto bmp = art::ArtLibrary::Get(sprite, 100, 100);
    EXPECT_TRUE(bmp) << sprite;
    std::map<uint32_t, int> count;
    if (bmp)
        for (uint32_t p : bmp->px)
            if ((p >> 24) == 0xFF) ++count[p & 0xFFFFFF];
    uint32_t best = 0;
    int most = -1;
    for (auto [rgb, n] : count)
        if (n > most) best = rgb, most = n;
    return engine::Color::Rgb(best);
}

std::string Family(const std::string& sprite) { return sprite.substr(7, sprite.find('/', 7) - 7); }  // "sudoku/<family>/<d>"
}  // namespace

TEST(SudokuInk, GivenOwnWrongAndNoteMarksReadOnPlainHighlightedAndSelectedCells) {
    AppHarness app;
    OpenGame(app);
    json board = Board(app);
    auto empty = EmptyCells(app);
    ASSERT_GE(empty.size(), 6u);
    Enter(app, empty[0], Solution(board, empty[0]));
    Enter(app, empty[1], WrongDigit(board, empty[1]));
    app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
    Enter(app, empty[2], Solution(board, empty[2]));
    app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});

    // Selecting each marked cell and a cell of its row puts every ink on the selected and the related state.
    std::set<std::string> seen;  // "<family> on <state colour>"
    std::vector<std::string> unreadable;
    for (const Pos& marked : {empty[0], empty[1], empty[2]})
        for (const Pos& pick : {marked, Pos{marked.x, (marked.y + 1) % 9}}) {
            Select(app, pick);
            json cells = Board(app)["cells"];
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y) {
                    const json& c = cells[x][y];
                    std::vector<std::string> sprites;
                    if (c["numberShown"].get<bool>()) sprites.push_back(c["sprite"].get<std::string>());
                    for (auto& d : c["notes"]) sprites.push_back("sudoku/note/" + std::to_string(d.get<int>()));
                    if (sprites.empty()) continue;
                    const std::string cell = "Cell_" + std::to_string(x) + "_" + std::to_string(y);
                    engine::Color under = c["background"].get<bool>() ? ColorOf(c["backgroundColor"])
                                                                      : ColorOf(app.Ok("find", {{"target", cell + "/tile"}})["color"]);
                    for (const auto& s : sprites) {
                        const float ratio = engine::ContrastRatio(InkOf(s), under);
                        char key[64];
                        std::snprintf(key, sizeof key, "%s on %02X%02X%02X", Family(s).c_str(), int(under.r * 255 + 0.5f), int(under.g * 255 + 0.5f),
                                      int(under.b * 255 + 0.5f));
                        seen.insert(key);
                        if (ratio < 3) unreadable.push_back(std::string(key) + " at " + cell + ": " + std::to_string(ratio));
                    }
                }
        }
    EXPECT_TRUE(unreadable.empty()) << ::testing::PrintToString(unreadable);
    // The walk reached the hard cases: every ink on the teal of related cells and on the selected yellow.
    for (const char* family : {"digit", "right", "wrong", "note"}) {
        EXPECT_TRUE(seen.count(std::string(family) + " on 458581")) << family << " on a related cell; seen " << ::testing::PrintToString(seen);
        EXPECT_TRUE(seen.count(std::string(family) + " on F9D77E")) << family << " on the selected cell";
    }
}
