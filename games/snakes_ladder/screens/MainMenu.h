#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "shell/ui/Labels.h"

namespace Snakes_Ladder::Scripts::Screens {

class ModeSelScreen;

// The game's home: the three game types, rules, the shop, the profile and the way back.
class MainMenu : public VQScreen {
    PARLOR_COMPONENT(MainMenu)
public:
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Image> infoPanelImage;
    std::vector<std::string> infoImages;
    std::vector<std::string> infoTexts;  // the rules of each game type, shown with its picture
    engine::Ref<engine::Text> infoPanelText;
    engine::Ref<ModeSelScreen> modeSelection;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Image> playerAvatar;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void ClassicModeClicked();
    void AdderModeClicked();
    // Game type 2 has its own board set; this is its way in.
    void SlidesModeClicked();
    void OnInfoClicked(int index);
    void OnInfoClose();
    void OnShopClicked();
    void OnProfileClicked();
    void SetPlayerAvatar();

    // The profile can be opened over this menu; its new avatar shows here when it closes.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The balance can change without input (a reward); frames only until the label shows it.
    bool WantsUpdate() const override { return Project::Scripts::Ui::CoinsStale(coinsText); }
    nlohmann::json Describe() const override;

private:
    void OpenModePanel(int gameType);
    int profileClosedToken_ = 0;
};

}  // namespace Snakes_Ladder::Scripts::Screens
