#pragma once
// The update-reward window: shows the reward the remote settings name for
// players who updated, and grants it when the window closes.
#include <string>
#include <vector>

#include "core/utilities/RegularData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class WUpdateReward : public engine::ComponentOf<WUpdateReward>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WUpdateReward";
    static constexpr const char* DefaultReward = "100 money";

    // The first reward row's item, with the children "Image" and "Count".
    engine::Handle<engine::GameObject> firstRewardItem;
    std::vector<RegularData> rewards;

    void Awake() override;
    void Start() override;
    void OnButtonClick(const std::string& buttonName) override;
    void OnWindowClosed();

private:
    bool granted = false;
};
