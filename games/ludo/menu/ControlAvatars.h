#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

// The matchmaking view: the local player and three opponent seats, the private
// room's code with share and start, and the cancel, back and join-failed windows.
class ControlAvatars : public engine::Component {
    PARLOR_COMPONENT(ControlAvatars)
public:
    engine::Ref<engine::Text> myName;
    engine::Ref<engine::Image> myAvatar;
    std::array<engine::Ref<engine::GameObject>, 3> seats;
    std::array<engine::Ref<engine::Text>, 3> seatNames;
    std::array<engine::Ref<engine::Image>, 3> seatAvatars;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> privateRoomPanel;  // code, share and start: private rooms only
    engine::Ref<engine::Text> roomIDText;
    engine::Ref<engine::Text> shareText;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::GameObject> cancelButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> joinFailedWindow;
    std::string lastShared;
    static inline const char* kFetching = "Fetching...";
    // To the room manager: the search is cancelled, the room is left, the private match starts.
    engine::Event<> OnCancel, OnLeave, OnStart;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowSeat(int index, const std::string& id);
    void PlayerDisconnected(int index);
    void updateRoomID(const std::string& name);
    void setCancelButton();
    void ShowJoinFailed(const std::string& error);
    void CloseJoinFailed();
    void cancelMatching();
    void OnBackButton() { cancelMatching(); }
    void CancelWaitingForPlayer();
    void EnablePrivateStart(bool on);
    void StartPrivateGame();
    void HideBackButton();
    void Close();
    void ShareCode();
    bool BackShown() const;
    nlohmann::json Describe() const override;

private:
    engine::Routine ShareWhenReady();
};
