/*
 * Keeps the text of an entry box, filters what is typed into it and tracks whether it is being
 * edited. Typed input is applied to a copy, which then goes through Set, the one place that stores
 * text, refreshes the label and raises onValueChanged. Selection, clicks, Submit and disabling all
 * meet in ActivateInputField and DeactivateInputField, which own the focus flag and the
 * end-of-edit event.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/text/utf16.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
bool IsAsciiDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}
bool IsAsciiLetter(char32_t ch) {
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
}

// Drops the last whole character (a stray byte on its own).
void RemoveLastCharacter(std::string& text) {
    if (text.empty()) return;
    size_t start = text.size() - 1;
    // Steps back over UTF-8 continuation bytes to the lead byte, three at most since a character
    // has up to four bytes. For a four-byte emoji at the end, start moves from its last byte to
    // its first.
    for (int32_t back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80;
         ++back) {
        --start;
    }
    const Utf8Decoded d = DecodeUtf8At(text, start);
    // The decoded character must reach exactly to the end; otherwise the tail is broken and only
    // one byte goes.
    if (d.valid && start + static_cast<size_t>(d.length) == text.size()) {
        text.erase(start);
    } else {
        text.pop_back();
    }
}
}  // namespace

std::string InputField::Truncate(std::string_view value, int32_t limit) {
    if (limit <= 0 || Utf16Length(value) <= limit) return std::string(value);
    std::string out;
    int32_t units = 0;
    size_t offset = 0;
    while (offset < value.size()) {
        const Utf8Decoded d = DecodeUtf8At(value, offset);
        // Code points above 0xFFFF need a surrogate pair in UTF-16. With limit 3, "ab" followed by
        // an emoji is cut to "ab", as 2 + 2 exceeds 3.
        const int32_t width = d.valid && d.codePoint > 0xFFFF ? 2 : 1;
        if (units + width > limit) break;
        out.append(value.substr(offset, static_cast<size_t>(d.length)));
        units += width;
        offset += static_cast<size_t>(d.length);
    }
    return out;
}

void InputField::Set(std::string_view value, bool sendCallback) {
    // Makes a copy before text_ is assigned, so value may be a view of text_ itself, as it is when
    // SetCharacterLimit calls.
    std::string limited = Truncate(value, characterLimit_);
    if (lineType == LineType::SingleLine) std::erase(limited, '\n');
    // Compared after cutting and filtering, so input that leaves the stored text the same raises
    // no event.
    if (limited == text_) return;
    text_ = std::move(limited);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int32_t limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends editing again does not raise onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::Accepts(const std::string& current, char32_t ch) const {
    switch (contentType) {
        case ContentType::IntegerNumber:
            // A minus sign is accepted only as the first character; the decimal case adds one
            // point, so the last character of "-1.5." is refused.
            return IsAsciiDigit(ch) || (ch == U'-' && current.empty());
        case ContentType::DecimalNumber:
            if (IsAsciiDigit(ch)) return true;
            if (ch == U'-') return current.empty();
            if (ch == U'.') return current.find('.') == std::string::npos;
            return false;
        case ContentType::Pin:
            return IsAsciiDigit(ch);
        case ContentType::Alphanumeric:
            return IsAsciiDigit(ch) || IsAsciiLetter(ch);
        default:
            return ch >= 0x20 || ch == U'\t' || (ch == U'\n' && lineType != LineType::SingleLine);
    }
}

void InputField::ProcessKeyboardText(std::string_view typed) {
    if (!focused_ || readOnly || !IsActive() || !IsInteractable()) return;
    // Edits build up in a copy and are stored once at the end, so one call raises onValueChanged
    // at most once, however many characters it carries.
    std::string next = text_;
    size_t offset = 0;
    bool submit = false;
    while (offset < typed.size()) {
        const Utf8Decoded d = DecodeUtf8At(typed, offset);
        const std::string_view bytes = typed.substr(offset, static_cast<size_t>(d.length));
        offset += static_cast<size_t>(d.length);
        if (!d.valid) continue;  // a broken byte is never stored
        if (d.codePoint == U'\b') {
            RemoveLastCharacter(next);
            continue;
        }
        if (d.codePoint == U'\n' || d.codePoint == U'\r') {
            if (lineType == LineType::MultiLineNewline) {
                if (characterLimit_ == 0 || Utf16Length(next) + 1 <= characterLimit_) next.push_back('\n');
                continue;
            }
            // Whatever follows the line break is dropped: typing "ab\ncd" into an empty
            // single-line field submits "ab".
            submit = true;
            break;
        }
        // Checked against the text built so far, so earlier characters of the same input count.
        if (!Accepts(next, d.codePoint)) continue;
        const int32_t width = d.codePoint > 0xFFFF ? 2 : 1;
        // Skips just this character, where Truncate would stop: at "ab" with limit 3, an emoji is
        // refused but a following "c" still fits.
        if (characterLimit_ > 0 && Utf16Length(next) + width > characterLimit_) continue;
        next.append(bytes);
    }
    // Stored before submitting, so onSubmit and onEndEdit carry the new text. If a value listener
    // ends editing, Submit finds the field unfocused and does nothing.
    Set(next, true);
    if (submit) Submit();
}

void InputField::Backspace() {
    ProcessKeyboardText("\b");
}

void InputField::Submit() {
    if (!focused_) return;
    if (lineType != LineType::MultiLineNewline) onSubmit.Invoke(text_);
    DeactivateInputField();
}

std::string InputField::displayText() const {
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
        // One asterisk per UTF-16 unit, the same count as the limit uses, so an emoji shows as
        // two.
        return std::string(static_cast<size_t>(Utf16Length(text_)), '*');
    }
    return text_;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->text = displayText();
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// Set refreshes the label only when the text changes, so enabling brings the label and placeholder
// into line with the stored text.
void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling a field during editing therefore still raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
