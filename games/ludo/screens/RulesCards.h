#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Project::Games::Ludo::Core_Game::Scripts {

// The rules card of the match's mode, shown when the game content is created; the
// game holds still (time scale 0) while it is read.
class GameSceneCanvas : public engine::Component {
    PARLOR_COMPONENT(GameSceneCanvas)
public:
    engine::Ref<engine::GameObject> classic, rapid, master;
    std::string master2Sprite, master1Sprite;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Image> masterImage;
    engine::Ref<engine::GameObject> masterClose;

    void Awake() override;
    void OnMasterArrow();
    void OnClose();
    // The card of a mode (0 Classic, 1 Master, 2 Quick); none outside the table.
    engine::GameObject* CardFor(int mode) const;
    nlohmann::json Describe() const override;
};

// A two-page info panel: page 1 with the arrow whenever shown, page 2 with the close button.
class MasterInfoPanel : public engine::Component {
    PARLOR_COMPONENT(MasterInfoPanel)
public:
    engine::Ref<engine::Image> masterInfoPanel;
    std::string master1Sprite, master2Sprite;
    engine::Ref<engine::GameObject> arrow, close;

    void OnEnable() override;
    void OnArrowClicked();
    void OnClose() { gameObject().SetActive(false); }
    nlohmann::json Describe() const override;
};

}  // namespace Project::Games::Ludo::Core_Game::Scripts
