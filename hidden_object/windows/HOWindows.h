/*
 * Declares three windows that are built by templates, which fill their public handles, and then
 * driven by messages and button names. The results window and the memorise window receive their
 * content through an "InitWithData" message and start moving on "OnWindowOpened"; the pause window
 * sets itself up in Start and undoes its effects when it closes. Gift progress is static and
 * outlives a results window, while the other state belongs to one window instance.
 */
#pragma once
// The windows of hidden-object play: the results "HO/WLevelComplete", the
// memorise list "HO/WMemorize" and the pause window "AllScene/WPauseGame",
// which the match-three scene opens too.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hidden_object/rules/HOLevelEnd.h"
#include "hidden_object/rules/HOPlayRules.h"

// These types appear below just as handle targets, so their full headers are left to the sources
// that use them.
class LevelCompleteTextAnim;
namespace engine {
class Text;
class Slider;
class Image;
}  // namespace engine

namespace Windows::HO {

class WLevelComplete : public engine::ComponentOf<WLevelComplete>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WLevelComplete";
    // Finished rounds needed for each gift, compared with LevelCount. Keep them ascending:
    // CheckShowClaimWindow takes the first match, and the template places the icons on a scale
    // that ends at 50.
    static constexpr std::array<int, 4> giftPos{5, 10, 25, 50};
    // Rewards by gift index, parallel to giftPos: index 2 gives "1 binoculars" at 25 rounds.
    static inline const std::array<std::vector<std::string>, 4> giftItem{
        std::vector<std::string>{"200 money"}, std::vector<std::string>{"1 magnifier"},
        std::vector<std::string>{"1 binoculars"}, std::vector<std::string>{"1 magnet"}};
    // Rounds counted towards the gift bar. InitWithData adds one per results window and
    // ResetProgressBonus returns it to zero.
    static inline int LevelCount = 0;
    // Set by GiftClaimed; a claimed gift is skipped by later claim checks and drawn as a check
    // mark.
    static inline std::array<bool, 4> progressGiftClaimed{};

    engine::Handle<engine::Text> titleText, customerServedText, coinsEarnedText, tipsText;
    engine::Handle<engine::GameObject> NextLevelButton, decorDot;
    engine::Handle<engine::Image> giftFill;
    std::array<engine::Handle<engine::Image>, 4> giftIcons;
    std::array<engine::Handle<engine::GameObject>, 4> giftButtonList;
    engine::Handle<LevelCompleteTextAnim> tally;
    WLevelCompleteData data;
    // The payout worked out from data.moneyGot by HOPlayRules::TotalReward, used for the grant and
    // for the coins line alike.
    double totalReward = 0;

    WLevelComplete() = default;
    WLevelComplete(const WLevelComplete&) = delete;
    WLevelComplete& operator=(const WLevelComplete&) = delete;

    static void ResetProgressBonus();
    // The claim window's report: gift `index` is claimed; an open results
    // window shows its check mark.
    static void GiftClaimed(int index);
    void Awake() override;
    void OnDestroy() override;
    void InitWithData(const WLevelCompleteData& record);
    void OnWindowOpened();
    void CheckShowClaimWindow();
    void UpdateProgressBar();
    void OnGiftButtonClick(int index);
    void OnButtonClick(const std::string& name) override;
    // Latched by CheckShowClaimWindow so that one results window opens at most one claim window.
    bool claimWindowShown = false;
};

class WMemorize : public engine::ComponentOf<WMemorize>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WMemorize";
    engine::Handle<engine::GameObject> containerTf;
    engine::Handle<engine::Text> memorizeTimerText;
    // Seconds left. The starting value is replaced by five seconds per listed object when the
    // window opens, and the countdown runs on to -1 so that zero stays visible for a moment.
    float memorizeTimer = 100;
    // False until "OnWindowOpened", so no memorising time is lost while the window is still
    // opening.
    bool counting = false;

    WMemorize() = default;
    WMemorize(const WMemorize&) = delete;
    WMemorize& operator=(const WMemorize&) = delete;

    void Awake() override;
    void Update() override;
    void InitWithData(const std::vector<std::string>& names);
    void OnButtonClick(const std::string& name) override;

private:
    void WriteTimer(int seconds);
    // Set by whichever comes first, the start button or the end of the countdown, so the close
    // request is made once.
    bool closing = false;
    // Seconds until the text is next rewritten; zero makes the first counted frame write it.
    float refresh = 0;
};

class WPauseGame : public engine::ComponentOf<WPauseGame>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WPauseGame";
    engine::Handle<engine::GameObject> musicIcon, soundIcon, relaxIcon, decorButton;
    engine::Handle<engine::Text> tipsText;

    WPauseGame() = default;
    WPauseGame(const WPauseGame&) = delete;
    WPauseGame& operator=(const WPauseGame&) = delete;

    void Awake() override;
    void Start() override;
    void OnButtonClick(const std::string& name) override;

private:
    // Remembers the dialogue and the saving permission in force before a pause in the first round,
    // for LeaveTutorial to put back.
    HOPauseTutorialGuard tutorial;
    // Pass true when the player leaves for another scene and false when the window just closes.
    void LeaveTutorial(bool leavingRound);
};

}  // namespace Windows::HO

void RegisterHOWindowTemplates();
