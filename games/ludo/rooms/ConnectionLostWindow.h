#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

// The window over the Ludo scene while the room service's connection is lost: it
// says so while a reconnect and rejoin run, goes away when the seat is back, and
// offers the way back to the menu when the connection cannot be had again.
class ConnectionLostWindow : public engine::Component {
    PARLOR_COMPONENT(ConnectionLostWindow)
public:
    engine::Ref<engine::GameObject> window, okayButton;
    engine::Ref<engine::Text> titleText, messageText;

    static inline engine::Ref<ConnectionLostWindow> Instance;
    static inline const char* kTitle = "Connection Lost";
    static inline const char* kReconnecting = "Reconnecting...";
    static inline const char* kFailed = "Please check your internet connection";
    // A reconnect not back by then is given up (unscaled time: a rules card may hold the game still).
    static constexpr double kReconnectWaitSeconds = 10.0;

    void Awake() override;
    void OnDestroy() override;
    // `rejoin`: a room was held, so only its seat taken back counts as reconnected.
    void ShowReconnecting(bool rejoin);
    void ShowFailed();
    void OnOkay();
    // To the room manager: reconnecting has failed; the player went back to the menu.
    engine::Event<> OnGiveUp, OnReturn;
    bool Shown() const;
    nlohmann::json Describe() const override;

private:
    engine::Routine WaitForReconnect(bool rejoin, int serial);
    int serial_ = 0;
};
