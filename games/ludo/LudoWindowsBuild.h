#pragma once
#include "engine/core/GameObject.h"

class InitMenuScript;
class GameGUIController;

// The Ludo scene's smaller windows, laid out apart from the menu and the match they serve.
// Over every screen of the scene, on a canvas of its own.
void BuildConnectionLostWindow();
// The online menu's request for a rating, over the menu.
void BuildRateWindow(engine::GameObject* menu, InitMenuScript* init);
// The player-info window a seat's avatar opens, and the friend invitation with its accepted window.
void BuildPlayerInfoWindows(engine::GameObject* match, GameGUIController* gui);
