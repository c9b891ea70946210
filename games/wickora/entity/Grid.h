#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/wickora/rules/EventTable.h"

namespace Wickora::Scripts::Entity {

class Player;

// One cell of the track: the start (index 0) or the cell of that many runs, with its cricket event.
class Grid : public engine::Component {
    PARLOR_COMPONENT(Grid)
public:
    bool isOut = false;
    bool extraRuns = false;
    int runs = 0;
    int animIndex = 0;
    // From the start of this cell's popup to the end of its text animation; the follow-up waits for it.
    bool _isMoveAllowed = false;
    int playerCount = 0;  // extra tokens stacked here
    int index = 0;

    // The token of the roll being played stopped here: the cell's animations, then the roll's next
    // move (out or extra runs) or the turn passing.
    void CheckGridStatus(Player* player);
    engine::Vector2 WorldPosition() const;

    nlohmann::json Describe() const override;

private:
    engine::Routine BoardPopupAnim(engine::Ref<engine::GameObject> popup, int popupIndex, int text, std::string state,
                                   Rules::SoundList sound);
    engine::Routine BoardTextAnim(engine::Ref<engine::GameObject> text, int textIndex);
    engine::Routine CheckForOut(engine::Ref<Player> player);
    engine::Routine CheckForRuns(engine::Ref<Player> player);
    engine::Routine PassAfterAnimation(engine::Ref<Player> player);
};

}  // namespace Wickora::Scripts::Entity
