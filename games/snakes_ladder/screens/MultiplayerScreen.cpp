/*
 * Plays a timed opponent search, then opens a match against the computer under a randomly drawn
 * name and picture. EnterAsync does the whole job as one routine: spin, check the connection,
 * announce the opponent, check the boards, start. The stake is already in PlayerData::CurrentBet
 * when it begins, so the exits for no connection and no boards both give it back before returning
 * to the main menu.
 */
#include "games/snakes_ladder/screens/MultiplayerScreen.h"

#include "engine/core/Application.h"
#include "engine/random/Random.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/screens/GamePlay.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

std::vector<std::string> MultiplayerScreen::DefaultOpponentNames() {
    return {"Acid",    "Alpha",  "Angel",  "Atomic", "Baby",   "Bazooka", "Beetle",  "Boom",      "Bootleg", "Buckshot",
            "Bugger",  "Bunny",  "Burry",  "Cabbie", "Centurion", "Cereal", "Chasm", "Chew",     "Cool",    "Crash",
            "Daemon",  "Fire",   "Furore", "Legend", "Madness", "Mania",  "Uproar",  "Aarav",    "Maya",    "Leo",
            "Nora",    "Ravi",   "Sofia",  "Omar",   "Lena",    "Kofi",   "Ines",    "Mateo",    "Yuki",    "Arjun",
            "Elena",   "Tariq",  "Priya",  "Jonas",  "Amara",   "Diego",  "Hana",    "Felix"};
}

namespace {
bool Reachable() { return engine::Application::internetReachability != engine::NetworkReachability::NotReachable; }

// Returns a pointer into the list, or null for an empty one, which also keeps Range from being
// asked for an index that does not exist. The pointer holds only while the list is unchanged.
template <class T>
const T* Pick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

engine::Routine MultiplayerScreen::EnterAsync(VQScreen*) {
    searching_ = true;
    if (auto* a = playerAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
    SetText(playerText, PlayerData::PlayerName());
    SetActive(searchingOpponent, true);
    std::string shown;
    // 30 spins of 0.3 seconds make the search last about 9 seconds. The picture of the last spin
    // stays in shown and becomes the opponent's.
    for (int i = 0; i < kSpins; ++i) {
        if (const std::string* pic = Pick(avatars)) shown = *pic;
        if (auto* a = opponentAvatar.get()) a->sprite = shown;
        SetText(opponentText, "???");
        Core::Sfx("scroll");
        co_await engine::Wait::Seconds(kSpinSeconds);
    }
    searching_ = false;
    auto* sm = ScreenManager::Instance.get();
    // Tested only after the spins, so a connection lost during the search still counts.
    if (!Reachable()) {
        // Nobody was matched, so the stake taken for the match goes back to the player.
        PlayerData::SetCoins(PlayerData::Coins() + PlayerData::CurrentBet);
        // Cleared after the refund has read it. With 700 coins left and a bet of 300 the balance
        // becomes 1000 and the bet 0, so a later refund adds nothing.
        PlayerData::CurrentBet = 0;
        ShowDialog("No Players Found", "Please check your internet connection", "Okay");
        if (sm) sm->Show<MainMenu>();
        co_return;
    }
    const std::string* name = Pick(opponentName);
    std::string chosen = name ? *name : "Guest";
    SetText(opponentText, chosen);
    if (auto* lm = Core::LevelManager::Instance.get()) {
        lm->opponentName = chosen;
        lm->opponentAvatarSprite = shown;
    }
    SetActive(searchingOpponent, false);
    co_await engine::Wait::Seconds(1);
    // Looked up again after the wait instead of keeping the earlier pointer, since the routine was
    // suspended in between.
    auto* lm = Core::LevelManager::Instance.get();
    auto* pm = Core::PlayerManager::Instance.get();
    if (!sm || !lm || !pm) co_return;
    // Checked before GamePlay opens, so a match that has no board to run on costs the player
    // nothing.
    if (!lm->HasBoards()) {
        PlayerData::SetCoins(PlayerData::Coins() + PlayerData::CurrentBet);
        PlayerData::CurrentBet = 0;
        ShowBoardError();
        sm->Show<MainMenu>();
        co_return;
    }
    sm->Show<GamePlay>();
    lm->ActivateGamePlayObjects();
    pm->Init(2);
}

nlohmann::json MultiplayerScreen::Describe() const {
    auto* t = opponentText.get();
    return {{"searching", searching_}, {"opponentText", t ? t->text : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
