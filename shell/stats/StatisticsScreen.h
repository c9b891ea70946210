#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "shell/screens/BaseScreen.h"
#include "shell/stats/Statistics.h"

namespace Project::Scripts::Screens {

// Every game's statistics from the stored "Statistics", and "Reset statistics", which asks first.
class StatisticsScreen : public BaseScreen {
    PARLOR_COMPONENT(StatisticsScreen)
public:
    engine::Ref<engine::Text> body;

    // The screen's text for the statistics, game by game in the menu's order.
    static std::string Render(const Stats::Statistics& stats);
    void Refresh();
    void OnResetClicked();
    engine::Routine EnterAsync(BaseScreen* previous) override;
    void OnBack() override;
    nlohmann::json Describe() const override;
};

engine::GameObject* BuildStatisticsScreen(engine::GameObject* parent);

}  // namespace Project::Scripts::Screens
