/*
 * Drives a small scene through the automation Driver as an outside script would, sending commands
 * and reading the JSON replies. The fixture starts each test with a reset engine and one canvas,
 * and the tests add the buttons and fields they need. HandleLine takes a line of text and is used
 * for malformed input; Do takes a command with its arguments already in JSON form. Taps are
 * confirmed twice, by the reply and by the click counter that the buttons share.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/automation/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

using namespace engine;
using nlohmann::json;

namespace {
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Engine::Reset(); }
    // The Image gives the button an area to be hit, and the handler string is the name by which a
    // target can find it. The caption sits on a stretched child, yet a text: target still leads to
    // the button.
    GameObject* AddButton(const std::string& name, const std::string& handler, const std::string& caption, GameObject* parent) {
        auto* go = GameObject::Create(name, parent);
        go->rect.sizeDelta = {200, 100};
        go->AddComponent<Image>();
        go->AddComponent<Button>()->Bind(handler, [this] { ++clicks; });
        auto* label = GameObject::Create("label", go);
        label->rect.Stretch();
        label->AddComponent<Text>()->text = caption;
        return go;
    }
    // Parsing the reply is part of the check, since an answer that is not JSON would throw here.
    json Line(const std::string& s) { return json::parse(driver.HandleLine(s)); }
    GameObject* canvas = nullptr;
    Driver driver;
    int clicks = 0;
};
}  // namespace

TEST_F(DriverTest, BadRequestsAnswerWithAClearErrorAndTheDriverLivesOn) {
    // The error part is looked for anywhere in the message, so the wording around it may change.
    // The dialog and ads rows fail because the fixture sets up neither.
    struct Case {
        std::string line, errorPart;
    } cases[] = {
        {"{not json", "bad JSON"},
        {"[1,2]", "JSON object"},
        {R"({"id":7})", "missing 'cmd'"},
        {R"({"cmd":"fly"})", "unknown command 'fly'"},
        {R"({"cmd":"tap"})", "missing argument 'target'"},
        {R"({"cmd":"tap","target":"Nobody.Home"})", "no object matches"},
        {R"({"cmd":"step","frames":-1})", "'frames' must be"},
        {R"({"cmd":"advance","seconds":"x"})", "must be a number"},
        {R"({"cmd":"wait","for":{"colour":"red"}})", "unknown wait condition"},
        {R"({"cmd":"dialog"})", "no dialog box"},
        {R"({"cmd":"ads","fill":true})", "no ad network"},
        {R"({"cmd":"state","target":"Nothing"})", "no live component"},
    };
    for (auto& c : cases) {
        json out = Line(c.line);
        EXPECT_FALSE(out["ok"].get<bool>()) << c.line;
        EXPECT_NE(out.value("error", "").find(c.errorPart), std::string::npos) << c.line << " -> " << out.dump();
    }
    // The id comes back with a failed command too, so a caller can match errors to its requests.
    EXPECT_EQ(Line(R"({"cmd":"fly","id":"x1"})")["id"], "x1");
    EXPECT_TRUE(Line(R"({"cmd":"scene"})")["ok"].get<bool>());
}

TEST_F(DriverTest, StepAndAdvanceMoveFixedFrames) {
    // Sixty frames make one second. The half second of the advance is therefore 30 more, which
    // brings the count to 90.
    json a = driver.Do("step", {{"frames", 60}});
    EXPECT_EQ(a["frame"], 60);
    EXPECT_NEAR(a["time"].get<double>(), 1.0, 1e-9);
    json b = driver.Do("advance", {{"seconds", 0.5}});
    EXPECT_EQ(b["frame"], 90);
    EXPECT_NEAR(b["time"].get<double>(), 1.5, 1e-9);
}

TEST_F(DriverTest, TargetsByNameHandlerCaptionAndPath) {
    auto* shop = GameObject::Create("Dice Red", canvas);
    AddButton("buy", "DicePanel.Buy", "Buy", shop);
    auto* other = GameObject::Create("Dice Blue", canvas);
    // Moved clear of the first button, because two buttons in the same place would cover each
    // other and a tap on the lower one would be refused.
    other->rect.anchoredPosition = {0, 400};
    AddButton("buy", "DicePanel.Buy", "Buy", other);

    // Two active objects answer to this handler. The driver does not pick one but refuses and
    // lists both paths, which tells the caller how to narrow the target.
    json amb = driver.Do("tap", {{"target", "DicePanel.Buy"}});
    EXPECT_FALSE(amb["ok"].get<bool>());
    EXPECT_NE(amb["error"].get<std::string>().find("Canvas/Dice Red/buy"), std::string::npos) << amb.dump();
    EXPECT_NE(amb["error"].get<std::string>().find("Canvas/Dice Blue/buy"), std::string::npos);

    json hit = driver.Do("tap", {{"target", "Dice Red/DicePanel.Buy"}});
    ASSERT_TRUE(hit["ok"].get<bool>()) << hit.dump();
    EXPECT_EQ(hit["handler"], "DicePanel.Buy");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver.Do("tap", {{"target", "Dice Blue/text:Buy"}})["ok"].get<bool>());
    EXPECT_EQ(clicks, 2);

    // With one of the two switched off, the bare handler name is no longer ambiguous. Naming the
    // inactive one by its path gets its own error instead of "no object matches".
    other->SetActive(false);
    EXPECT_TRUE(driver.Do("tap", {{"target", "DicePanel.Buy"}})["ok"].get<bool>()) << "only active matches count";
    json inactive = driver.Do("tap", {{"target", "Dice Blue/buy"}});
    EXPECT_NE(inactive["error"].get<std::string>().find("not active"), std::string::npos);

    // Added last, so it is drawn over the other objects and would receive the tap.
    auto* cover = GameObject::Create("cover", canvas);
    cover->rect.Stretch();
    cover->AddComponent<Image>();
    json covered = driver.Do("tap", {{"target", "Dice Red/buy"}});
    EXPECT_NE(covered["error"].get<std::string>().find("covered by Canvas/cover"), std::string::npos) << covered.dump();
    // Three taps have gone through. The ambiguous, inactive and covered ones must not have reached
    // a handler.
    EXPECT_EQ(clicks, 3);
}

TEST_F(DriverTest, ReadsTextsAndFindsObjects) {
    AddButton("play", "Menu.OnPlay", "<b>Play</b>", canvas);
    // The caption was set with bold tags. Both the list and the text: target work with the words
    // as the player sees them.
    auto texts = driver.Do("texts")["texts"];
    EXPECT_EQ(texts, json::array({"Play"}));
    json f = driver.Do("find", {{"target", "text:Play"}});
    EXPECT_TRUE(f["found"].get<bool>());
    EXPECT_EQ(f["path"], "Canvas/play");
    EXPECT_TRUE(f["interactable"].get<bool>());
    EXPECT_FALSE(driver.Do("find", {{"target", "text:Stop"}})["found"].get<bool>());
}

TEST_F(DriverTest, TypesIntoAFieldAndSelectsADropDownOption) {
    auto* nameObj = GameObject::Create("nameField", canvas);
    nameObj->AddComponent<Image>();
    auto* field = nameObj->AddComponent<InputField>();
    // Cuts "Rohan" to "Roha", so typing through the driver obeys the field's limit as a player's
    // typing would.
    field->characterLimit = 4;
    std::string ended;
    // The second argument labels the listener, and the driver finds the field by that label.
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; }, "Profile.OnNameEdited");
    json typed = driver.Do("type", {{"target", "Profile.OnNameEdited"}, {"text", "Rohan"}});
    ASSERT_TRUE(typed["ok"].get<bool>()) << typed.dump();
    EXPECT_EQ(typed["text"], "Roha");
    EXPECT_EQ(ended, "Roha") << "typing ends with the end of the edit";

    auto* ddObj = GameObject::Create("country", canvas);
    // Keeps the drop-down away from the text field, so neither lies over the other.
    ddObj->rect.anchoredPosition = {0, 600};
    ddObj->AddComponent<Image>();
    auto* dd = ddObj->AddComponent<Dropdown>();
    dd->options = {"India", "England", "Australia"};
    int chosen = -1;
    dd->onValueChanged.AddListener([&](int v) { chosen = v; });
    // The option is given by its text and the reply holds its index, counted from 0.
    EXPECT_EQ(driver.Do("select", {{"target", "country"}, {"option", "Australia"}})["value"], 2);
    EXPECT_EQ(chosen, 2);
    json bad = driver.Do("select", {{"target", "country"}, {"option", "Mars"}});
    // The error lists the valid options, so a caller can correct the request without another
    // query.
    EXPECT_NE(bad["error"].get<std::string>().find("options: India, England, Australia"), std::string::npos) << bad.dump();
    EXPECT_NE(driver.Do("type", {{"target", "country"}, {"text", "x"}})["error"].get<std::string>().find("not a text field"), std::string::npos);
}
