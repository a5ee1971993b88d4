/*
 * Drives an input field through injected taps and typing and checks the stored text, the label
 * that shows it and the events it raises. The fixture builds a box with an image, a child label
 * and the field, and records both events in vectors. Most tests focus the field, queue text and
 * step one frame before reading the result; the filter test feeds the field directly instead.
 * Limits count UTF-16 units, and a character of two units is kept or refused as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/ui_input.h"

namespace {

using engine::InputField;
using engine::InputInjector;
using engine::Vector2;

class InputFieldTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The clicks below find this object by the path Canvas/Nickname, so the name must stay in
        // step with them.
        engine::RectTransform* box = MakeRect("Nickname", Vector2(300.0f, 60.0f));
        box->gameObject()->AddComponent<engine::Image>();
        engine::RectTransform* label = MakeRect("Text", Vector2(300.0f, 60.0f), box);
        text = label->gameObject()->AddComponent<engine::Text>();
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = text;
        // Both listeners capture this and append to the members below, so they must not fire once
        // those are destroyed.
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }

    // The world outlives the recorders below: its teardown ends editing.
    void TearDown() override {
        // C++ destroys the members of this class before its base, so listeners left in place could
        // write to vectors that no longer exist.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    InputField* field = nullptr;
    engine::Text* text = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST(InputFieldTruncate, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // A limit of 0 means no limit, not an empty text.
    const struct {
        const char* value;
        int32_t limit;
        const char* expected;
    } cases[] = {
        {"abcdef", 4, "abcd"},
        {"abcdef", 0, "abcdef"},
        {"ab\xF0\x9F\x98\x80"
         "c",
         4, "ab\xF0\x9F\x98\x80"},  // the emoji takes two units
        {"ab\xF0\x9F\x98\x80"
         "c",
         3, "ab"},  // and is not cut in half
        {"\xED\x95\x9C\xEA\xB8\x80\xEC\x9D\xB4\xEB\xA6\x84", 3,
         "\xED\x95\x9C\xEA\xB8\x80\xEC\x9D\xB4"},  // Hangul: one unit each
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputField::Truncate(c.value, c.limit), c.expected) << c.value << " / " << c.limit;
    }
}

TEST_F(InputFieldTest, TypingStopsAtTheCharacterLimitInUtf16Units) {
    field->SetCharacterLimit(5);
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Nickname"), InputInjector::ClickResult::Queued);
    ASSERT_TRUE(field->isFocused());

    // Three letters and the emoji's two units fill the limit of five exactly, so d and e are
    // refused.
    InputInjector::TypeText(
        "abc\xF0\x9F\x98\x80"
        "de");
    StepFrames(1);
    EXPECT_EQ(field->text(), "abc\xF0\x9F\x98\x80");
    EXPECT_EQ(text->text, field->text());

    // With one unit left an emoji is refused, a narrow letter is not.
    field->SetCharacterLimit(4);
    // Lowering the limit cuts the existing text at once. The emoji would need units four and five,
    // so it goes entirely and leaves one unit free.
    EXPECT_EQ(field->text(), "abc");
    InputInjector::TypeText("\xF0\x9F\x98\x80");
    StepFrames(1);
    EXPECT_EQ(field->text(), "abc");
    // The z fills the fourth unit, the two backspaces remove z and c, and y follows ab.
    InputInjector::TypeText("z\b\by");
    StepFrames(1);
    EXPECT_EQ(field->text(), "aby");

    // Text set by code is cut the same way.
    field->SetText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    // Two emoji use up all four units, so the third is dropped.
    EXPECT_EQ(field->text(), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
}

TEST_F(InputFieldTest, ReturnEndsEditingAndUnfocusedOrReadOnlyFieldsIgnoreTyping) {
    // Nothing has been clicked yet, so this text has no focused field to go to and must not turn
    // up later either.
    InputInjector::TypeText("ignored");
    StepFrames(1);
    EXPECT_EQ(field->text(), "");

    test_support::ClickButton(world(), "Canvas/Nickname");
    // The line break ends editing and is not stored in the text.
    InputInjector::TypeText("hero\n");
    StepFrames(1);
    EXPECT_EQ(field->text(), "hero");
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "hero");
    // Four letters typed within one frame produce a single change event with the final text, and
    // the ignored typing above produced none.
    EXPECT_EQ(changes, std::vector<std::string>{"hero"});

    field->readOnly = true;
    test_support::ClickButton(world(), "Canvas/Nickname");
    InputInjector::TypeText("x");
    StepFrames(1);
    EXPECT_EQ(field->text(), "hero");

    // Tapping elsewhere ends editing.
    field->readOnly = false;
    // The point must miss the field for the tap to take the focus away.
    test_support::Tap(world(), Vector2(10.0f, 10.0f));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ContentTypeFiltersTypedCharacters) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->ActivateInputField();
    // The minus is accepted only at the start; the letter, the second minus and the point are
    // dropped, leaving -1234.
    field->ProcessKeyboardText("-12a-3.4");
    EXPECT_EQ(field->text(), "-1234");

    // Emptied first so that the digits from the previous filter do not mix with the next result.
    // The field is still active from above.
    field->SetText("");
    field->contentType = InputField::ContentType::Pin;
    field->ProcessKeyboardText("12ab34");
    EXPECT_EQ(field->text(), "1234");
    // Only the label is masked, with one asterisk for each digit; text() still returns the real
    // characters.
    EXPECT_EQ(text->text, "****");
}

}  // namespace
