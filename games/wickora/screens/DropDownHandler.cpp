/*
 * Passes a team picked in a dropdown on to the gameplay screen as a flag index, for the player
 * given by selectionIndex.
 */
#include "games/wickora/screens/DropDownHandler.h"

#include "games/wickora/rules/Selection.h"
#include "games/wickora/screens/GamePlay.h"

namespace Wickora::Scripts::Screens {

void DropDownHandler::OnEnable() {
    if (auto* d = dropdown.get()) d->SetValueWithoutNotify(0);
}

void DropDownHandler::OnValueChanged(int option) {
    auto* d = dropdown.get();
    if (!d || option < 0 || option >= static_cast<int>(d->options.size())) return;
    // The flag is found by the option's text, not its position, so options may be reordered, but
    // their spelling must match the team list exactly.
    const auto flag = Rules::FlagIndexOf(d->options[static_cast<size_t>(option)]);
    if (!flag) return;
    if (auto* gp = GamePlay::Instance()) gp->SetPlayerFlag(*flag, selectionIndex);
}

nlohmann::json DropDownHandler::Describe() const {
    auto* d = dropdown.get();
    return {{"selectionIndex", selectionIndex}, {"value", d ? d->value() : -1}};
}

}  // namespace Wickora::Scripts::Screens
