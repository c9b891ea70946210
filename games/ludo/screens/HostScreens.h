#pragma once
#include "engine/core/GameObject.h"
#include "games/ludo/screens/ScreenManager.h"

namespace Ludo::Scripts::Screens {

// The Ludo menu: its content exists exactly while the screen is current.
class MainMenu : public VQScreen {
    PARLOR_COMPONENT(MainMenu)
public:
    engine::Prefab menuTemplate;
    engine::Ref<engine::GameObject> _menu;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override {}  // the menu content serves the back key through OnBackAction
    nlohmann::json Describe() const override { return {{"menu", static_cast<bool>(_menu)}}; }
};

// The Ludo game: its content exists exactly while the screen is current.
class Gameplay : public VQScreen {
    PARLOR_COMPONENT(Gameplay)
public:
    engine::Prefab gameTemplate;
    engine::Ref<engine::GameObject> _game;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override {}  // during a game only the OnBackAction handlers serve the back key
    nlohmann::json Describe() const override { return {{"game", static_cast<bool>(_game)}}; }
};

}  // namespace Ludo::Scripts::Screens
