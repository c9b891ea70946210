#include "economy/EconomyData.h"
#include "economy/EconomyUi.h"
#include "economy/spin_wheel/SpinWheel.h"
#include "engine/log/Log.h"
#include "engine/ui/Contrast.h"
#include "shell/BaseScene.h"
#include "shell/ShellScreens.h"

namespace Project::Scripts::Economy {

using namespace engine;
using namespace Ui;

// Stops at the first problem, leaving a message in error that names a bad sector by its index from
// 0; a partial list is not returned.
std::optional<std::vector<WheelSector>> ParseWheelSectors(const nlohmann::json& data, std::string& error) {
    // The order of the tests matters: a key of a const json object may be indexed only once it is
    // known to exist.
    if (!data.is_object() || !data.contains("sectors") || !data["sectors"].is_array() || data["sectors"].size() != SpinRules::kSectorCount) {
        error = "spin wheel: \"sectors\" must list the " + std::to_string(SpinRules::kSectorCount) + " sectors";
        return std::nullopt;
    }
    std::vector<WheelSector> out;
    for (const auto& e : data["sectors"]) {
        // One entry is added per pass, so the size of the output is the index of the sector being
        // read.
        std::string at = "spin wheel sector " + std::to_string(out.size());
        if (!e.is_object() || !e.contains("label") || !e["label"].is_string() || !e.contains("color") || !e["color"].is_string()) {
            error = at + ": must be {\"label\": text, \"color\": \"#RRGGBB\"}";
            return std::nullopt;
        }
        std::string hex = e["color"].get<std::string>();
        // Seven characters, a leading # and hex digits from index 1 on. After this check stoul
        // cannot throw: "#FFB300" gives "FFB300", read in base 16 as 0xFFB300.
        bool good = hex.size() == 7 && hex[0] == '#' && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!good) {
            error = at + ": colour must be #RRGGBB, got '" + hex + "'";
            return std::nullopt;
        }
        out.push_back({e["label"].get<std::string>(), static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16))});
    }
    return out;
}

namespace {
constexpr float kWheelSize = 860;

// Without readable build data the wheel is still drawn, in plain colours, with the results it grants.
std::vector<WheelSector> LoadSectors() {
    std::string error;
    std::optional<std::vector<WheelSector>> sectors;
    // Data that cannot be read leads straight to the plain wheel; data that is read but malformed
    // also logs the reason here.
    if (auto data = ReadEconomyData("spin_wheel.json")) {
        sectors = ParseWheelSectors(*data, error);
        if (!sectors) engine::Log::Error(error);
    }
    if (sectors) return *sectors;
    std::vector<WheelSector> plain;
    // Sector 3 asks for the result at -135 and gets the label "50"; odd sectors take the first
    // colour and even ones the second.
    for (int k = 0; k < SpinRules::kSectorCount; ++k)
        plain.push_back({SpinRules::Label(SpinRules::ResultAt(-45 * k)), k % 2 ? 0x3F7CF4u : 0xFFB300u});
    return plain;
}

// Sector k sits 45 k degrees anticlockwise from the pointer, so turning the wheel by -45 k brings it under it.
void BuildWheel(GameObject* wheel) {
    auto sectors = LoadSectors();
    // Each sector is two mirrored half-wedges of a radial fill of a disc, so the eight of
    // them make a round wheel inside the round rim.
    for (int k = 0; k < SpinRules::kSectorCount; ++k) {
        for (bool clockwise : {true, false}) {
            auto half = ui::Panel(wheel, "sector" + std::to_string(k) + (clockwise ? "a" : "b"), Color::Rgb(sectors[static_cast<size_t>(k)].color));
            half.NoRaycast();
            half.go->rect = {};
            half.Size(kWheelSize * 0.93f, kWheelSize * 0.93f).Round(kWheelSize * 0.93f / 2);
            auto* img = half.image();
            img->type = Image::Type::Filled;
            img->fillMethod = Image::FillMethod::Radial360;
            img->fillOrigin = 0;
            img->fillClockwise = clockwise;
            img->fillAmount = 0.5f / SpinRules::kSectorCount;
            half.go->rect.rotation = 45.f * static_cast<float>(k);
        }
    }
    // A picture turns about its own pivot only, so each label spans the whole wheel and
    // shows its text at the top: turned with the wheel, the text stays on its sector.
    for (int k = 0; k < SpinRules::kSectorCount; ++k) {
        // White or dark ink, whichever reads better on the sector's colour.
        const Color fill = Color::Rgb(sectors[static_cast<size_t>(k)].color), dark = Color::Rgb(Base::Palette::kText);
        const Color ink = ContrastRatio(Color::White(), fill) >= ContrastRatio(dark, fill) ? Color::White() : dark;
        auto label = ui::Label(wheel, "label" + std::to_string(k), sectors[static_cast<size_t>(k)].label, 50, ink, Text::Align::UpperCenter);
        label.Fill(kWheelSize * 0.1f);
        label.text()->bold = true;
        label.go->rect.rotation = 45.f * static_cast<float>(k);
    }
    auto hub = ui::Panel(wheel, "hub", Color::Rgb(0xFFFFFF)).Round(80).NoRaycast();
    hub.go->rect = {};
    hub.Size(160, 160);
    ui::Picture(hub, "hubIcon", "icon/coin", 110, 110);
}

GameObject* BuildScreen(GameObject* parent) {
    GameObject* panel = Base::ShellScreens::TitledPanel(parent, "SpinWheel", "Spin Wheel");
    auto* screen = panel->AddComponent<SpinWheel>();

    auto rim = ui::Panel(panel, "rim", Color::Rgb(0xFFD54F)).Round((kWheelSize + 60) / 2).NoRaycast();
    rim.go->rect = {};
    rim.Size(kWheelSize + 60, kWheelSize + 60).Pos(0, 180);
    auto wheel = ui::Group(rim, "wheel");
    wheel.go->rect = {};
    wheel.Size(kWheelSize, kWheelSize);
    auto* manager = wheel.go->AddComponent<SpinWheelManager>();
    manager->spinWheel = Ref<SpinWheel>(screen);
    screen->spinWheelManager = Ref<SpinWheelManager>(manager);
    BuildWheel(wheel);
    auto pointer = ui::Panel(panel, "pointer", Color::Rgb(Base::Palette::kDanger)).Round(16).NoRaycast();
    pointer.go->rect = {};
    pointer.Size(44, 120).Pos(0, 180 + kWheelSize / 2 + 10);

    auto spinText = ui::Label(panel, "spinText", "Spin the wheel and win coins!", 54, Color::White());
    spinText.Size(1000, 100).Pos(0, -430);
    screen->spinText = Ref<Text>(spinText.text());
    auto timerText = ui::Label(panel, "timerText", "", 72, Color::Rgb(0xFFD54F));
    timerText.Size(1000, 110).Pos(0, -430).text()->bold = true;
    timerText.go->SetActive(false);
    screen->timerText = Ref<Text>(timerText.text());
    auto spin = Button(panel, "spinButton", "SpinWheel.OnSpin", Call(screen, [](SpinWheel& s) { s.OnSpin(); }), "Spin", 0, -600, 520, 160, 0x2E7D32, 68);
    screen->spinButton = Ref<engine::Button>(spin.button());
    return panel;
}
}  // namespace

GameObject* BuildSpinWheelScreen(GameObject* parent) { return BuildScreen(parent); }

}  // namespace Project::Scripts::Economy
