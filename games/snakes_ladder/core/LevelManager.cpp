#include "games/snakes_ladder/core/LevelManager.h"

#include <algorithm>

#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/remote/content/ContentSystem.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/entity/GridManager.h"
#include "games/snakes_ladder/entity/Player.h"
#include "games/snakes_ladder/rules/BoardChoice.h"
#include "games/snakes_ladder/rules/BoardLoader.h"
#include "games/snakes_ladder/rules/MatchTypes.h"

namespace Snakes_Ladder::Scripts::Core {

using Entity::GridManager;
using Entity::Player;

namespace {
// The boards come from the game's downloaded content once it is here, else from the app's assets.
std::filesystem::path AssetsRoot() {
    std::filesystem::path root = VQX::RemoteContent::ContentSystem::Shared().GroupRoot("Snakes_Ladder");
    if (!root.empty()) return root;
    // Without downloaded content the "assets_dir" setting decides, and an empty setting means the
    // relative folder "assets".
    std::string dir = engine::Settings::GetString("assets_dir");
    return dir.empty() ? std::filesystem::path("assets") : std::filesystem::path(dir);
}

std::string WithoutSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}
}  // namespace

void LevelManager::Awake() {
    // The flag is static and shared with Grid, so a bite cut short in an earlier scene could still
    // have it set.
    IsSnakeAnimPlaying = false;
    Instance = engine::Ref<LevelManager>(this);
    // This runs before the listeners below are added, so the default "Player - 1" keeps its
    // spaces. With exactly 10 characters it also just fits kNameLimit.
    AssignDefaultName();
    for (auto& f : playerInputFields) {
        engine::InputField* field = f.get();
        if (!field) continue;
        field->characterLimit = kNameLimit;
        field->ActivateInputField();
        engine::Ref<engine::InputField> ref(field);
        // Names are shown on small panels and in the ranking; spaces are not kept.
        field->onValueChanged.AddListener([ref](const std::string& text) {
            if (auto* fld = ref.get()) {
                std::string cleaned = WithoutSpaces(text);
                // Writing the text back without a notification keeps this listener from triggering
                // itself.
                if (cleaned != text) fld->SetTextWithoutNotify(cleaned);
            }
        });
    }
    LoadBoards(AssetsRoot());
}

void LevelManager::LoadBoards(const std::filesystem::path& assetsRoot) {
    for (int type = 0; type < Rules::kGameTypeCount; ++type) {
        auto set = Rules::LoadBoardSetFor(assetsRoot, type);
        if (set) {
            boardSets[static_cast<size_t>(type)] = set->boards;
            boardSetErrors[static_cast<size_t>(type)].clear();
        } else {
            // A failed load empties only its own game type, and the loop goes on to the others.
            // HasBoards then reports false for that type, and the error text stays available.
            boardSets[static_cast<size_t>(type)].clear();
            boardSetErrors[static_cast<size_t>(type)] = set.error();
            engine::Log::Error("Snakes & Ladders boards refused: " + set.error());
        }
    }
}

GridManager* LevelManager::CreateBoard() {
    // The old board goes first, so even a call that returns null leaves no board from the previous
    // match behind.
    DestroyBoard();
    // An out-of-range type falls back to the nearest set here, so -1 uses set 0, whereas HasBoards
    // answers false for it.
    const auto& boards = boardSets[static_cast<size_t>(std::clamp(gameType, 0, Rules::kGameTypeCount - 1))];
    int i = Rules::PickBoardIndex(static_cast<int>(boards.size()), [](int a, int b) { return engine::Random::Range(a, b); });
    if (i < 0 || !gameplay) {
        engine::Log::Error("No board to play for game type " + std::to_string(gameType));
        return nullptr;
    }
    // The raw index i is kept in boardIndex, while listeners receive the background index derived
    // from it.
    OnBoardChosen.Invoke(Rules::BackgroundSpriteIndex(i));
    GridManager* gm = Entity::BuildBoard(gameplay.get(), boards[static_cast<size_t>(i)]);
    currentGridManager = engine::Ref<GridManager>(gm);
    boardIndex = i;
    return gm;
}

