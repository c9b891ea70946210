/*
 * Both board animation components describe themselves through one helper, which joins their own
 * index and end flag with the state of the Animator on the same object, or an empty state without
 * one.
 */
#include "games/wickora/entity/BoardAnims.h"

#include "engine/core/GameObject.h"

namespace Wickora::Scripts::Entity {

namespace {
nlohmann::json Of(const engine::Component& c, int index, bool end) {
    auto* a = c.gameObject().GetComponent<engine::Animator>();
    return {{"index", index}, {"state", a ? a->currentState() : ""}, {"isAnimEnd", end}, {"shown", c.gameObject().activeInHierarchy()}};
}
}  // namespace

nlohmann::json BoardPopupAnim::Describe() const { return Of(*this, index, isAnimEnd); }
nlohmann::json BoardTextAnim::Describe() const { return Of(*this, index, isAnimEnd); }

}  // namespace Wickora::Scripts::Entity
