#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Wickora::Scripts::Entity {
class Player;
}

namespace Wickora::Scripts::Core {

// The match settings (names, opponent, mode, board type) and the event animations of the board.
class LevelManager : public engine::Component {
    PARLOR_COMPONENT(LevelManager)
public:
    std::array<engine::Ref<engine::InputField>, 2> inputFields;
    std::string opponentName;
    std::string opponentAvatarSprite;
    int gameMode = 0;
    int gameType = 0;
    std::vector<engine::Ref<engine::GameObject>> boardTextAnims;
    std::vector<engine::Ref<engine::Animator>> boardTextAnimators;
    std::vector<engine::Ref<engine::GameObject>> boardPopupAnim;
    std::vector<engine::Ref<engine::Animator>> boardPopupAnimators;
    engine::Ref<engine::GameObject> patchImage;

    static inline engine::Ref<LevelManager> Instance;
    static inline bool reached100 = false;
    static inline bool reached200 = false;

    // The board of the current game type could be read.
    bool HasBoard() const;
    void RandomPlayerMove(int index) { MoveCurrentPlayer(index); }
    void MoveCurrentPlayer(int movePos);
    void AssignDefaultName();
    void AssignPlayerNames(const std::vector<Entity::Player*>& players);
    void AssignUINames(const std::vector<engine::Ref<engine::Text>>& playerText);
    void RemoveSpaces(engine::InputField& inputField);
    std::string FieldText(int i) const;
    // Hides every popup, every text animation and the dimming panel.
    void ResetPlayerAnimations();

    void Awake() override;
    nlohmann::json Describe() const override;
};

}  // namespace Wickora::Scripts::Core
