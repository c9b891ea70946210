#include "games/ludo/match/PlayerInfoController.h"

#include "engine/log/Log.h"
#include "games/ludo/rooms/GameManager.h"

namespace {
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
}  // namespace

std::string PlayerInfoController::NameOf(const std::string& id) const {
    for (const Seat& p : seats)
        if (p.id == id) return p.name;
    return {};
}

void PlayerInfoController::ShowPlayerInfo(int visualSeat) {
    for (const Seat& p : seats) {
        if (p.visual != visualSeat) continue;
        infoId = p.id;
        if (auto* t = infoName.get()) t->text = p.name;
        if (auto* a = infoAvatar.get()) a->sprite = p.avatar;
        SetShown(PlayerInfoWindow, true);
        return;
    }
}

void PlayerInfoController::ClosePlayerInfo() { SetShown(PlayerInfoWindow, false); }

void PlayerInfoController::ShowInvitation(const std::string& id) {
    // The name shown is the seat's own, never text from the event.
    GameManager::Instance().invitationID = id;
    if (auto* t = invitationText.get()) t->text = NameOf(id) + kInvitation;
    SetShown(invitiationDialog, true);
}

void PlayerInfoController::AcceptInvitation() {
    auto& gm = GameManager::Instance();
    std::string name = NameOf(gm.invitationID);
    engine::Log::Info("Friend invitation accepted: " + gm.invitationID);
    gm.invitationID.clear();
    SetShown(invitiationDialog, false);
    if (auto* t = addedFriendText.get()) t->text = name + kAdded;
    SetShown(addedFriendWindow, true);
}

void PlayerInfoController::DeclineInvitation() {
    GameManager::Instance().invitationID.clear();
    SetShown(invitiationDialog, false);
}

void PlayerInfoController::CloseAddedFriend() { SetShown(addedFriendWindow, false); }

void PlayerInfoController::PlayerLeft(const std::string& id) {
    if (Shown(invitiationDialog) && GameManager::Instance().invitationID.empty()) SetShown(invitiationDialog, false);
    if (Shown(PlayerInfoWindow) && infoId == id) SetShown(PlayerInfoWindow, false);
}

nlohmann::json PlayerInfoController::Describe() const {
    return {{"PlayerInfoWindow", Shown(PlayerInfoWindow)}, {"infoId", infoId},
            {"infoName", infoName ? infoName->text : ""}, {"invitiationDialog", Shown(invitiationDialog)},
            {"invitationText", invitationText ? invitationText->text : ""}, {"invitationID", GameManager::Instance().invitationID},
            {"addedFriendWindow", Shown(addedFriendWindow)}, {"addedFriendText", addedFriendText ? addedFriendText->text : ""}};
}
