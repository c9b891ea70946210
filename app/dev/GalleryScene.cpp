/*
 * Builds a scene that shows the art library's pictures as a grid and its sounds as tappable
 * buttons, in one scrolling area under a fixed header. Both name lists are read once at build
 * time, and their lengths give the row counts, section offsets and content height that the cells
 * and header jumps then use. Positions are laid out in units on a 1080 by 1920 screen, with cells
 * measured from their parent's top-left corner. The sound buttons share a single AudioSource on
 * the root.
 */
#include "app/dev/GalleryScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/SoundLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace parlor {

namespace {
using engine::Color;
using engine::GameObject;

constexpr float kHeaderH = 200;
constexpr int kPictureColumns = 4;
constexpr float kCellW = 1080.f / kPictureColumns, kCellH = 320;
constexpr float kPicture = 200;
constexpr int kSoundColumns = 3;
constexpr float kSoundW = 1080.f / kSoundColumns, kSoundH = 110;
constexpr float kSectionH = 100;

// An object at (x, y) from the top-left corner of its parent, w x h units.
GameObject* At(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    auto* o = GameObject::Create(name, parent);
    o->rect.anchorMin = o->rect.anchorMax = {0, 1};
    o->rect.pivot = {0, 1};
    // Callers count y downward from the top, while the anchored position grows upward, hence the
    // sign.
    o->rect.anchoredPosition = {x, -y};
    o->rect.sizeDelta = {w, h};
    return o;
}

engine::Text* Label(GameObject* o, const std::string& s, int size, Color c, engine::Text::Align a = engine::Text::Align::MiddleCenter) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = a;
    return t;
}

engine::Image* Panel(GameObject* o, unsigned rgb, float radius = 0) {
    auto* img = o->AddComponent<engine::Image>();
    img->color = Color::Rgb(rgb);
    img->cornerRadius = radius;
    return img;
}

GameObject* Section(GameObject* content, const std::string& title, float y) {
    // A margin of 30 on each side of 1020 fills the 1080 width.
    auto* o = At("Section " + title, content, 30, y, 1020, kSectionH);
    Label(o, title, 44, Color::Rgb(0xFFD54F), engine::Text::Align::MiddleLeft)->bold = true;
    return o;
}

