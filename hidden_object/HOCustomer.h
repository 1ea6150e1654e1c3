#pragma once
// One customer slot at the left edge of the round: a character with a wish,
// a pay and three hearts of patience; served, it leaves a coin to tap.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "hidden_object/rules/HOCustomerRules.h"

class HOObject;
class HOSystem;
class HiddenObjectSceneController;
namespace engine {
class Image;
class Text;
class GameObject;
}  // namespace engine

class HOCustomer : public engine::ComponentOf<HOCustomer>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "HOCustomer";
    static constexpr float kOutsideX = -630;  // canvas pixels: slots wait off screen
    // The coin's object (and click) name; the tutorial points at it by name.
    static constexpr const char* kCoinName = "Coin Img";
    // The wish text's box inside the 104 by 74 bubble: a rim of six pixels all round, so
    // long names shrink instead of touching the edge.
    static constexpr engine::Vector2 kWishTextBox{92, 60};
    static constexpr float kWishTextMinSize = 8;
    static constexpr float kInsideX = -402;

    engine::Handle<engine::Image> valueIcon;
    engine::Handle<engine::Text> valueText;
    engine::Handle<engine::Text> itemWantedText;
    engine::Handle<engine::Image> itemWantedImage;
    engine::Handle<engine::Image> heartImages[3];
    engine::Handle<engine::GameObject> coin;
    engine::Handle<engine::Image> custImg;

    std::vector<std::string> itemsWanted;
    bool active = false;
    bool leaving = false;  // between TweenOut and the end of the slide-out
    int custIdx = 0;
    int avaIdx = 0;
    int totalItemsWanted = 0;
    bool tweeningCoin = false;
    float money = 0;
    float relaxModeMoney = 0;
    bool alreadySetUp = false;
    // Counts the customers this slot has had, so a find can tell whether the
    // customer it was made for is still the one in the slot.
    int visit = 0;
    std::optional<HOCustomerPatience> patience;

    static inline int totalActiveCustomers = 0;
    static inline int totalCoinsNotCollected = 0;
    static inline float totalSatisfaction = 0;

    void Awake() override;
    void Update() override;
    void OnButtonClick(const std::string& name) override;

    void SetUpCustomer(bool autoTweenIn, std::optional<int> certainCustomer);
    void TweenIn(float delay);
    // Sends the customer away; a customer already leaving ignores it.
    void TweenOut(engine::Handle<HOObject> itemToRemove, bool missed);
    void ShowCoinsGot();
    void OnCoinTouch();
    void UpdateWantedText();
    bool CoinWaiting() const;
    // The wish picture in world units, where found objects fly.
    engine::Vector2 WishWorldPosition() const;

    // Extras no round uses yet (HOCustomerExtras.cpp).
    void ChangeSkeleton(int avaIdx);
    void UpdateHeartAndMoney();
    void SetHeartVisible(bool visible);
    void TweenSmiley();
    void UpdateHalfBakedPicture();
    void HideCompassArrow() {}
    void PlayDoneAnim(bool /*sad*/) {}

    HiddenObjectSceneController* Controller() const;
    HOSystem* System() const;

private:
    void SetHearts();
    void SlideTo(float x, float duration, float delay, std::function<void()> done);
};
