#include "games/ludo/menu/ControlAvatars.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/menu/Share.h"
#include "online/room/RoomNetwork.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
// A seat's avatar shows only with a picture: an empty one would draw as a blank square over the seat's frame.
void SetSeatPicture(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (auto* a = image.get()) {
        a->sprite = sprite;
        a->gameObject().SetActive(!sprite.empty());
    }
}
void SetLabel(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (auto* l = t.get()) l->text = s;
}
}  // namespace

void ControlAvatars::OnEnable() {
    auto& gm = GameManager::Instance();
    gm.controlAvatars = engine::Ref<ControlAvatars>(this);
    gm.requiredPlayers = MatchRules::RequiredPlayers(gm.type);
    Online::RoomNetwork::KeepAliveInBackground = StaticStrings::LongDisconnectTimeout;
    using Project::Scripts::Entity::PlayerData;
    SetLabel(myName, PlayerData::PlayerName());
    if (auto* a = myAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // Seats beyond the match's size stay hidden; the others wait for a player.
        const int shown = std::max(1, gm.requiredPlayers - 1);
        SetShown(seats[i], static_cast<int>(i) < shown);
        // The waiting seats sit centred in their row, one for a two-player match, three for four.
        if (auto* seat = seats[i].get()) seat->rect.anchoredPosition.x = 320.f * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f);
        SetLabel(seatNames[i], "Searching...");
        SetSeatPicture(seatAvatars[i], "");
    }
    bool priv = gm.type == MyGameType::Private;
    SetShown(privateRoomPanel, priv);
    SetLabel(roomIDText, kFetching);
    SetLabel(shareText, "");
    SetShown(cancelButton, false);
    SetShown(backButton, !priv);
    SetShown(joinFailedWindow, false);
    EnablePrivateStart(false);
    SetLabel(statusText, priv ? "Waiting for friends" : "Finding players");
}

void ControlAvatars::OnDisable() {
    auto& gm = GameManager::Instance();
    if (gm.controlAvatars.get() == this) gm.controlAvatars = nullptr;
    CancelInvoke();
}

void ControlAvatars::Update() {}

void ControlAvatars::ShowSeat(int index, const std::string& id) {
    auto& gm = GameManager::Instance();
    if (index < 0 || index > 2 || MatchRules::SeatOf(gm.opponentsIDs, id) < 0) return;
    auto s = static_cast<std::size_t>(index);
    SetShown(seats[s], true);
    SetLabel(seatNames[s], gm.opponentsNames[s]);
    SetSeatPicture(seatAvatars[s], gm.opponentsAvatars[s]);
}

void ControlAvatars::PlayerDisconnected(int index) {
    if (index < 0 || index > 2) return;
    auto s = static_cast<std::size_t>(index);
    SetLabel(seatNames[s], "Searching...");
    SetSeatPicture(seatAvatars[s], "");
}

void ControlAvatars::updateRoomID(const std::string& name) {
    GameManager::Instance().privateRoomID = name;
    SetLabel(roomIDText, name);
}

void ControlAvatars::setCancelButton() { SetShown(cancelButton, GameManager::Instance().type == MyGameType::Private); }

void ControlAvatars::ShowJoinFailed(const std::string&) { SetShown(joinFailedWindow, true); }

void ControlAvatars::CloseJoinFailed() {
    SetShown(joinFailedWindow, false);
    gameObject().SetActive(false);
}

void ControlAvatars::cancelMatching() {
    SetShown(cancelButton, false);
    SetShown(backButton, false);
    OnCancel.Invoke();
}

void ControlAvatars::Close() { gameObject().SetActive(false); }

void ControlAvatars::CancelWaitingForPlayer() { OnLeave.Invoke(); }

void ControlAvatars::EnablePrivateStart(bool on) {
    if (auto* b = startButton.get()) b->interactable = on;
}

void ControlAvatars::StartPrivateGame() {
    OnStart.Invoke();
    EnablePrivateStart(false);
}

void ControlAvatars::HideBackButton() { SetShown(backButton, false); }

bool ControlAvatars::BackShown() const { return Shown(backButton); }

void ControlAvatars::ShareCode() { StartCoroutine(ShareWhenReady()); }

engine::Routine ControlAvatars::ShareWhenReady() {
    // The code comes with the created room; until then the label reads "Fetching...".
    while (!roomIDText || roomIDText->text == kFetching) co_await engine::Wait::Seconds(0.1);
    std::string text = MatchRules::ShareText(engine::Application::productName, roomIDText->text, Project::Scripts::Base::Utility::StoreUrl());
    lastShared = text;
    Online::ShareText(text);
    SetLabel(shareText, text);
}

nlohmann::json ControlAvatars::Describe() const {
    nlohmann::json names = nlohmann::json::array();
    for (auto& n : seatNames) names.push_back(n ? n->text : "");
    return {{"roomIDText", roomIDText ? roomIDText->text : ""}, {"cancelButton", Shown(cancelButton)}, {"backButton", Shown(backButton)},
            {"joinFailedWindow", Shown(joinFailedWindow)}, {"startInteractable", startButton && startButton->interactable},
            {"seatNames", names}, {"lastShared", lastShared}};
}
