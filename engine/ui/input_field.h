#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

// A text entry box. Selecting it (a tap, or Select) focuses it; typed text goes to the focused field
// (the input system hands it over, see engine/input). Leaving it (another selection, Submit, or
// DeactivateInputField) raises onEndEdit with the text.
//
// characterLimit counts UTF-16 units, as the game counts characters: a character outside the Basic
// Multilingual Plane (an emoji) takes two, and is never cut in half; 0 means no limit. The limit also
// applies to text set by code. The content type filters typed characters (digits for numbers and PINs,
// letters and digits for Alphanumeric); text set by code is taken as it is, apart from the limit.
//
// The text component shows the text (asterisks for passwords and PINs); the placeholder is shown only
// while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType : int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    // Raised with the new text whenever it changes (typing, deleting, or SetText).
    Event<const std::string&> onValueChanged;
    // Raised with the text when editing ends.
    Event<const std::string&> onEndEdit;
    // Raised with the text when the player submits a single-line field (Return).
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }

    int32_t characterLimit() const { return characterLimit_; }
    // Negative values count as 0 (no limit). A lower limit cuts the current text (raising onValueChanged).
    void SetCharacterLimit(int32_t limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing; raises onEndEdit when the field was focused.
    void DeactivateInputField();

    // Keyboard input while focused (nothing otherwise, or while read-only or not interactable). Text
    // is appended a character at a time through the content type's filter and the limit; '\b' deletes
    // the last character; '\n' submits a single-line field and starts a new line in a multi-line one.
    void ProcessKeyboardText(std::string_view typed);
    void Backspace();
    // Ends editing as Return would: onSubmit (single-line fields), then onEndEdit.
    void Submit();

    // The text as the text component shows it.
    std::string displayText() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // The longest start of `value` that fits in `limit` UTF-16 units (all of it when limit <= 0),
    // never ending inside a character.
    static std::string Truncate(std::string_view value, int32_t limit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string_view value, bool sendCallback);
    // Whether the character may be typed at the end of `current`.
    bool Accepts(const std::string& current, char32_t ch) const;
    void UpdateLabel();

    std::string text_;
    int32_t characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
