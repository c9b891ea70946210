#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

// The results window: rows for the finishers in order, then everyone still playing;
// or the draw window, where every row shows the stake.
class GameFinishWindowController : public engine::Component {
    PARLOR_COMPONENT(GameFinishWindowController)
public:
    struct Row {
        std::string name, avatar;
        bool me = false;
    };
    engine::Ref<engine::GameObject> Window;
    std::array<engine::Ref<engine::GameObject>, 4> AvatarsMain;
    std::array<engine::Ref<engine::Image>, 4> AvatarsImage;
    std::array<engine::Ref<engine::Text>, 4> Names;
    std::array<engine::Ref<engine::GameObject>, 4> Backgrounds;  // the local player's row
    std::array<engine::Ref<engine::GameObject>, 2> PrizeMainObjects;
    std::array<engine::Ref<engine::Text>, 4> prizeText;
    std::array<engine::Ref<engine::GameObject>, 4> placeIndicators;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> crown;

    void showWindow(const std::vector<Row>& playersFinished, const std::vector<Row>& otherPlayers, int firstPlacePrize, int secondPlacePrize);
    void ShowDrawWindow(const std::vector<Row>& players, int prize);
    bool Shown() const { return Window && Window->activeSelf(); }
    nlohmann::json Describe() const override;

private:
    void Fill(const std::vector<Row>& rows);
};
