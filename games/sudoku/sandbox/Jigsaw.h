#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/sandbox/DigitBag.h"
#include "games/sudoku/sandbox/DrawLine.h"

namespace Project::Games::Sudoku::Scripts::Sandbox {

// The sandbox's digit images and its region borders.
class JigsawManager : public engine::Component {
    PARLOR_COMPONENT(JigsawManager)
public:
    std::vector<std::string> numbersSprite;
    std::vector<DrawLine> drawLines;
    static inline engine::Ref<JigsawManager> Instance;

    void Awake() override { Instance = engine::Ref<JigsawManager>(this); }
    void Start() override { DrawJigsawLines(drawLines); }
};

// One cell of a box: shows the digit drawn for it.
class JigsawCell : public engine::Component {
    PARLOR_COMPONENT(JigsawCell)
public:
    engine::Ref<engine::SpriteRenderer> _cellSpriteRenderer;
    int number = 0;
    void OnSetNumber(int digit);
    nlohmann::json Describe() const override { return {{"number", number}}; }
};

// A box of cells filled with 1..9 in random order when it starts.
class Jigsaw : public engine::Component {
    PARLOR_COMPONENT(Jigsaw)
public:
    DigitBag _randomNumbersList;
    bool refused = false;

    int GetRandomNumber();
    void Start() override;
    nlohmann::json Describe() const override;
};

}  // namespace Project::Games::Sudoku::Scripts::Sandbox
