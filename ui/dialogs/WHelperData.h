#pragma once
// What the helper-offer window ("AllScene/WHelper") is opened with.
#include <functional>
#include <string>

struct WHelperData {
    int amuletID = 0;        // an AmuletID: the hint tool offered (Magnifier 0)
    std::string spriteName;  // the offer's picture; empty hides it
    std::string description;  // shown as it stands (the caller translates)
    std::function<void()> acceptedAction;  // after the window has closed
    std::function<void()> declinedAction;  // when it closes without acceptance
};
