#pragma once
// The language window: one flag per language, a glow on the chosen one, and
// "select" to switch the game's texts.
#include <string>
#include <vector>

#include "core/LanguagesID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class WChangeLanguage : public engine::ComponentOf<WChangeLanguage>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WChangeLanguage";
    WChangeLanguage() = default;
    WChangeLanguage(const WChangeLanguage&) = delete;
    WChangeLanguage& operator=(const WChangeLanguage&) = delete;

    // Entry i is the flag button of the language with value i.
    std::vector<engine::Handle<engine::GameObject>> flagTransforms;
    engine::Handle<engine::GameObject> flagGlow;
    LanguagesID selectedLanguage = LanguagesID::EN;

    void Awake() override;
    void Start() override;
    void OnFlagSelected(int index);
    void OnButtonClicked(const std::string& name);
    void OnButtonClick(const std::string& buttonName) override { OnButtonClicked(buttonName); }
};
