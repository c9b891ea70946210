#include "games/ludo/match/PlayerAvatarController.h"

#include "engine/anim/Animator.h"
#include "games/ludo/match/LudoSound.h"

namespace {
void PlayBubble(engine::GameObject* bubble) {
    if (!bubble) return;
    bubble->SetActive(true);
    if (auto* a = bubble->GetComponent<engine::Animator>()) a->Play("MessageBubbleAnimation");
}
}  // namespace

void PlayerAvatarController::ShowPlace(int place) {
    if (auto* p = Position.get()) {
        p->text = std::to_string(place);
        p->gameObject().SetActive(true);
    }
}

void PlayerAvatarController::ShowLeft() {
    LudoSound::Play(gameObject(), PlayerLeftRoomAudio);
    if (auto* l = leftRoomObject.get()) l->SetActive(true);
}

void PlayerAvatarController::ShowText(const std::string& text) {
    if (auto* i = ChatbubbleImage.get()) i->gameObject().SetActive(false);
    if (auto* t = ChatBubbleText.get()) {
        t->text = text;
        t->gameObject().SetActive(true);
    }
    PlayBubble(ChatBubble.get());
}

void PlayerAvatarController::ShowEmoji(const std::string& sprite) {
    if (auto* t = ChatBubbleText.get()) t->gameObject().SetActive(false);
    if (auto* i = ChatbubbleImage.get()) {
        i->sprite = sprite;
        i->gameObject().SetActive(true);
    }
    PlayBubble(ChatBubble.get());
}

nlohmann::json PlayerAvatarController::Describe() const {
    return {{"name", Name ? Name->text : ""},
            {"Active", Active},
            {"finished", finished},
            {"left", leftRoomObject && leftRoomObject->activeSelf()},
            {"crown", Crown && Crown->activeSelf()},
            {"place", Position && Position->gameObject().activeSelf() ? Position->text : ""},
            {"bubble", ChatBubbleText && ChatBubbleText->gameObject().activeSelf() ? ChatBubbleText->text : ""}};
}
