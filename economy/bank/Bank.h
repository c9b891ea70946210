#pragma once
#include "economy/bank/BankController.h"
#include "engine/core/GameObject.h"
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Economy {

// The bank screen of the shell; its content is made on base enter and freed on base exit.
class Bank : public Screens::BaseScreen {
    PARLOR_COMPONENT(Bank)
public:
    engine::Prefab content;
    engine::Ref<BankController> controller;

    void OnBaseEnter() override;
    void OnBaseExit() override;
    void OnBack() override;
};

// The screen with its content template, as the shell's screen registry builds it.
engine::GameObject* BuildBankScreen(engine::GameObject* parent);

}  // namespace Project::Scripts::Economy
