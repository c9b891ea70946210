/*
 * Stages the search for an online opponent: it cycles random pictures, checks the connection,
 * draws a name and then prepares the board. The last picture and the name go to the LevelManager
 * before PlayerManager::Init runs and the play screen opens. If the connection check or the board
 * setup fails, the stake is returned and the player lands on the main menu with a dialog.
 */
#include "games/wickora/screens/MultiplayerScreen.h"

#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Project::Games::Wickora::Scripts {

namespace W = ::Wickora::Scripts;
using Project::Scripts::Entity::PlayerData;

std::vector<std::string> MultiplayerScreen::OpponentNames() {
    return {"Acid",   "Alpha", "Angel",  "Atomic", "Baby",    "Bazooka", "Beetle", "Boom",  "Bootleg", "Buckshot", "Bugger", "Bunny",
            "Burry",  "Cabbie", "Centurion", "Cereal", "Chasm", "Chew",   "Cool",   "Crash", "Daemon",  "Fire",     "Furore", "Legend",
            "Madness", "Mania", "Uproar", "Aarav",  "Maya",    "Leo",     "Nora",   "Ravi",  "Sofia",   "Omar",     "Lena",   "Kofi",
            "Ines",   "Mateo", "Yuki",   "Arjun",  "Elena",   "Tariq",   "Priya",  "Jonas", "Amara",   "Diego",    "Hana",   "Felix"};
}

namespace {
// Returns a pointer into the list itself, or null when PickIndex gives a negative index, so
// callers must check it and must not keep it past a change to the list.
template <class T>
const T* Pick(const std::vector<T>& list) {
    const int i = W::Core::PickIndex(static_cast<int>(list.size()));
    return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
}
// Nobody was matched, so the stake taken for the match goes back to the player.
void ReturnStake() {
    // The bet is added before it is cleared: 900 coins and a bet of 100 become 1000. With the bet
    // at 0, a repeated call adds nothing.
    PlayerData::SetCoins(PlayerData::Coins() + PlayerData::CurrentBet);
    PlayerData::CurrentBet = 0;
}
}  // namespace

engine::Routine MultiplayerScreen::EnterAsync(VQScreen*) {
    searching_ = true;
    if (auto* a = playerAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
    W::Screens::SetText(playerText, PlayerData::PlayerName());
    W::Screens::SetActive(searchingOpponent, true);
    // Lives outside the loop so that the picture visible when the spinning stops is the one handed
    // to the match.
    std::string shown;
    for (int i = 0; i < kSpins; ++i) {
        if (const std::string* pic = Pick(avatars)) shown = *pic;
        if (auto* a = opponentAvatar.get()) a->sprite = shown;
        W::Screens::SetText(opponentText, "???");
        W::Core::Sfx("scroll");
        co_await engine::Wait::Seconds(kSpinSeconds);
    }
    searching_ = false;
    // Checked after the spinning, so a connection lost during the search also ends it here.
    if (!W::Screens::Reachable()) {
        ReturnStake();
        W::Screens::ShowDialog("No Players Found", "Please check your internet connection", "Okay");
        W::Screens::ShowScreen("MainMenu");
        co_return;
    }
    const std::string* name = Pick(_opponentName);
    const std::string chosen = name ? *name : "Guest";
    W::Screens::SetText(opponentText, chosen);
    if (auto* lm = W::Core::LevelManager::Instance.get()) {
        lm->opponentName = chosen;
        lm->opponentAvatarSprite = shown;
    }
    W::Screens::SetActive(searchingOpponent, false);
    co_await engine::Wait::Seconds(1);
    auto* pm = W::Core::PlayerManager::Instance.get();
    // A missing PlayerManager is treated like a board that fails to load.
    if (!pm || !pm->Init()) {
        ReturnStake();
        W::Screens::ShowDialog("Board Error", "The board of this game could not be loaded.", "Okay");
        W::Screens::ShowScreen("MainMenu");
        co_return;
    }
    W::Screens::ShowScreen("GamePlay");
}

nlohmann::json MultiplayerScreen::Describe() const {
    auto* t = opponentText.get();
    return {{"searching", searching_}, {"opponentText", t ? t->text : ""}, {"searchingOpponent", W::Screens::Shown(searchingOpponent)}};
}

}  // namespace Project::Games::Wickora::Scripts
