#pragma once
#include "shell/screens/BaseScreen.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Screens {

// Shell screens whose own content arrives with their feature: until then they enter,
// leave and take the back key like any screen and show their title.
class TitledScreen : public BaseScreen {
public:
    void OnBack() override {
        if (auto* sm = BaseScreenManager::Instance.get()) sm->SetScreen(BaseScreen::BaseMenu());
    }
};

class DailyRewards : public TitledScreen {
    PARLOR_COMPONENT(DailyRewards)
};
class Bank : public TitledScreen {
    PARLOR_COMPONENT(Bank)
};
class SpinWheel : public TitledScreen {
    PARLOR_COMPONENT(SpinWheel)
};

// Can be opened over a game: back returns to where it was opened from.
class ProfileMenu : public BaseScreen {
    PARLOR_COMPONENT(ProfileMenu)
public:
    engine::Routine EnterAsync(BaseScreen* previous) override {
        previous_ = engine::Ref<BaseScreen>(previous);
        co_return;
    }
    void OnBack() override {
        auto* sm = BaseScreenManager::Instance.get();
        if (!sm) return;
        BaseScreen* gameplay = BaseScreen::Gameplay();
        BaseScreen* prev = previous_.get();
        bool fromGame = prev && gameplay && prev->gameObject().name == gameplay->gameObject().name;
        sm->SetScreen(fromGame ? gameplay : BaseScreen::BaseMenu());
    }

private:
    engine::Ref<BaseScreen> previous_;
};

}  // namespace Project::Scripts::Screens
