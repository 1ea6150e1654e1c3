#pragma once
// The skip window "AllScene/WSkipMiniGame": the first SKIP_LIMIT skips are
// free, later ones cost SKIP_COST gems. Yes counts the level as finished and
// starts the next one; the game stands still while the window is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}

class WSkipMiniGame : public engine::ComponentOf<WSkipMiniGame>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WSkipMiniGame";

    WSkipMiniGame() = default;
    WSkipMiniGame(const WSkipMiniGame&) = delete;
    WSkipMiniGame& operator=(const WSkipMiniGame&) = delete;

    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Button> yesButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& name) override;

    // The texts for U skips used and G gems held.
    static std::string Description(int skipsUsed);
    static std::string YesCaption(int skipsUsed);
    static bool CanPay(int skipsUsed, int gems);

private:
    void Skip();
    void RestoreTime();
    // Yes acts once: a second tap before the scene changes must not skip
    // and charge again.
    bool skipped = false;
    bool pausedTime = false;
};
