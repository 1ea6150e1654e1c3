#pragma once
// The name window: the player types a name, "ok" (or Return) stores it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class WChangeName : public engine::ComponentOf<WChangeName>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WChangeName";
    WChangeName() = default;
    WChangeName(const WChangeName&) = delete;
    WChangeName& operator=(const WChangeName&) = delete;

    engine::Handle<engine::InputField> inputText;
    engine::Handle<engine::Button> btnOk;
    std::string currentTypedName;
    // Set by the opener; called after a name was stored.
    std::function<void()> OnChangeNameHandler;

    void Awake() override;
    void Start() override;
    void OnTextChanged();
    void OnButtonClick(const std::string& btnName) override;
    // Stores the typed name, cleaned; a name with nothing printable in it is
    // not stored and the window stays open.
    void CompleteEnterName();
};
