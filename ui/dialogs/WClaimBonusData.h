#pragma once
// What the bonus-claim window ("AllScene/WClaimBonus") is opened with: one
// level-progress gift of the results window.
#include <string>
#include <vector>

struct WClaimBonusData {
    int index = 0;                      // the gift's position (0 to 3)
    int levelReq = 0;                   // levels the gift needs
    std::vector<std::string> giftList;  // its reward texts
};
