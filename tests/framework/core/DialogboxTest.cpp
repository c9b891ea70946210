/*
 * Opens dialogs and checks that a button press, the back key or a broken template each give
 * exactly one option to the callback. The callback from Record appends to chosen, and Open looks
 * up the live dialog in the world. Input and clicks take effect over the following frames, so the
 * tests step frames before they look at the result.
 */
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "framework/core/Dialogbox.h"
#include "framework/core/VQXManager.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

using Option = Dialogbox::Option;

class FrameworkDialog : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseModules("[]");
        VQXManager::Instance();
    }
    // Searches below every root object and returns the first dialog found, or null once it has
    // been destroyed.
    static Dialogbox* Open() {
        std::vector<Dialogbox*> all;
        for (auto& r : engine::World::Get().roots()) r->GetComponentsInChildren(all);
        return all.empty() ? nullptr : all.front();
    }
    std::vector<Option> chosen;
    Dialogbox::OnOptionSelected Record() {
        // Appends instead of overwriting, so a callback that runs twice shows up as a second
        // entry.
        return [this](Option o) { chosen.push_back(o); };
    }
};

TEST_F(FrameworkDialog, BackSelectsCancel) {
    Dialogbox::Show("Quit the game?", "Yes", "No", Record());
    Dialogbox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject().Find("message")->GetComponent<engine::Text>()->text, "Quit the game?");
    EXPECT_EQ(dialog->gameObject().Find("ok")->GetComponentInChildren<engine::Text>()->text, "Yes");
    EXPECT_EQ(dialog->gameObject().Find("cancel")->GetComponentInChildren<engine::Text>()->text, "No");

    Frames(2);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(engine::EventSystem::selected.get(), &dialog->btnOk->gameObject());  // a button always has the focus

    // The queued key is consumed by the next frame. The dialog object is checked two frames later,
    // when it must be gone.
    engine::Input::QueueBack();
    Frames(1);
    EXPECT_EQ(chosen, std::vector<Option>{Option::CANCEL});
    Frames(2);
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(FrameworkDialog, ButtonsSelectTheirOption) {
    for (Option pressed : {Option::OK, Option::CANCEL}) {
        // Both rounds share the fixture, so the first choice must be cleared.
        chosen.clear();
        Dialogbox::Show("Sure?", "Okay", "Cancel", Record());
        Frames(1);
        Dialogbox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        (pressed == Option::OK ? dialog->btnOk : dialog->btnCancel)->OnPointerClick();
        Frames(3);
        EXPECT_EQ(chosen, std::vector<Option>{pressed});
        EXPECT_EQ(Open(), nullptr);
    }
}

TEST_F(FrameworkDialog, ATemplateWithoutItsPartsIsReportedAndCancels) {
    // The prefab makes an object with none of the needed children.
    engine::Prefab bare = [](engine::GameObject* parent) { return engine::GameObject::Create("Bare", parent); };
    Dialogbox::Show("x", "a", "b", Record(), bare);
    // No frame has run yet, so the callback was called with CANCEL inside Show itself.
    EXPECT_EQ(chosen, std::vector<Option>{Option::CANCEL});
    EXPECT_TRUE(Contains(LogTexts(), "Dialogbox : the template needs children \"message\", \"ok\" and \"cancel\""));
}

}  // namespace
}  // namespace VQX::Core
