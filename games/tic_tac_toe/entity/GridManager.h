#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tic_Tac_Toe::Scripts::Entity {

class Box;

// One board: its cells in the order of the board's children, row by row.
class GridManager : public engine::Component {
    PARLOR_COMPONENT(GridManager)
public:
    std::vector<engine::Ref<Box>> boxes;
    static inline engine::Ref<GridManager> Instance;

    void Awake() override;
    // The level manager indexes the cells on the board's first frame.
    void Start() override;
    nlohmann::json Describe() const override { return {{"boxes", boxes.size()}}; }
};

}  // namespace Tic_Tac_Toe::Scripts::Entity
