#pragma once
// The credits window: the version, the rights line and credits that scroll
// by on their own; a touch holds them. Its hidden button counts the first
// part of the cheat taps that the title scene finishes.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class WCredits : public engine::ComponentOf<WCredits>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WCredits";
    // Seconds the whole text takes to scroll by.
    static constexpr float ScrollSeconds = 10;
    static inline int cheatCount = 0;

    WCredits() = default;
    WCredits(const WCredits&) = delete;
    WCredits& operator=(const WCredits&) = delete;

    engine::Handle<engine::Text> versionText;
    engine::Handle<engine::Text> rightsText;
    engine::Handle<engine::ScrollRect> scrollRect;
    bool isTouching = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnButtonClick(const std::string& btnName) override;
    void OnCheatButtonClick();
};

// On the scroll area: tells the credits window while a finger rests on it.
class CreditsTouchSource : public engine::ComponentOf<CreditsTouchSource>,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "CreditsTouchSource";
    engine::Handle<WCredits> credits;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnDisable() override;
};
