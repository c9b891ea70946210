#include "engine/ui/Build.h"
#include "shell/Palette.h"
#include "shell/base/DialogBox.h"

namespace Project::Scripts::Base {

using namespace engine;

GameObject* BuildDialogLayer(GameObject* canvas) {
    // A full-screen dimmer that blocks everything under the dialogs.
    auto layer = ui::Panel(canvas, "dialog", Color::Rgb(0x000000, 0.6f));
    auto box = ui::Panel(layer, "dialogBox", Color::Rgb(Palette::kPanel)).Round(48);
    box.go->rect = {};
    box.Size(900, 620).Pos(0, 40);
    auto* dialog = box.go->AddComponent<DialogBox>();
    auto title = ui::Label(box, "title", "", 64, Color::Rgb(Palette::kText));
    title.Anchor(0.5f, 1).Pivot(0.5f, 1).Pos(0, -50).Size(820, 100);
    title.text()->bold = true;
    auto text = ui::Label(box, "text", "", 46, Color::Rgb(0x4A5670));
    text.Size(800, 240).Pos(0, 40);
    Ref<DialogBox> self(dialog);
    auto b1 = ui::Btn(box, "button1", "DialogBox.ButtonClicked:1", [self] { if (self) self->ButtonClicked(1); }, Color::Rgb(Palette::kPrimary))
                  .Anchor(0.5f, 0).Pivot(0.5f, 0).Size(360, 130).Pos(-DialogBox::kPairOffset, 50).Caption("Okay");
    auto b2 = ui::Btn(box, "button2", "DialogBox.ButtonClicked:2", [self] { if (self) self->ButtonClicked(2); }, Color::Rgb(Palette::kDanger))
                  .Anchor(0.5f, 0).Pivot(0.5f, 0).Size(360, 130).Pos(DialogBox::kPairOffset, 50).Caption("Cancel");
    dialog->title = Ref<Text>(title.text());
    dialog->text = Ref<Text>(text.text());
    dialog->button1 = Ref<Text>(b1.caption());
    dialog->button2 = Ref<Text>(b2.caption());
    dialog->button2Object = Ref<GameObject>(b2.go);
    dialog->button1Object = Ref<GameObject>(b1.go);
    dialog->button1Image = Ref<Image>(b1.image());
    dialog->button2Image = Ref<Image>(b2.image());
    dialog->dialogLayer = Ref<GameObject>(layer.go);
    // Left active so it wakes and takes the class-wide slot; the layer starts hidden.
    return layer.go;
}

}  // namespace Project::Scripts::Base
