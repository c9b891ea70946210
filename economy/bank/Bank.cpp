#include "economy/bank/Bank.h"

#include "framework/analytics/VQAnalytics.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Economy {

void Bank::OnBaseEnter() {
    if (!content) return;
    engine::GameObject* made = engine::Instantiate(content, &gameObject());
    // The first child, so the screen's title bar draws over it and base exit frees it.
    if (made) made->SetAsFirstSibling();
    controller = engine::Ref<BankController>(made ? made->GetComponent<BankController>() : nullptr);
    VQX::Analytics::VQAnalytics::ScreenView("Base", "BankScreen");
}

void Bank::OnBaseExit() {
    if (gameObject().childCount() > 0) engine::Destroy(gameObject().GetChild(0));
    controller = nullptr;
}

void Bank::OnBack() {
    if (auto* c = controller.get()) {
        c->OnBack();
        return;
    }
    if (auto* sm = Screens::BaseScreenManager::Instance.get()) sm->SetScreen(Screens::BaseScreen::BaseMenu());
}

}  // namespace Project::Scripts::Economy
