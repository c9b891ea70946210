#pragma once
#include "engine/core/GameObject.h"
#include "games/tic_tac_toe/rules/BoardShape.h"

namespace Tic_Tac_Toe::Scripts::Entity {

// The board template of a board type: a square of n x n cells named Box_<row>_<col>,
// the board object's children in row-by-row order.
engine::Prefab BoardTemplate(Rules::BoardType type);

}  // namespace Tic_Tac_Toe::Scripts::Entity
