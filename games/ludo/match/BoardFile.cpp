#include "games/ludo/match/BoardFile.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "shell/base/DialogBox.h"
#include "shell/screens/BaseScreenManager.h"

namespace LudoRules {

namespace {
// Boards read once per run by path; a new process reads the file again.
std::map<std::string, BoardData>& Loaded() {
    static std::map<std::string, BoardData> loaded;
    return loaded;
}
}  // namespace

const BoardData* AppBoard(std::string& error) {
    auto& loaded = Loaded();
    auto path = (std::filesystem::path(engine::Settings::GetString("assets_dir")) / "ludo" / "board.json").string();
    if (auto it = loaded.find(path); it != loaded.end()) return &it->second;
    auto b = LoadBoard(path, error);
    if (!b) return nullptr;
    return &loaded.emplace(path, std::move(*b)).first->second;
}

const BoardData& StandardBoard() {
    std::string error;
    const BoardData* b = AppBoard(error);
    if (!b) throw std::runtime_error("Ludo board: " + error);
    return *b;
}

bool BoardReadyOrTell() {
    std::string error;
    if (AppBoard(error)) return true;
    engine::Log::Error("Ludo board is broken: " + error);
    auto* sm = Project::Scripts::Screens::BaseScreenManager::Instance.get();
    if (auto* box = sm ? sm->dialogBox.get() : nullptr)
        box->ShowDialogBox("Ludo Unavailable", "The Ludo board could not be loaded: " + error, "Okay", nullptr);
    return false;
}

}  // namespace LudoRules

PARLOR_PROCESS_RESET("ludo: boards read", Games, LudoRules::Loaded().clear())
