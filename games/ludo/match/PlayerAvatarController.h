#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

// One seat's panel: name, avatar, whether the player still plays, its place once finished.
class PlayerAvatarController : public engine::Component {
    PARLOR_COMPONENT(PlayerAvatarController)
public:
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::GameObject> leftRoomObject, MainObject, Crown;
    engine::Ref<engine::Text> Position;  // the place badge
    engine::Ref<engine::GameObject> ChatBubble;
    engine::Ref<engine::Text> ChatBubbleText;
    engine::Ref<engine::Image> ChatbubbleImage;
    std::string PlayerLeftRoomAudio = "ludo/killed";
    bool Active = true;
    bool finished = false;

    void ShowPlace(int place);
    void ShowLeft();
    void ShowText(const std::string& text);
    void ShowEmoji(const std::string& sprite);
    nlohmann::json Describe() const override;
};