void Build() {
    auto names = art::ArtLibrary::Names();
    auto sounds = art::SoundLibrary::Names();

    auto* root = GameObject::Create("Gallery");
    root->AddComponent<engine::Canvas>();
    auto* speaker = root->AddComponent<engine::AudioSource>();
    auto* bg = GameObject::Create("Background", root);
    bg->rect.Stretch();
    Panel(bg, 0x1C2030);

    // The scrolling area below the header.
    auto* view = GameObject::Create("Scroll", root);
    view->rect.Stretch();
    // Shrinking the height by 200 and moving the centre down 100 lowers the top edge by the
    // header's 200 and keeps the bottom edge in place.
    view->rect.sizeDelta = {0, -kHeaderH};
    view->rect.anchoredPosition = {0, -kHeaderH / 2};
    Panel(view, 0x1C2030)->color.a = 0;  // invisible, but takes clicks between cells
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();

    // Rounds up so a partly filled row still gets space: 9 pictures give (9 + 3) / 4 = 3 rows.
    int pictureRows = (static_cast<int>(names.size()) + kPictureColumns - 1) / kPictureColumns;
    int soundRows = (static_cast<int>(sounds.size()) + kSoundColumns - 1) / kSoundColumns;
    // With 3 picture rows the sounds start at 100 + 3 * 320 + 20 = 1080; 3 sound rows then make
    // the content 1080 + 100 + 330 + 40 = 1550 high.
    float picturesTop = 0, soundsTop = kSectionH + pictureRows * kCellH + 20;
    float contentH = soundsTop + kSectionH + soundRows * kSoundH + 40;

    auto* content = GameObject::Create("Content", view);
    content->rect.anchorMin = {0, 1};
    content->rect.anchorMax = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.anchoredPosition = {0, 0};
    content->rect.sizeDelta = {0, contentH};
    scroll->content = engine::Ref<GameObject>(content);
    scroll->viewport = engine::Ref<GameObject>(view);

    Section(content, "Pictures (" + std::to_string(names.size()) + ")", picturesTop);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // Picture 5 falls in column 1 and row 1, so x = 270 and y = 100 + 320 = 420.
        float x = static_cast<float>(i % kPictureColumns) * kCellW, y = kSectionH + static_cast<float>(i / kPictureColumns) * kCellH;
        auto* cell = At(name, content, x + 10, y, kCellW - 20, kCellH - 12);
        // Cells, frames and pictures ignore raycasts so that drags reach the scroll view behind
        // them.
        Panel(cell, 0x2A3046, 18)->raycastTarget = false;
        // A lighter backing shows the picture's box and where it is transparent.
        auto* frame = At("Frame", cell, (kCellW - 20 - kPicture - 16) / 2, 10, kPicture + 16, kPicture + 16);
        Panel(frame, 0x3A415C, 10)->raycastTarget = false;
        auto* pic = At("Picture", frame, 8, 8, kPicture, kPicture);
        auto* img = pic->AddComponent<engine::Image>();
        img->sprite = name;
        img->preserveAspect = true;
        img->raycastTarget = false;
        // The frame ends at 10 + 216 = 226, where the caption starts; its 76 units end at 302 in a
        // cell 308 high.
        auto* caption = At("Name", cell, 6, kPicture + 26, kCellW - 32, kCellH - kPicture - 44);
        auto* t = Label(caption, name, 24, Color::Rgb(0xE8EAF6));
        t->bestFit = true;
        t->minSize = 14;
        t->maxSize = 24;
    }

    Section(content, "Sounds (" + std::to_string(sounds.size()) + ") - tap to play", soundsTop);
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string& name = sounds[i];
        float x = static_cast<float>(i % kSoundColumns) * kSoundW, y = soundsTop + kSectionH + static_cast<float>(i / kSoundColumns) * kSoundH;
        auto* b = At("Sound " + name, content, x + 12, y, kSoundW - 24, kSoundH - 16);
        auto* face = Panel(b, 0x3949AB, 24);
        auto* button = b->AddComponent<engine::Button>();
        button->targetGraphic = engine::Ref<engine::Graphic>(face);
        // The handler outlives this function, so it holds a Ref and checks it at tap time instead
        // of keeping a raw pointer.
        engine::Ref<engine::AudioSource> out(speaker);
        button->Bind("Gallery.PlaySound:" + name, [out, name] {
            if (auto* s = out.get()) s->PlayOneShot(engine::AudioClip::Get(name));
        });
        auto* caption = At("Name", b, 10, 0, kSoundW - 44, kSoundH - 16);
        auto* t = Label(caption, name, 30, Color::White());
        t->bestFit = true;
        t->minSize = 14;
        t->maxSize = 30;
        t->wrap = false;
    }

    // The header stays put above the scrolling grid.
    auto* header = At("Header", root, 0, 0, 1080, kHeaderH);
    Panel(header, 0x283593);
    auto* title = At("Title", header, 40, 20, 600, 90);
    Label(title, "Gallery", 64, Color::White(), engine::Text::Align::MiddleLeft)->bold = true;
    auto* sub = At("Summary", header, 40, 110, 620, 60);
    Label(sub, std::to_string(names.size()) + " pictures, " + std::to_string(sounds.size()) + " sounds", 32, Color::Rgb(0xC5CAE9),
          engine::Text::Align::MiddleLeft);
    // The viewport shows 1920 - 200 = 1720 units; the floor of 1 keeps the division below valid
    // when everything fits.
    float overflow = std::max(1.f, contentH - (1920 - kHeaderH));
    auto jump = [&](const std::string& label, float x, float offset) {
        auto* b = At("Jump " + label, header, x, 55, 180, 90);
        auto* face = Panel(b, 0x5C6BC0, 22);
        auto* button = b->AddComponent<engine::Button>();
        button->targetGraphic = engine::Ref<engine::Graphic>(face);
        engine::Ref<engine::ScrollRect> target(scroll);
        // Scroll position runs from 1 at the top to 0 at the bottom: an offset of 860 with an
        // overflow of 1720 gives 0.5, and an offset past the overflow clamps to 0.
        float pos = std::clamp(1 - offset / overflow, 0.f, 1.f);
        button->Bind("Gallery.JumpTo:" + label, [target, pos] {
            if (auto* s = target.get()) s->SetVerticalNormalizedPosition(pos);
        });
        Label(At("Label", b, 0, 0, 180, 90), label, 34, Color::White())->bold = true;
    };
    jump("Pictures", 660, picturesTop);
    jump("Sounds", 860, soundsTop);
}
}  // namespace

void RegisterGalleryScene() { engine::SceneManager::Register("Gallery", Build); }

}  // namespace parlor
