#include "games/ludo/match/GameDiceController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "games/ludo/match/LudoSound.h"

void GameDiceController::Awake() {
    if (auto* b = button.get()) b->interactable = false;
    notInteractable = true;
    if (auto* a = diceAnim.get()) {
        auto* anim = a->GetComponent<engine::Animator>();
        if (!anim) anim = a->AddComponent<engine::Animator>();
        engine::Animator::State st;
        st.length = kRollSeconds;
        engine::Ref<GameDiceController> self(this);
        st.events.push_back({kRollSeconds, "SetDiceValue", [self] {
                                 if (auto* d = self.get()) d->SetDiceValue();
                             }});
        st.sample = [self](float t) {
            auto* d = self.get();
            if (!d || !d->diceAnim || d->diceValueSprites.empty()) return;
            if (auto* img = d->diceAnim->GetComponent<engine::Image>())
                img->sprite = d->diceValueSprites[static_cast<std::size_t>(t * 11) % d->diceValueSprites.size()];
        };
        anim->AddState("RollDiceAnimation", st);
        a->SetActive(false);
    }
}

void GameDiceController::RollDice() {
    if (!isMyDice || notInteractable) return;
    DisableShot();
    OnRollTapped.Invoke();
}

bool GameDiceController::Rolling() const { return diceAnim && diceAnim->activeInHierarchy(); }

void GameDiceController::RollDiceStart(int value) {
    LudoSound::Play(gameObject(), "ludo/dice");
    steps = value;
    if (auto* f = diceValueObject.get()) f->gameObject().SetActive(false);
    if (auto* a = diceAnim.get()) {
        a->SetActive(true);
        if (auto* anim = a->GetComponent<engine::Animator>()) anim->Play("RollDiceAnimation");
    }
}

void GameDiceController::SetDiceValue() {
    if (auto* f = diceValueObject.get()) {
        if (!diceValueSprites.empty()) f->sprite = diceValueSprites[static_cast<std::size_t>(std::clamp(steps - 1, 0, 5))];
        f->gameObject().SetActive(true);
    }
    if (auto* a = diceAnim.get()) a->SetActive(false);
    OnFaceShown.Invoke();
}

void GameDiceController::EnableShot() {
    if (!isMyDice) return;
    notInteractable = false;
    if (auto* b = button.get()) b->interactable = true;
    if (auto* a = arrowObject.get()) a->SetActive(true);
}

void GameDiceController::DisableShot() {
    notInteractable = true;
    if (auto* b = button.get()) b->interactable = false;
    if (auto* a = arrowObject.get()) a->SetActive(false);
}

void GameDiceController::EnableDiceShadow() {
    if (auto* s = shadow.get()) s->SetActive(true);
}

void GameDiceController::DisableDiceShadow() {
    if (auto* s = shadow.get()) s->SetActive(false);
}

nlohmann::json GameDiceController::Describe() const {
    return {{"player", player}, {"isMyDice", isMyDice}, {"steps", steps}, {"interactable", !notInteractable}, {"rolling", Rolling()}};
}
