#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/wickora/rules/BoardData.h"

namespace Wickora::Scripts::Entity {

class Grid;

// One board instance: its cells in run order, 0 the start and 1..N the cells.
class GridManager : public engine::Component {
    PARLOR_COMPONENT(GridManager)
public:
    std::vector<engine::Ref<Grid>> gridList;
    static inline engine::Ref<GridManager> Instance;

    Grid* At(int index) const;
    int lastCell() const { return static_cast<int>(gridList.size()) - 1; }
    void Awake() override { Instance = engine::Ref<GridManager>(this); }
    nlohmann::json Describe() const override;
};

// Builds a board template from its data under `parent`: the board root with its GridManager and the
// scrolling child "GridContent" that holds the cells.
GridManager* BuildBoard(engine::GameObject* parent, const Rules::Board& board);

}  // namespace Wickora::Scripts::Entity
