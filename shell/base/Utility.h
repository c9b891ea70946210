#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Project::Scripts::Base {

// Device utilities: reachability and the store and policy pages (addresses from settings).
class Utility : public engine::Component {
    PARLOR_COMPONENT(Utility)
public:
    engine::Ref<engine::GameObject> dialogBox;  // diagnostic message panel
    engine::Ref<engine::Text> textMsg;
    static inline engine::Ref<Utility> Instance;

    static bool IsInternetConnected();
    static void OpenMoreGames();
    static void PrivacyPolicy();
    static void RateApp();
    // Shows the message and waits until the panel is hidden.
    engine::Routine ShowDebugDialog(std::string msg);
    void OnDebugDialogClose();
    void Awake() override;

    static std::string MoreGamesUrl();
    static std::string PrivacyPolicyUrl();
    static std::string StoreUrl();
};

}  // namespace Project::Scripts::Base
