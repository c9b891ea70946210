#include "engine/core/World.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/platform/RenderFixture.h"

using namespace engine;

namespace {
Color FromRgb(unsigned rgb) { return Color::Rgb(rgb); }
}  // namespace

TEST_F(RenderTest, AControlThatIsNotInteractableTurnsGreyOfTheSameLightnessPicturesToo) {
    auto* plain = Panel("Plain", 100, 100, 200, 200, 0xE65100);
    auto* b = plain->gameObject().AddComponent<Button>();
    auto* pictured = Panel("Pictured", 400, 100, 200, 200, 0xFFFFFF);
    pictured->sprite = "stripe";
    auto* child = Panel("Child", 450, 150, 50, 50, 0x1E88E5, &pictured->gameObject());
    auto* b2 = pictured->gameObject().AddComponent<Button>();
    auto* kept = Panel("Kept", 700, 100, 200, 200, 0xE65100);
    auto* b3 = kept->gameObject().AddComponent<Button>();
    b3->disabledLook = false;  // a taken cell keeps its look
    auto r = Render();
    EXPECT_EQ(At(*r, 200, 200), 0xE65100u);
    EXPECT_EQ(At(*r, 420, 120), 0xFF0000u);

    b->interactable = b2->interactable = b3->interactable = false;
    r->Render();
    const unsigned grey = At(*r, 200, 200);
    EXPECT_EQ(grey >> 16, grey & 0xFF) << std::hex << grey;
    EXPECT_NEAR(RelativeLuminance(FromRgb(grey)), RelativeLuminance(FromRgb(0xE65100)), 0.02);
    for (unsigned px : {At(*r, 420, 120), At(*r, 580, 120), At(*r, 470, 170)})
        EXPECT_TRUE((px >> 16) == ((px >> 8) & 0xFF) && (px & 0xFF) == ((px >> 8) & 0xFF)) << "grey picture and child, got " << std::hex << px;
    (void)child;
    EXPECT_EQ(At(*r, 800, 200), 0xE65100u);
    // A canvas group that takes no taps (the board while the computer thinks) is not a disabled look.
    b->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    r->Render();
    EXPECT_EQ(At(*r, 200, 200), 0xE65100u);
}

TEST_F(RenderTest, ARegionIsDrawnAgainWithoutTheHiddenObject) {
    Panel("Back", 0, 0, 1080, 1920, 0x102030);
    auto* over = Panel("Over", 100, 100, 200, 200, 0xFFFFFF);
    auto r = Render();
    RenderBackend::Pixels px;
    ASSERT_TRUE(r->DrawRegion(Rect{150, 150, 10, 10}, &over->gameObject(), px));
    ASSERT_EQ(px.w, 10);
    ASSERT_EQ(px.h, 10);
    for (uint32_t p : px.argb) EXPECT_EQ(p & 0xFFFFFF, 0x102030u);
    ASSERT_TRUE(r->DrawRegion(Rect{150, 150, 10, 10}, nullptr, px));
    EXPECT_EQ(px.argb[0] & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(RenderTest, AFocusedFieldDrawsACaretAfterItsTextAndAFieldWithALimitCountsItsCharacters) {
    auto* box = Panel("Field", 100, 1000, 800, 120, 0xFFFFFF);
    auto* field = box->gameObject().AddComponent<InputField>();
    auto* label = Place("text", 120, 1000, 760, 120, &box->gameObject())->AddComponent<Text>();
    label->color = Color::Rgb(0x000000);
    label->alignment = Text::Align::MiddleLeft;
    field->textComponent = Ref<Text>(label);
    field->characterLimit = 10;
    field->SetText("ab");
    field->Update();
    auto* counter = box->gameObject().Find("limit");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetComponent<Text>()->text, "2/10");
    field->SetText("abcdefghijklmn");
    EXPECT_EQ(counter->GetComponent<Text>()->text, "10/10");

    field->SetText("");
    auto r = Render();
    auto darkAt = [&](float x) { return At(*r, x, 1060) != 0xFFFFFFu; };
    bool before = false;
    for (float x = 118; x < 160; x += 1) before = before || darkAt(x);
    EXPECT_FALSE(before) << "no caret while unfocused";
    field->OnPointerClick();
    r->Render();
    bool caret = false;
    for (float x = 118; x < 160; x += 1) caret = caret || darkAt(x);
    EXPECT_TRUE(caret) << "a caret where the text starts";
    field->EndEdit();
    EXPECT_FALSE(label->caret);
}

TEST_F(RenderTest, ADropDownShowsAnArrowBesideItsCaptionUnlessItDrawsItsOwn) {
    for (bool own : {false, true}) {
        SCOPED_TRACE(own);
        TearDown();
        SetUp();
        auto* box = Panel("Picker", 100, 100, 600, 100, 0xFFFFFF);
        GameObject* picker = &box->gameObject();
        Dropdown* dd = nullptr;
        Text* caption = nullptr;
        {
            BuildScope scope;  // fields are wired before the drop-down wakes, as a scene builder does
            dd = picker->AddComponent<Dropdown>();
            auto* cap = GameObject::Create("caption", picker);
            cap->rect.Stretch();
            cap->rect.sizeDelta = {0, 0};
            caption = cap->AddComponent<Text>();
            caption->color = Color::Rgb(0x123456);
            dd->captionText = Ref<Text>(caption);
            dd->showArrow = !own;
        }
        GameObject* arrow = picker->Find("arrow");
        EXPECT_EQ(arrow != nullptr, !own);
        if (!arrow) continue;
        EXPECT_EQ(arrow->GetComponent<Text>()->color, Color::Rgb(0x123456)) << "in the caption's ink";
        const Rect a = Layout::RectOf(arrow), c = Layout::RectOf(&caption->gameObject());
        EXPECT_LE(c.x + c.w, a.x + 1) << "the caption makes room for it";
        EXPECT_LE(a.x + a.w, 700.f);
    }
}
