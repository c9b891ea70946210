#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/wickora/screens/ScreenManager.h"

namespace Wickora::Scripts::Screens {

// The play screen around the board: the players' names and team flags, the token design preview,
// the quit panel of an online match and the no-connection check.
class GamePlay : public VQScreen {
    PARLOR_COMPONENT(GamePlay)
public:
    std::vector<engine::Ref<engine::Text>> playerUIText;
    std::vector<std::string> flags;  // team flag pictures, in the pickers' team order
    engine::Ref<engine::Image> flag1, flag2;
    engine::Ref<engine::Image> profileImage;
    std::vector<std::string> profileSprites;  // previews of the nine token designs
    engine::Ref<engine::GameObject> profileTransform;
    engine::Ref<engine::GameObject> onlinePause;
    int _flagIndex = 0;

    static GamePlay* Instance() { return dynamic_cast<GamePlay*>(VQScreen::Slot("GamePlay")); }

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override;
    void OnOnlineClose();
    void OnOnlineExit();
    void SetPlayerFlag(int index, int selectionIndex);

    void Update() override;
    nlohmann::json Describe() const override;

private:
    std::string Flag(int index) const;
    int FlagOf(const engine::Ref<engine::Image>& image) const;
};

}  // namespace Wickora::Scripts::Screens