bool LevelManager::HasBoards() const {
    return gameType >= 0 && gameType < Rules::kGameTypeCount && !boardSets[static_cast<size_t>(gameType)].empty();
}

void LevelManager::DestroyBoard() {
    if (auto* gm = currentGridManager.get()) engine::Destroy(&gm->gameObject());
    // The handle is cleared at once, so nobody reaches the old board through it, whenever the
    // object itself disappears.
    currentGridManager = nullptr;
}

void LevelManager::ActivateGamePlayObjects() {
    for (auto& o : gameplayObjects)
        if (auto* go = o.get()) go->SetActive(true);
}

void LevelManager::MoveCurrentPlayer(int movePos) {
    if (auto* pm = PlayerManager::Instance.get()) pm->PlayRoll(movePos);
}

void LevelManager::AssignDefaultName() {
    for (size_t i = 0; i < playerInputFields.size(); ++i)
        if (auto* f = playerInputFields[i].get()) f->SetText("Player - " + std::to_string(i + 1));
}

void LevelManager::ToggleInputFields(int index) {
    // At least two and at most four fields show: an index of 1 still shows fields 0 and 1, and an
    // index of 3 shows fields 0 to 2.
    for (size_t i = 0; i < playerInputFields.size(); ++i)
        if (auto* f = playerInputFields[i].get()) f->gameObject().SetActive(static_cast<int>(i) < std::clamp(index, 2, 4));
}

// Matches tokens to fields by position and stops at the shorter of the two lists.
void LevelManager::AssignPlayerNames(const std::vector<Player*>& tokens) {
    for (size_t i = 0; i < tokens.size() && i < playerInputFields.size(); ++i)
        if (tokens[i]) tokens[i]->name = FieldText(static_cast<int>(i));
}

void LevelManager::AssignUINames(const std::vector<engine::Ref<engine::Text>>& texts) {
    for (size_t i = 0; i < texts.size() && i < playerInputFields.size(); ++i)
        if (auto* t = texts[i].get()) t->text = FieldText(static_cast<int>(i));
}

std::string LevelManager::FieldText(int i) const {
    // A bad index and an empty slot both give an empty string, so callers need no checks of their
    // own.
    if (i < 0 || i >= static_cast<int>(playerInputFields.size())) return {};
    auto* f = playerInputFields[static_cast<size_t>(i)].get();
    return f ? f->text() : std::string();
}

bool LevelManager::AgainstComputer() const { return gameMode == Rules::kAgainstComputer; }

nlohmann::json LevelManager::Describe() const {
    nlohmann::json ladders = nlohmann::json::array(), snakes = nlohmann::json::array(), slides = nlohmann::json::array();
    if (auto* gm = currentGridManager.get()) {
        for (auto& l : gm->board.ladders) ladders.push_back({l.from, l.to});
        for (auto& s : gm->board.snakes) snakes.push_back({s.from, s.to});
        for (auto& s : gm->board.slides) slides.push_back({s.from, s.to});
    }
    const PlayerManager* pm = PlayerManager::Instance.get();
    return {{"gameMode", gameMode},
            {"gameType", gameType},
            {"RolledDiceNumber", RolledDiceNumber},
            {"leaderBoardCount", pm ? pm->director.finishCount() : 0},  // finishes since the scene was loaded
            {"IsGameRunning", IsGameRunning},
            {"IsSnakeAnimPlaying", IsSnakeAnimPlaying},
            {"boardIndex", currentGridManager ? boardIndex : -1},
            {"ladders", ladders},
            {"snakes", snakes},
            {"slides", slides}};
}

}  // namespace Snakes_Ladder::Scripts::Core

PARLOR_PROCESS_RESET("snakes: game running", Games, Snakes_Ladder::Scripts::Core::LevelManager::IsGameRunning = false)
