#include "shell/stats/StatisticsScreen.h"

#include <cstdio>

#include "engine/ui/Build.h"
#include "engine/ui/InputField.h"
#include "shell/Palette.h"
#include "shell/GameTable.h"
#include "shell/ShellScreens.h"
#include "shell/base/AudioManager.h"
#include "shell/base/DialogBox.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Screens {

using namespace engine;

namespace {
std::string Clock(int seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

std::string Counts(const Stats::Tally& t) {
    std::string s = "Played " + std::to_string(t.played) + "   Won " + std::to_string(t.won) + "   Lost " + std::to_string(t.lost);
    if (t.drawn > 0) s += "   Drawn " + std::to_string(t.drawn);
    return s;
}

std::string GameText(const std::string& scene, const Stats::GameStats& g) {
    const Stats::Tally& t = g.total;
    std::string s = Counts(t) + "\nWin rate " + std::to_string(t.WinRate()) + "%   Streak " + std::to_string(t.streak) + "   Best streak " +
                    std::to_string(t.bestStreak) + "\n";
    if (t.coinsWon > 0 || t.coinsLost > 0) s += "Coins won " + std::to_string(t.coinsWon) + "   Coins lost " + std::to_string(t.coinsLost) + "\n";
    for (const auto& [level, l] : g.levels) {
        if (scene == "Sudoku") {
            s += level + ": won " + std::to_string(l.won);
            if (l.bestSeconds >= 0) s += ", best " + Clock(l.bestSeconds);
            if (l.timedWins > 0) s += ", average " + Clock(static_cast<int>((l.totalSeconds + l.timedWins / 2) / l.timedWins));
            s += "\n";
        } else {
            s += "Computer " + level + ": " + Counts(l) + "\n";
        }
    }
    return s;
}

void Click() {
    if (auto* a = Base::AudioManager::Instance.get()) a->PlaySfx();
}
}  // namespace

std::string StatisticsScreen::Render(const Stats::Statistics& stats) {
    std::string out;
    for (const auto& game : Base::GameTable::All()) {
        out += std::string("<b>") + game.title + "</b>\n";
        auto it = stats.games.find(game.scene);
        out += it == stats.games.end() ? "Not played yet\n" : GameText(game.scene, it->second);
        out += "\n";
    }
    return out;
}

void StatisticsScreen::Refresh() {
    if (auto* t = body.get()) t->text = Render(Stats::Load());
}

Routine StatisticsScreen::EnterAsync(BaseScreen*) {
    Refresh();
    co_return;
}

void StatisticsScreen::OnResetClicked() {
    Click();
    auto* box = Base::Dialog::DialogBox_.get();
    if (!box) return;
    Ref<StatisticsScreen> self(this);
    box->ShowDialogBox("Reset Statistics", "Clear the statistics of every game? This cannot be undone.", "No", "Yes",
                       [self](const std::string& answer) {
                           if (answer != "Yes") return;
                           Stats::Reset();
                           if (auto* s = self.get()) s->Refresh();
                       });
}

void StatisticsScreen::OnBack() {
    Click();
    if (auto* sm = BaseScreenManager::Instance.get()) sm->SetScreen(BaseScreen::BaseMenu());
}

nlohmann::json StatisticsScreen::Describe() const {
    auto* t = body.get();
    return {{"statistics", Stats::Load().ToJson()}, {"text", t ? t->text : ""}};
}

GameObject* BuildStatisticsScreen(GameObject* parent) {
    GameObject* panel = Base::ShellScreens::TitledPanel(parent, "StatisticsScreen", "Statistics");
    auto* screen = panel->AddComponent<StatisticsScreen>();
    auto view = ui::Panel(panel, "scrollRect", Color::Rgb(0x0E1526, 0.6f)).Round(32);
    view.Anchors({0, 0}, {1, 1}).Size(-120, -560).Pos(0, -10);
    view.go->AddComponent<RectMask2D>();
    auto* scroll = view.go->AddComponent<ScrollRect>();
    auto content = ui::Group(view, "content");
    content.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 2400).Pos(0, 0);
    auto text = ui::Label(content, "statisticsText", "", 40, Color::White(), Text::Align::UpperLeft);
    text.Fill(40);
    scroll->content = Ref<GameObject>(content.go);
    scroll->viewport = Ref<GameObject>(view.go);
    screen->body = Ref<Text>(text.text());
    Ref<StatisticsScreen> s(screen);
    ui::Btn(panel, "resetButton", "StatisticsScreen.OnResetClicked", [s] {
        if (auto* x = s.get()) x->OnResetClicked();
    }, Color::Rgb(0xC62828))
        .Anchor(0.5f, 0)
        .Size(560, 130)
        .Pos(0, 130)
        .Caption("Reset statistics", 46);
    return panel;
}

}  // namespace Project::Scripts::Screens
