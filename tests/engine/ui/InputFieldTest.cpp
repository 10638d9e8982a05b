/*
 * Drives a text field through the event system and checks its text, its focus and the two
 * notifications it sends. The fixture builds one field with a label and a placeholder, and its
 * listeners append to changed and ended, so a test can compare whole histories of notifications.
 * Input reaches the field only while it is focused, either by a tap or by SetSelected, so the
 * tests focus it before they type.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiFixture {
protected:
    // A Panel, because a tap needs an image to hit. It covers (340, 920) to (740, 1000).
    SceneObject& object = Panel(canvasObject, "field", {400, 80});
    InputField& field = object.AddComponent<InputField>();
    TextLabel& label = Element(object, "text", {400, 80}).AddComponent<TextLabel>();
    TextLabel& placeholder = Element(object, "placeholder", {400, 80}).AddComponent<TextLabel>();
    std::vector<std::string> changed;
    std::vector<std::string> ended;

    InputFieldTest() {
        field.SetTextLabel(&label);
        field.SetPlaceholder(&placeholder);
        field.AddValueChangedListener([this](const std::string& text) { changed.push_back(text); });
        field.AddEndEditListener([this](const std::string& text) { ended.push_back(text); });
    }
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAndEndsWhenLeaving) {
    events.TextInput("ignored");
    EXPECT_EQ(field.Text(), "");
    events.PointerDown(0, ScreenCentre);
    events.PointerUp(0, ScreenCentre);
    ASSERT_TRUE(field.IsFocused());
    events.TextInput("Pre");
    // Input is appended to what is there, and each call notifies once with the whole text.
    events.TextInput("set");
    EXPECT_EQ(label.Text(), "Preset");
    EXPECT_FALSE(placeholder.Enabled());

    // This lands at (540, 1560), outside the field, so it takes the focus away and ends the edit
    // once.
    Tap(ScreenCentre + Vec2{0, 600});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Preset"});
    EXPECT_EQ(changed, (std::vector<std::string>{"Pre", "Preset"}));
    events.TextInput("more");
    EXPECT_EQ(field.Text(), "Preset");
}

TEST_F(InputFieldTest, LimitCountsCharactersAndBadBytesAreDropped) {
    struct Case {
        const char* name;
        int limit;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means none. With limit 2, "a" and one three-byte character are kept and the
    // next is dropped whole. A lead byte without its continuation goes alone: the "(" after \xC3
    // stays.
    const Case cases[] = {
        {"multi-byte characters count once", 5, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo"},
        {"a character never splits at the limit", 2, "a\xE2\x82\xAC\xE2\x82\xAC", "a\xE2\x82\xAC"},
        {"controls and invalid bytes go", 0, "a\nb\x7F\xFF\xC3(c\xED\xA0\x80", "ab(c"},
        {"overlong and truncated sequences go", 0, "x\xC0\xAFy\xE2\x82", "xy"},
        {"emoji", 3, "\xF0\x9F\x98\x80ok!", "\xF0\x9F\x98\x80ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.SetCharacterLimit(c.limit);
        // Text left from the previous case would use up this case's limit.
        field.SetTextWithoutNotify("");
        events.SetSelected(&field);
        events.TextInput(c.typed);
        EXPECT_EQ(field.Text(), c.kept);
        events.SetSelected(nullptr);
    }

    // Lifts the limit of 3 left by the last case, which would cut the five characters set next.
    field.SetCharacterLimit(0);
    field.SetText("h\xC3\xA9llo");
    // Lowering the limit cuts text already there, by characters: two are kept, in three bytes.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.Text(), "h\xC3\xA9");
    events.SetSelected(&field);
    // One press removes both bytes of the last character.
    events.KeyPress(EditKey::Backspace);
    EXPECT_EQ(field.Text(), "h");
}

TEST_F(InputFieldTest, SubmitKeepsAndCancelRestores) {
    field.SetText("Default");
    events.SetSelected(&field);
    events.KeyPress(EditKey::Backspace);
    events.TextInput("!");
    // The text was "Defaul!" by now; cancelling brings back what it was when the field got the
    // focus, and drops the selection.
    events.KeyPress(EditKey::Cancel);
    EXPECT_EQ(field.Text(), "Default");
    EXPECT_EQ(events.Selected(), nullptr);

    events.SetSelected(&field);
    events.TextInput("2");
    events.KeyPress(EditKey::Submit);
    EXPECT_FALSE(field.IsFocused());
    // Cancelling ends the edit as well, and reports the restored text rather than the abandoned
    // one.
    EXPECT_EQ(ended, (std::vector<std::string>{"Default", "Default2"}));
}

}  // namespace
}  // namespace engine::testing
