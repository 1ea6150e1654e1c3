#pragma once
// The texts of the bonus-claim window, without any drawing.
#include <functional>
#include <string>
#include <vector>

// The translated description with every run of digits replaced by the
// levels the gift needs.
std::string ClaimBonusDescription(const std::string& translated, int levelReq);

// The gift texts joined by " + ": each run of letters becomes the icon of
// that name and each run of digits the grouped number ("200 money" ->
// "200 " + icon "money").
std::string ClaimBonusRewardText(const std::vector<std::string>& gifts,
                                 const std::function<std::string(const std::string& name)>& icon,
                                 const std::function<std::string(int number)>& addCommas);
