#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Entity {

class Grid;

// One board instance: its positions in playing order, 0 the start and 1..100 the squares.
class GridManager : public engine::Component {
    PARLOR_COMPONENT(GridManager)
public:
    std::vector<engine::Ref<Grid>> gridList;
    Rules::Board board;
    static inline engine::Ref<GridManager> Instance;

    Grid* At(int index) const;
    void Awake() override { Instance = engine::Ref<GridManager>(this); }
    nlohmann::json Describe() const override;
};

// Square size and where square 1..100 and the start sit on the board, in world units.
inline constexpr float kSquareSize = 1.0f;
engine::Vector2 SquareLocalPosition(int index);

// Builds a board from its data under `parent`: squares with colliders, and the
// ladders, snakes (with their bite animations) and slides drawn between them.
GridManager* BuildBoard(engine::GameObject* parent, const Rules::Board& board);

}  // namespace Snakes_Ladder::Scripts::Entity
