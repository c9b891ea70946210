#pragma once
#include <span>
#include <string>

namespace Project::Scripts::Base {

// One game of the bundle: everything the shell needs to show, open and register it.
struct GameEntry {
    const char* scene;          // the scene the menu loads
    const char* button;         // the menu tile's object name
    const char* title;          // the tile's caption
    const char* handler;        // the qualified handler name the tile is bound to
    const char* analyticsName;  // the game name of the GameStart event
    bool local;                 // always loaded from the app, even in remote load mode
    unsigned color;             // the tile's colour
    const char* icon;           // the tile's picture
    const char* screenManager;  // the name its live screen manager registers under
    void (*build)();            // the scene builder; null while the game is not built yet
};

// The table of games, installed once at start-up by the app, which alone knows every game.
class GameTable {
public:
    static void Install(std::span<const GameEntry> games);
    static std::span<const GameEntry> All();
    static const GameEntry* Find(const std::string& scene);
};

}  // namespace Project::Scripts::Base
