#pragma once
// A one-line text entry. A tap focuses it; while focused it takes the
// platform's text input (SDL text events), Backspace deletes, Return submits
// and Escape leaves. Only one field has the focus.
#include <string>

#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "InputField";
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

    Handle<Text> textComponent;
    Handle<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 no limit
    EventChannel<const std::string&> onValueChanged{"InputField"};
    EventChannel<const std::string&> onEndEdit{"InputField"};
    EventChannel<const std::string&> onSubmit{"InputField"};

    const std::string& text() const { return value; }
    void SetText(std::string text, bool notify = true);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* Focused();

    void OnPointerClick(PointerEventData&) override;
    void Update() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Applies the content type and the limit to typed text (exposed for tests).
    std::string Filter(const std::string& typed) const;

    InputField() = default;
    InputField(const InputField& o)
        : ComponentOf<InputField, Selectable>(o), contentType(o.contentType), characterLimit(o.characterLimit), value(o.value) {}

private:
    void Refresh();
    std::string value;
    static inline Handle<InputField> focused;
};

}  // namespace engine
