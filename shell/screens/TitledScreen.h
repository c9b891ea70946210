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

}  // namespace Project::Scripts::Screens
