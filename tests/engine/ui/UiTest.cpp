/*
 * Exercises the UI on a bare canvas without a window: layout, taps, text entry and rich text
 * parsing. Taps take the same route as real input, queued as pointer events and delivered by one
 * engine step, which finds the topmost target under the point. The input field and the rich text
 * parser are called directly. Engine state is global, so the fixture resets it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace {
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Engine::Reset(); }
    // The button keeps a reference to clicks, so the counter must outlive it. The size is set but
    // not the position, so two buttons with the same parent land on the same spot.
    GameObject* MakeButton(const std::string& name, int& clicks, GameObject* parent) {
        auto* go = GameObject::Create(name, parent);
        go->rect.sizeDelta = {300, 120};
        go->AddComponent<Image>();
        go->AddComponent<Button>()->Bind("Test." + name, [&clicks] { ++clicks; });
        return go;
    }
    // The press and the release are both queued before the single step, so one step must be enough
    // for a whole click.
    static void TapAt(Vector2 p) {
        Input::QueuePointer({PointerEvent::Kind::Down, p, 0});
        Input::QueuePointer({PointerEvent::Kind::Up, p, 0});
        Engine::Step(Engine::kFixedStep);
    }
    GameObject* canvas = nullptr;
};
}  // namespace

TEST_F(UiTest, LayoutFollowsAnchorsPivotAndScale) {
    auto* panel = GameObject::Create("panel", canvas);
    panel->rect.anchorMin = panel->rect.anchorMax = {0, 0};
    panel->rect.pivot = {0, 0};
    panel->rect.anchoredPosition = {100, 200};
    panel->rect.sizeDelta = {400, 300};
    // The child stretches over the panel and has no scale of its own, so its rectangle shows what
    // it inherits.
    auto* child = GameObject::Create("child", panel);
    child->rect.Stretch();
    // Scaling works around the pivot, here the lower corner, so the origin stays at (100, 200)
    // while 400 by 300 doubles to 800 by 600.
    panel->rect.localScale = {2, 2, 1};
    Rect r = Layout::RectOf(child);
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 200);
    EXPECT_FLOAT_EQ(r.w, 800);
    EXPECT_FLOAT_EQ(r.h, 600);
}

TEST_F(UiTest, TapReachesTheTopmostButtonAndAnOverlayBlocksIt) {
    int under = 0, clicksOverlay = 0;
    auto* button = MakeButton("Under", under, canvas);
    TapAt(Layout::RectOf(button).Center());
    EXPECT_EQ(under, 1);

    button->GetComponent<Button>()->interactable = false;
    TapAt(Layout::RectOf(button).Center());
    EXPECT_EQ(under, 1) << "not interactable";
    button->GetComponent<Button>()->interactable = true;

    // A later sibling lies above the button. It has no click handler, yet being hit is enough to
    // stop the tap.
    auto* overlay = GameObject::Create("overlay", canvas);
    overlay->rect.Stretch();
    overlay->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    TapAt(Layout::RectOf(button).Center());
    EXPECT_EQ(under, 1) << "a full-screen raycast target blocks what is under it";

    // With the flag off the overlay stays in place but no longer takes hits, so the next tap
    // depends only on the two buttons.
    overlay->GetComponent<Image>()->raycastTarget = false;
    MakeButton("Over", clicksOverlay, canvas);  // same place, later sibling: drawn and hit on top
    TapAt(Layout::RectOf(button).Center());
    EXPECT_EQ(under, 1);
    EXPECT_EQ(clicksOverlay, 1);
}

TEST_F(UiTest, InputFieldHonoursItsCharacterLimitAndEvents) {
    auto* go = GameObject::Create("name", canvas);
    auto* field = go->AddComponent<InputField>();
    field->characterLimit = 5;
    std::string changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed = s; });
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // The typing goes past the limit, and the characters after the fifth are ignored. "Zoë P" is
    // five characters but six bytes, since ë takes two in UTF-8.
    for (char32_t c : std::u32string(U"Zoë Player")) field->TypeChar(c);
    EXPECT_EQ(field->text(), "Zoë P") << "five characters, counted as characters not bytes";
    EXPECT_EQ(changed, "Zoë P");
    // A backspace arrives as an ordinary character and removes the last one, which frees a place
    // under the limit.
    field->TypeChar('\b');
    EXPECT_EQ(field->text(), "Zoë ");
    field->EndEdit();
    EXPECT_EQ(ended, "Zoë ");
    // Setting the text from code obeys the same limit: "much too long" is cut to "much " with its
    // space.
    field->SetText("much too long");
    EXPECT_EQ(field->text(), "much ");
}

TEST(RichText, ParsesBoldItalicAndColourRuns) {
    auto runs = Text::ParseRichText("a<b>b<i>c</i></b><color=#FF0000>d</color><x>", false, false);
    // A new run starts where the style changes: a, bold b, bold italic c, red d and the unknown
    // tag. It is an ASSERT because the lines below index into the runs.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_TRUE(runs[3].hasColor);
    EXPECT_FLOAT_EQ(runs[3].color.r, 1);
    EXPECT_FLOAT_EQ(runs[3].color.g, 0);
    EXPECT_EQ(runs[4].text, "<x>") << "unknown tags stay as text";
}
