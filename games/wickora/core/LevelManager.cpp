#include "games/wickora/core/LevelManager.h"

#include "engine/process/ProcessReset.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/BoardAnims.h"
#include "games/wickora/entity/Player.h"
#include "games/wickora/rules/Selection.h"

namespace Wickora::Scripts::Core {

void LevelManager::Awake() {
    Instance = engine::Ref<LevelManager>(this);
    // These flags are static and outlive the component, so values from an earlier scene have to be
    // cleared here.
    reached100 = reached200 = false;
    // The default names are written before the listeners are attached, so setting them does not
    // run the space removal.
    AssignDefaultName();
    for (auto& f : inputFields) {
        engine::InputField* field = f.get();
        if (!field) continue;
        field->characterLimit = Rules::kNameLimit;
        // The listener holds checked references instead of raw pointers, because a text change may
        // arrive after the field or this manager is gone.
        engine::Ref<engine::InputField> ref(field);
        engine::Ref<LevelManager> self(this);
        field->onValueChanged.AddListener([ref, self](const std::string&) {
            if (auto* s = self.get())
                if (auto* fld = ref.get()) s->RemoveSpaces(*fld);
        });
    }
    boardTextAnimators.clear();
    // A missing object still adds an empty entry, which keeps animator i matched with object i.
    for (auto& o : boardTextAnims) boardTextAnimators.emplace_back(o ? o->GetComponent<engine::Animator>() : nullptr);
    boardPopupAnimators.clear();
    for (auto& o : boardPopupAnim) boardPopupAnimators.emplace_back(o ? o->GetComponent<engine::Animator>() : nullptr);
}

bool LevelManager::HasBoard() const {
    auto* pm = PlayerManager::Instance.get();
    return pm && pm->HasBoard(gameType);
}

void LevelManager::MoveCurrentPlayer(int movePos) {
    if (auto* pm = PlayerManager::Instance.get()) pm->Roll(movePos);
}

void LevelManager::AssignDefaultName() {
    // Default names count from 1, so field 0 gets DefaultName(1) and field 1 gets DefaultName(2).
    for (size_t i = 0; i < inputFields.size(); ++i)
        if (auto* f = inputFields[i].get()) f->SetText(Rules::DefaultName(static_cast<int>(i) + 1));
}

void LevelManager::RemoveSpaces(engine::InputField& inputField) {
    const std::string cleaned = Rules::RemoveSpaces(inputField.text());
    // Writing without notification keeps this from calling itself again through the field's own
    // change listener.
    if (cleaned != inputField.text()) inputField.SetTextWithoutNotify(cleaned);
}

std::string LevelManager::FieldText(int i) const {
    // An index without a field gives an empty name, so a third player or label would be blanked,
    // not left unchanged.
    if (i < 0 || i >= static_cast<int>(inputFields.size())) return {};
    auto* f = inputFields[static_cast<size_t>(i)].get();
    return f ? f->text() : std::string();
}

void LevelManager::AssignPlayerNames(const std::vector<Entity::Player*>& players) {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i]) players[i]->name = FieldText(static_cast<int>(i));
}

void LevelManager::AssignUINames(const std::vector<engine::Ref<engine::Text>>& playerText) {
    for (size_t i = 0; i < playerText.size(); ++i)
        if (auto* t = playerText[i].get()) t->text = FieldText(static_cast<int>(i));
}

void LevelManager::ResetPlayerAnimations() {
    for (auto& o : boardPopupAnim)
        if (auto* g = o.get()) {
            g->SetActive(false);
            // The end flag is cleared with the hiding, so a finished animation does not still
            // count as ended at its next showing.
            if (auto* e = g->GetComponent<Entity::BoardPopupAnim>()) e->isAnimEnd = false;
        }
    for (auto& o : boardTextAnims)
        if (auto* g = o.get()) {
            g->SetActive(false);
            if (auto* e = g->GetComponent<Entity::BoardTextAnim>()) e->isAnimEnd = false;
        }
    if (auto* p = patchImage.get()) p->SetActive(false);
}

nlohmann::json LevelManager::Describe() const {
    auto shownOf = [](const std::vector<engine::Ref<engine::GameObject>>& list, const std::vector<engine::Ref<engine::Animator>>& anims) {
        nlohmann::json out = nullptr;
        // If several objects are shown at once, the one with the highest index is reported; with
        // none shown the result stays null.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->activeSelf()) {
                auto* a = i < anims.size() ? anims[i].get() : nullptr;
                out = {{"index", i}, {"state", a ? a->currentState() : ""}};
            }
        return out;
    };
    return {{"gameMode", gameMode},
            {"gameType", gameType},
            {"reached100", reached100},
            {"reached200", reached200},
            {"popup", shownOf(boardPopupAnim, boardPopupAnimators)},
            {"text", shownOf(boardTextAnims, boardTextAnimators)},
            {"patchImage", patchImage && patchImage->activeSelf()}};
}

}  // namespace Wickora::Scripts::Core

PARLOR_PROCESS_RESET("wickora: board milestones", Games, {
    Wickora::Scripts::Core::LevelManager::reached100 = false;
    Wickora::Scripts::Core::LevelManager::reached200 = false;
})
