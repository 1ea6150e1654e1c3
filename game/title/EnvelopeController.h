#pragma once
// The intro letter a new player opens before the first level.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class EnvelopeController : public engine::ComponentOf<EnvelopeController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "EnvelopeController";
    static constexpr float OpeningSeconds = 0.7f;

    EnvelopeController() = default;
    EnvelopeController(const EnvelopeController&) = delete;
    EnvelopeController& operator=(const EnvelopeController&) = delete;

    engine::Handle<engine::Canvas> letter;
    engine::Handle<engine::Text> letterText;
    engine::Handle<engine::Text> playButtonText;

    void PlayEnvelopeAnimation();
    // The opening's event: the letter comes out in front of the envelope.
    void OnEnvelopeOpen();
    // The letter's play button: replays the first tutorial event and starts
    // the first level, then closes the letter.
    void PlayCobweb();
    // Hides the letter and the envelope; the next opening starts over.
    void Close();
    // The letter's own buttons stop here rather than at the title.
    void OnButtonClick(const std::string& buttonName) override {
        if (buttonName == "letter_play") PlayCobweb();
    }
};
