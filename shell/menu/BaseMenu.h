#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shell/GameTable.h"
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Screens {

class BaseMenuController;

// The shell's home screen; its content is made on base enter and freed on base exit.
class BaseMenu : public BaseScreen {
    PARLOR_COMPONENT(BaseMenu)
public:
    engine::Prefab content;
    engine::Ref<BaseMenuController> controller;
    static inline bool dailyRewardPromotionComplete = false;

    void OnBaseEnter() override;
    void OnBaseExit() override;
    engine::Routine EnterAsync(BaseScreen* previous) override;
    void OnBack() override;
    void PlayTitleAnim();
    nlohmann::json Describe() const override;
};

// The menu's content: game buttons, avatar, balance and the shell's entries.
class BaseMenuController : public engine::Component {
    PARLOR_COMPONENT(BaseMenuController)
public:
    engine::Ref<engine::Animator> titleAnimator;
    engine::Ref<engine::GameObject> curtains;
    engine::Ref<engine::Image> profileAvatar;
    engine::Ref<engine::Text> coinsText;
    // Per game tile, the label that shows its content download while one runs.
    struct TileProgress {
        std::string scene;
        engine::Ref<engine::Text> label;
        double downloadingSince = -1;  // unscaled time the running download was first seen
    };
    std::vector<TileProgress> tileProgress;

    // Opens a game of the table of games: its GameStart event, then its scene.
    void OpenGame(const Base::GameEntry& game);
    void OnProfileClick();
    void OnBankClick();
    void OnStatisticsClick();
    void OnDailyRewardClick();
    void OnSettingsClick();
    void OnSpinWheelClicked();
    void OnFreeCoinsClicked();
    void OnMoreGamesClicked();
    void PlayTitleAnim();
    void UpdateCoins();

    void Awake() override { totalCoins.reserve(16); }
    void OnEnable() override;
    void Start() override;
    void Update() override {
        UpdateCoins();
        UpdateTileProgress();
    }
    void UpdateTileProgress();
    // Frames while the balance label lags the stored one or a tile's download label has work.
    bool WantsUpdate() const override;

private:
    std::string totalCoins;
};

// The curtain overlay's animation ends by raising the title.
class CurtainsAnim : public engine::Component {
    PARLOR_COMPONENT(CurtainsAnim)
public:
    void OnEnable() override;
    void EndOfAnim();
};

}  // namespace Project::Scripts::Screens
