#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

// The match's small windows about other players: the player-info window a seat's
// avatar opens, and the friend invitation (event 177) with its accepted window.
class PlayerInfoController : public engine::Component {
    PARLOR_COMPONENT(PlayerInfoController)
public:
    // The match's seats as the owner set them up: id, name, avatar and where this client draws each.
    struct Seat {
        std::string id, name, avatar;
        int visual = 0;
    };
    std::vector<Seat> seats;
    engine::Ref<engine::GameObject> PlayerInfoWindow, invitiationDialog, addedFriendWindow;
    engine::Ref<engine::Text> infoName, invitationText, addedFriendText;
    engine::Ref<engine::Image> infoAvatar;
    std::string infoId;  // the player the info window shows

    static inline const char* kInvitation = " wants to be your friend";
    static inline const char* kAdded = " is now your friend";

    // `visualSeat`: the seat as this client draws it (0 the bottom); an empty seat opens nothing.
    void ShowPlayerInfo(int visualSeat);
    void ClosePlayerInfo();
    // An invitation from the match's player `id` (the server-stamped sender).
    void ShowInvitation(const std::string& id);
    void AcceptInvitation();
    void DeclineInvitation();
    void CloseAddedFriend();
    // The inviter left: its invitation goes with it.
    void PlayerLeft(const std::string& id);
    nlohmann::json Describe() const override;

private:
    std::string NameOf(const std::string& id) const;
};
