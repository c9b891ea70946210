#include "engine/ui/Build.h"
#include "engine/ui/Layout.h"
#include "shell/Palette.h"
#include "shell/base/LoadingScreen.h"

namespace Project::Scripts::Base {

using namespace engine;

GameObject* BuildLoadingScreen(GameObject* canvas) {
    auto root = ui::Panel(canvas, "loadingScreen", Color::Rgb(Palette::kBackground), "bg/menu");
    auto* ls = root.go->AddComponent<LoadingScreen>();
    ui::Label(root, "loadingTitle", "Loading...", 72, Color::White()).Pos(0, 120).text()->bold = true;
    auto bar = ui::Panel(root, "progressBar", Color::Rgb(0x0E1526)).Round(24);
    bar.go->rect = {};
    bar.Size(800, 48).Pos(0, -40);
    auto* slider = bar.go->AddComponent<Slider>();
    auto fill = ui::Panel(bar, "fill", Color::Rgb(Palette::kAccent)).Round(24).NoRaycast();
    fill.go->rect.anchorMax = {0, 1};
    slider->fillRect = Ref<GameObject>(fill.go);
    slider->interactable = false;
    slider->disabledLook = false;  // a progress bar, not a control
    ls->progressBar = Ref<Slider>(slider);
    return root.go;
}

}  // namespace Project::Scripts::Base
