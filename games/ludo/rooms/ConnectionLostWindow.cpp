#include "games/ludo/rooms/ConnectionLostWindow.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "online/room/RoomNetwork.h"

namespace {
Online::RoomClient& Net() { return Online::RoomNetwork::Client(); }
}  // namespace

void ConnectionLostWindow::Awake() { Instance = engine::Ref<ConnectionLostWindow>(this); }

void ConnectionLostWindow::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

bool ConnectionLostWindow::Shown() const { return window && window->activeSelf(); }

void ConnectionLostWindow::ShowReconnecting(bool rejoin) {
    if (auto* t = titleText.get()) t->text = kTitle;
    if (auto* t = messageText.get()) t->text = kReconnecting;
    if (auto* b = okayButton.get()) b->SetActive(false);
    if (auto* w = window.get()) w->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(WaitForReconnect(rejoin, ++serial_));
}

engine::Routine ConnectionLostWindow::WaitForReconnect(bool rejoin, int serial) {
    double waited = 0;
    while (waited < kReconnectWaitSeconds) {
        co_await engine::Wait::Frame();
        waited += engine::Time::unscaledDeltaTime;
        if (serial != serial_) co_return;
        if (!Net().IsConnectedAndReady() || Net().PendingRequests() > 0) continue;
        // Connected again; a seat held before the drop must be back too, or the match is lost.
        if (rejoin && !Net().InRoom()) break;
        if (auto* w = window.get()) w->SetActive(false);
        co_return;
    }
    engine::Log::Error(waited < kReconnectWaitSeconds ? "The room service did not give the seat back" : "Reconnecting to the room service took too long");
    OnGiveUp.Invoke();
}

void ConnectionLostWindow::ShowFailed() {
    ++serial_;
    if (auto* t = titleText.get()) t->text = kTitle;
    if (auto* t = messageText.get()) t->text = kFailed;
    if (auto* b = okayButton.get()) b->SetActive(true);
    if (auto* w = window.get()) w->SetActive(true);
}

void ConnectionLostWindow::OnOkay() {
    ++serial_;
    if (auto* w = window.get()) w->SetActive(false);
    OnReturn.Invoke();
}

nlohmann::json ConnectionLostWindow::Describe() const {
    return {{"shown", Shown()},
            {"title", titleText ? titleText->text : ""},
            {"message", messageText ? messageText->text : ""},
            {"okay", Shown() && okayButton && okayButton->activeSelf()}};
}
