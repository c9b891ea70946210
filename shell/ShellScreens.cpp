#include "shell/ShellScreens.h"

#include <map>

#include "engine/ui/Build.h"
#include "shell/BaseScene.h"
#include "shell/menu/MenuBuild.h"
#include "shell/profile/ProfileMenu.h"
#include "shell/screens/Gameplay.h"
#include "shell/screens/TitledScreen.h"
#include "shell/stats/StatisticsScreen.h"

namespace Project::Scripts::Base {

using namespace engine;

namespace {
// The map is a function-local static, made on first use, so Register also works from another
// file's static initialiser.
std::map<std::string, ShellScreens::Builder>& Registered() {
    static std::map<std::string, ShellScreens::Builder> m;
    return m;
}

template <class TScreen>
GameObject* Titled(GameObject* parent, const std::string& name, const std::string& title) {
    GameObject* panel = ShellScreens::TitledPanel(parent, name, title);
    panel->AddComponent<TScreen>();
    return panel;
}
}  // namespace

// Registering a slot again replaces its earlier builder.
void ShellScreens::Register(const std::string& slot, Builder builder) { Registered()[slot] = std::move(builder); }

GameObject* ShellScreens::Build(const std::string& slot, GameObject* parent) {
    if (auto it = Registered().find(slot); it != Registered().end()) return it->second(parent);
    if (slot == "BaseMenu") return BuildBaseMenuScreen(parent);
    if (slot == "Credit") return BuildCreditScreen(parent);
    if (slot == "StatisticsScreen") return Screens::BuildStatisticsScreen(parent);
    if (slot == "Gameplay") {
        auto g = ui::Group(parent, "Gameplay");
        g.go->AddComponent<Screens::Gameplay>();
        return g.go;
    }
    if (slot == "ProfileMenu") return Screens::BuildProfileMenuScreen(parent);
    if (slot == "DailyRewards") return Titled<Screens::DailyRewards>(parent, "DailyRewards", "Daily Rewards");
    if (slot == "Bank") return Titled<Screens::Bank>(parent, "Bank", "Bank");
    if (slot == "SpinWheel") return Titled<Screens::SpinWheel>(parent, "SpinWheel", "Spin Wheel");
    return nullptr;
}

GameObject* ShellScreens::TitledPanel(GameObject* parent, const std::string& name, const std::string& title) {
    auto panel = ui::Panel(parent, name, Color::Rgb(Palette::kBackground), "bg/menu");
    auto bar = ui::Panel(panel, "titleBar", Color::Rgb(0x16203A, 0.9f)).NoRaycast();
    bar.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 200).Pos(0, 0);
    auto label = ui::Label(bar, "title", title, 72, Color::White());
    label.text()->bold = true;
    GameObject* owner = panel.go;
    ui::Btn(bar, "backButton", name + ".OnBack",
            [owner] {
                // Titled adds the screen component only after this panel is returned, so the
                // button looks for it when pressed, not when built.
                for (auto& c : owner->components())
                    if (auto* s = dynamic_cast<Screens::BaseScreen*>(c.get())) s->OnBack();
            },
            Color::White(), "icon/back")
        .Anchor(0, 0.5f)
        .Size(130, 130)
        .Pos(100, 0);
    return panel.go;
}

}  // namespace Project::Scripts::Base
