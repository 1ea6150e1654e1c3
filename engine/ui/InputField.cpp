/*
 * Edits a string at its end from the frame's typed text and key events, for the one field held in
 * the static focus handle. Typed text goes through Filter and then SetText, which stores it,
 * redraws and raises onValueChanged; Backspace uses SetText as well. Return, Escape, disabling and
 * the activation of another field all end in DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/text/RichText.h"

namespace engine {

namespace {
// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): the two bytes C3 A9 count
// once.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Removes bytes from the end up to and including a lead or ASCII byte, so a multi-byte character
// goes as a whole.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

InputField* InputField::Focused() { return focused.Get(); }
bool InputField::isFocused() const { return focused.Get() == this; }

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (InputField* other = focused.Get(); other && other != this) other->DeactivateInputField();
    focused = this;
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the event, so a handler sees the field unfocused and a nested call returns
    // early instead of raising onEndEdit again.
    focused = nullptr;
    Refresh();
    onEndEdit.Raise(value);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

std::string InputField::Filter(const std::string& typed) const {
    std::string out;
    // With a limit of 10 and 8 code points stored, 2 more fit; rejected characters use up no room.
    int room = characterLimit > 0 ? characterLimit - CodePoints(value) : 1 << 30;
    for (std::size_t i = 0; i < typed.size() && room > 0;) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        std::string cp = typed.substr(i, len);
        i += len;
        bool ok = true;
        switch (contentType) {
            case ContentType::Standard: ok = c >= 0x20; break;
            case ContentType::IntegerNumber:
                // A minus passes only as the very first character, with nothing stored and nothing
                // kept yet from this input.
                ok = std::isdigit(c) || (c == '-' && value.empty() && out.empty());
                break;
            case ContentType::DecimalNumber:
                ok = std::isdigit(c) || (c == '-' && value.empty() && out.empty()) ||
                     (c == '.' && value.find('.') == std::string::npos && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric: ok = len == 1 && std::isalnum(c); break;
            case ContentType::Name: ok = c >= 0x20 && (len > 1 || std::isalpha(c) || c == ' ' || c == '-' || c == '\''); break;
        }
        if (!ok) continue;
        out += cp;
        --room;
    }
    return out;
}

void InputField::SetText(std::string text, bool notify) {
    if (characterLimit > 0) {
        std::string limited;
        int n = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The limit is tested at lead bytes only, so the cut falls between code points.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++n > characterLimit) break;
            limited += text[i];
        }
        text = std::move(limited);
    }
    if (text == value) return;
    value = std::move(text);
    Refresh();
    if (notify) onValueChanged.Raise(value);
}

void InputField::Update() {
    if (!isFocused()) return;
    if (!Input::textInput.empty()) {
        // Text goes in before the keys are handled, so a Return in the same frame submits it too.
        std::string typed = Filter(Input::textInput);
        if (!typed.empty()) SetText(value + typed);
    }
    for (auto& k : Input::keyEvents) {
        if (!k.down) continue;
        if (k.key == "backspace" && !value.empty()) {
            std::string shorter = value;
            PopCodePoint(shorter);
            SetText(shorter);
        } else if (k.key == "return") {
            onSubmit.Raise(value);
            DeactivateInputField();
            return;
        } else if (k.key == "escape" || k.key == "back") {
            DeactivateInputField();
            return;
        }
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (isFocused()) Refresh();  // the caret blinks
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        bool caret = isFocused() && std::fmod(Time::unscaledTime, 1.0) < 0.5;
        // Escaping makes typed markup show as plain characters; the caret is added only to the
        // display, not to value.
        t->SetText(EscapeRichText(value) + (caret ? "|" : ""));
    }
    if (Text* p = placeholder.Get()) p->gameObject()->SetActive(value.empty() && !isFocused());
}

}  // namespace engine
