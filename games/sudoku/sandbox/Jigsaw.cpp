/*
 * Deals the digits of a box to its cells at start. Jigsaw draws from its bag once per child cell,
 * and the cell stores the digit and looks up its image through the shared JigsawManager instance.
 */
#include "games/sudoku/sandbox/Jigsaw.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace Project::Games::Sudoku::Scripts::Sandbox {

void JigsawCell::OnSetNumber(int digit) {
    number = digit;
    auto* mgr = JigsawManager::Instance.get();
    // Digit 1 uses image 0. A digit outside the list, such as the 0 of an empty bag, is stored but
    // leaves the image alone.
    if (auto* r = _cellSpriteRenderer.get(); r && mgr && digit >= 1 && digit <= static_cast<int>(mgr->numbersSprite.size()))
        r->sprite = mgr->numbersSprite[static_cast<size_t>(digit - 1)];
}

int Jigsaw::GetRandomNumber() {
    return _randomNumbersList.Draw([](int lo, int hi) { return engine::Random::Range(lo, hi); }).value_or(0);
}

void Jigsaw::Start() {
    const int cells = gameObject().childCount();
    // Checked before any draw, so a refused box keeps its full bag and its cells keep their
    // numbers.
    if (cells > DigitBag::kDigits) {
        refused = true;
        engine::Log::Error("Jigsaw box refused: it has " + std::to_string(cells) + " cells, a box holds at most 9");
        return;
    }
    for (auto& child : gameObject().children())
        if (auto* cell = child->GetComponent<JigsawCell>()) cell->OnSetNumber(GetRandomNumber());
}

nlohmann::json Jigsaw::Describe() const {
    nlohmann::json shown = nlohmann::json::array();
    for (auto& child : gameObject().children())
        if (auto* cell = child->GetComponent<JigsawCell>()) shown.push_back(cell->number);
    return {{"cells", shown}, {"refused", refused}, {"left", _randomNumbersList.digits}};
}

}  // namespace Project::Games::Sudoku::Scripts::Sandbox
