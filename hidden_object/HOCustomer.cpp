/*
 * Runs a customer slot through a repeating cycle: SetUpCustomer takes the next wish and a
 * character, TweenIn slides the slot in, Update drains its patience, and TweenOut slides it out
 * and settles the counts. After that the slot either sets up its next customer at once or shows a
 * coin, in which case the next set-up waits until OnCoinTouch has shrunk the coin away. The static
 * totals are shared by all slots and, with the controller's customersLeft, feed the test for the
 * round's end. Tween completions hold a Handle and check it, because the slot may be gone when
 * they run.
 */
#include "hidden_object/HOCustomer.h"

#include <algorithm>

#include "content/generated/CharacterData.h"
#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hidden_object/HODialogue.h"
#include "hidden_object/HOObject.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HOUtilities.h"
#include "ui/TooltipManager.h"

using engine::GameObject;

namespace {
float SecondsPerHalfHeart(int character) {
    for (const auto& row : CharacterData::Instance().Rows)
        if (row.ID_ == character) return float(std::max(1, row.Patience_));
    return 10;
}
}  // namespace

HiddenObjectSceneController* HOCustomer::Controller() const { return HiddenObjectSceneController::Current(); }
HOSystem* HOCustomer::System() const { return HOSystem::Current(); }

void HOCustomer::Awake() {
    // The totals are static and outlive a scene, so they are zeroed here for a new round. As every
    // slot's Awake does this, it must happen before a customer comes in, or that customer's count
    // would be lost.
    totalActiveCustomers = 0;
    totalCoinsNotCollected = 0;
    totalSatisfaction = 0;
}

void HOCustomer::OnButtonClick(const std::string& name) {
    if (name == kCoinName) {
        // The idle time restarts for any tap on the coin, even one that OnCoinTouch then ignores
        // because the coin is still moving.
        if (HiddenObjectSceneController* c = Controller()) c->ResetIdleTime();
        OnCoinTouch();
    }
}

bool HOCustomer::CoinWaiting() const {
    const GameObject* c = coin.Get();
    // A coin that is still growing or shrinking is visible but does not count as waiting, which
    // matches the taps that OnCoinTouch accepts.
    return c && c->activeSelf() && !tweeningCoin;
}

engine::Vector2 HOCustomer::WishWorldPosition() const {
    const engine::Image* image = itemWantedImage.Get();
    const engine::RectTransform* rt = image ? image->gameObject()->rectTransform() : nullptr;
    if (!rt) return {-4.2f, 0};
    // A hundred canvas pixels make one world unit, so a centre at x = -402 becomes -4.02. The
    // fallback above is a point near the same left edge, for a slot without a picture.
    return rt->WorldRect().center() / 100.0f;
}

void HOCustomer::SlideTo(float x, float duration, float delay, std::function<void()> done) {
    engine::RectTransform* rt = gameObject()->rectTransform();
    // Only x is animated; y is read again at each step, so a change of height made during the
    // slide is kept.
    engine::Tweens::To<float>([rt] { return rt->anchoredPosition.x; },
                              [rt](float v) { rt->anchoredPosition = {v, rt->anchoredPosition.y}; }, x, duration)
        .SetDelay(delay)
        .SetTarget(gameObject())
        .OnComplete(std::move(done));
}

void HOCustomer::SetUpCustomer(bool autoTweenIn, std::optional<int> certainCustomer) {
    HiddenObjectSceneController* controller = Controller();
    HOSystem* system = System();
    if (!controller || !system) return;
    // Callers lower their own total first: TweenOut drops the active count and OnCoinTouch the
    // coin count before coming here. This slot therefore no longer counts itself as busy when the
    // end of the round is tested.
    const HOPlayRules::EndCheck check{controller->TimesUpNow(), controller->customersLeft,
                                      !system->listedItems.empty(), totalActiveCustomers, totalCoinsNotCollected};
    if (HOPlayRules::NoCustomerToSend(check)) {
        // Also when the names ran out while customers were still owed: a
        // round with nothing left to ask for must end.
        if (HOPlayRules::RoundOver(check)) {
            // The end comes a second later, so the controller is held by a handle and checked
            // again then.
            engine::Handle<HiddenObjectSceneController> hc = controller;
            engine::Tweens::DelayedCall(1, [hc] {
                if (auto* c = hc.Get()) c->LevelEnded();
            }, false).SetTarget(controller->gameObject());
        }
        return;
    }
    ++visit;
    avaIdx = controller->customersAvailable.Take(certainCustomer, false, engine::Random::Shared());
    // An index of 0 from the pool is replaced by 1, so the portrait, the patience lookup and the
    // later Return all use character 1.
    if (avaIdx == 0) avaIdx = 1;
    // A new object for each customer, so no worn hearts carry over from the previous one. Until
    // the first set-up it is empty, and Update does nothing.
    patience.emplace(SecondsPerHalfHeart(avaIdx));
    SetHearts();
    if (engine::Image* img = custImg.Get()) img->sprite = engine::Sprite("char_" + std::to_string(avaIdx));
    const PlayerData* record = SaveManager::playerData();
    money = HOCustomerPay::Money(record ? record->currentLevelPlayed : 0, HOGameplayManager::HOGameMode,
                                 HOGameplayManager::HOSearchMode, HORoundOptions::oneByOneMode, engine::Random::Shared());
    // Both amounts start equal; UpdateHeartAndMoney later passes them together to CatchUpHearts.
    relaxModeMoney = money;

    itemsWanted.clear();
    // front() needs a non-empty list, so this line depends on the NoCustomerToSend exit above.
    itemsWanted.push_back(system->listedItems.front());
    system->listedItems.erase(system->listedItems.begin());
    // With A, B and C listed, a single customer for everything gets all three, the list is emptied
    // and the total is 3. Otherwise this customer gets A with a total of 1, and B and C stay
    // listed for later customers.
    if (HORoundOptions::allItemsTo1Customer) {
        for (const std::string& n : system->listedItems) itemsWanted.push_back(n);
        system->listedItems.clear();
        totalItemsWanted = int(itemsWanted.size());
    } else {
        totalItemsWanted = 1;
    }
    // The slot's index is added to each request rather than replacing what is there, so slots that
    // want the same object are all recorded.
    for (const std::string& n : itemsWanted)
        if (HOObjectRequest* r = system->Request(n)) r->custIndex.push_back(custIdx);
    if (engine::Text* v = valueText.Get()) {
        v->gameObject()->SetActive(HORoundOptions::showCoins);
        v->SetText("$" + Utilities::AddCommas(money));
    }
    if (engine::Image* icon = valueIcon.Get()) icon->gameObject()->SetActive(HORoundOptions::showCoins);
    engine::Image* picture = itemWantedImage.Get();
    if (picture) {
        const HOObjectRequest* r = system->Request(itemsWanted.front());
        const HOObject* first = r && !r->items.empty() ? r->items.front().Get() : nullptr;
        picture->sprite = engine::Sprite(first ? first->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite.name
                                               : std::string());
        const HOImageFit fit = FitImageToCust(picture->sprite.PixelSize());
        auto* rt = picture->gameObject()->rectTransform();
        // The size is the sprite's own pixels times the fit, so 200 by 100 at a scale of 0.5
        // becomes 100 by 50.
        rt->sizeDelta = picture->sprite.PixelSize() * fit.scale;
        // Written in both cases because the picture is reused: without the 0, an upright wish
        // would keep the turn of the previous one.
        picture->transform()->localRotation = fit.rotated ? -90.0f : 0.0f;
        picture->color = HOGameplayManager::HOSearchMode == HOSearchMode::Silhouette ? engine::Color(0, 0, 0, 1)
                                                                                    : engine::Color::White();
    }
    // Silhouette mode wins over the text option, since its wish is the blackened picture. Exactly
    // one of picture and text is switched on.
    const bool text = HORoundOptions::useText && HOGameplayManager::HOSearchMode != HOSearchMode::Silhouette;
    if (picture) picture->gameObject()->SetActive(!text);
    if (engine::Text* t = itemWantedText.Get()) t->gameObject()->SetActive(text);
    if (text) UpdateWantedText();
    // Must be set before TweenIn, which ignores a slot that is not set up; clearing leaving lets
    // this customer be sent away in turn.
    alreadySetUp = true;
    leaving = false;
    if (autoTweenIn) TweenIn(0);
}

void HOCustomer::SetHearts() {
    for (auto& h : heartImages)
        if (engine::Image* img = h.Get()) {
            img->sprite = engine::Sprite("heart");
            img->gameObject()->SetActive(true);
        }
}

void HOCustomer::TweenIn(float delay) {
    // The guard keeps a second call from counting the same customer twice.
    if (active || !alreadySetUp) return;
    active = true;
    // Counted when the slide is requested, not on arrival, so the end-of-round test already sees a
    // customer who is still on the way.
    ++totalActiveCustomers;
    engine::Handle<HOCustomer> self = this;
    SlideTo(kInsideX, 0.8f, delay, [self] {
        HiddenObjectSceneController* c = self ? self->Controller() : nullptr;
        if (!c) return;
        if (TimerManager* t = c->timerManager.Get()) {
            // Undoes the pause that TweenOut sets when the last active customer leaves, so the
            // time runs again only once someone has arrived.
            t->timer.paused = false;
            if (HOGameplayManager::HOGameMode == HOGameMode::Express) t->timer.ResetTimer(1);
        }
        HODialogue::Raise("customer_in");
    });
}

void HOCustomer::TweenOut(engine::Handle<HOObject> itemToRemove, bool missed) {
    // A customer on the way out is not sent again (a time-up in the frame of
    // a find would count the slot twice).
    if (leaving || !alreadySetUp) return;
    leaving = true;
    HiddenObjectSceneController* controller = Controller();
    // The leaving customer is still in the total, which drops only after the slide, so 1 means
    // that nobody else is active. Express pauses for every departure.
    if (controller && (HOGameplayManager::HOGameMode == HOGameMode::Express || totalActiveCustomers == 1))
        controller->SetTimerPaused(true);
    // Stops Update from draining patience at once, so the satisfaction added after the slide is
    // that of the moment of leaving.
    active = false;
    alreadySetUp = false;
    if (HORoundOptions::allItemsTo1Customer && HORoundOptions::useText) UpdateWantedText();
    engine::Handle<HOCustomer> self = this;
    // The counts change only when the slide ends, 0.5 + 0.75 = 1.25 seconds after the call. Code
    // that reads the totals in between still sees this customer.
    SlideTo(kOutsideX, 0.75f, 0.5f, [self, itemToRemove, missed] {
        HOCustomer* me = self.Get();
        if (!me) return;
        HiddenObjectSceneController* c = me->Controller();
        HODialogue::Raise("customer_out");
        if (c) {
            // Served means that no wish is left and the customer was not missed; customersLeft
            // below drops in either case.
            if (me->itemsWanted.empty() && !missed) {
                ++c->customersServed;
                if (me->patience) totalSatisfaction += me->patience->Satisfaction();
            }
            --c->customersLeft;
            c->UpdateCustomersLeftText();
        }
        --totalActiveCustomers;
        me->leaving = false;
        // Given back before SetUpCustomer takes the next one, so the same character can be drawn
        // again.
        if (c) c->customersAvailable.Return(me->avaIdx);
        if (HOObject* o = itemToRemove.Get(); o && !HORoundOptions::debugMode) GameObject::Destroy(o->gameObject());
        if (HORoundOptions::showCoins && !missed) {
            ++totalCoinsNotCollected;
            me->tweeningCoin = true;
            // The count has just been raised, so the first uncollected coin picks sound 1, the
            // second 2 and the third 0.
            engine::SoundManager::Instance().PlaySoundFromGroup("coin_spawn", totalCoinsNotCollected % 3);
            GameObject* coinObject = me->coin.Get();
            if (!coinObject) return;
            coinObject->SetActive(true);
            engine::Transform* t = coinObject->transform();
            t->localScale = {0, 0, 1};
            engine::Tweens::To<engine::Vector3>([t] { return t->localScale; }, [t](engine::Vector3 v) { t->localScale = v; },
                                                engine::Vector3::One(), 0.5f)
                .SetEase(engine::Ease::OutBack)
                .SetTarget(coinObject)
                .OnComplete([self] {
                    HOCustomer* m = self.Get();
                    if (!m) return;
                    HODialogue::Raise("coin_spawned");
                    // Cleared before CheckToCollectCoins, because OnCoinTouch ignores a coin that
                    // is still marked as tweening.
                    m->tweeningCoin = false;
                    if (HiddenObjectSceneController* cc = m->Controller()) cc->CheckToCollectCoins();
                });
        } else {
            me->SetUpCustomer(true, std::nullopt);
        }
    });
}

void HOCustomer::ShowCoinsGot() {
    if (HORoundOptions::rewardChest) return;
    const HOCoinPay pay = HOChainBonus::Collect(money, HORoundOptions::rewardChest);
    std::string text = "+" + Utilities::AddCommas(pay.money) + Utilities::GetIcon("money");
    // The bonus line and the chain counter need a chain of at least 1; a coin outside a chain
    // shows its own money only.
    if (pay.chain >= 1) {
        text += "\n" + engine::Localization::Instance().Translate("chain_txt") + " \n+" + Utilities::AddCommas(pay.bonus) +
                Utilities::GetIcon("money");
        if (HOSystem* s = System()) ++s->chainBonusCount;
    }
    // The text rises from the coin while it is visible, otherwise from the slot itself.
    const GameObject* at = coin.Get() && coin->activeSelf() ? coin.Get() : gameObject();
    if (TooltipManager* t = TooltipManager::Instance())
        if (const auto* rt = at->rectTransform()) {
            const engine::Vector2 c = rt->WorldRect().center();
            // Turns centre-based coordinates with y upwards into top-left ones with y downwards on
            // a 1024 by 600 canvas: (-402, 100) becomes (110, 200).
            t->ShowGotSomethingText(text, {c.x + 512, 300 - c.y}, engine::Color(1, 0.92156863f, 0.015686275f, 1), 20, 2);
        }
    if (HiddenObjectSceneController* c = Controller()) c->AddRoundCoins(pay.Total());
}

void HOCustomer::OnCoinTouch() {
    GameObject* coinObject = coin.Get();
    // Together with tweeningCoin being set below, this makes a coin pay once: further taps during
    // the half-second shrink end here.
    if (tweeningCoin || !coinObject || !coinObject->activeSelf()) return;
    --totalCoinsNotCollected;
    // Called while the coin is still active, as ShowCoinsGot places its text on an active coin.
    ShowCoinsGot();
    tweeningCoin = true;
    engine::Transform* t = coinObject->transform();
    engine::Handle<HOCustomer> self = this;
    engine::Tweens::To<engine::Vector3>([t] { return t->localScale; }, [t](engine::Vector3 v) { t->localScale = v; },
                                        engine::Vector3{0, 0, 1}, 0.5f)
        .SetEase(engine::Ease::InBack)
        .SetTarget(coinObject)
        .OnComplete([self] {
            HOCustomer* m = self.Get();
            if (!m) return;
            HODialogue::Raise("coin_collected");
            m->tweeningCoin = false;
            if (GameObject* c = m->coin.Get()) c->SetActive(false);
            m->SetUpCustomer(true, std::nullopt);
        });
}

void HOCustomer::Update() {
    if (!active || !patience) return;
    HiddenObjectSceneController* c = Controller();
    const TimerManager* timer = c ? c->timerManager.Get() : nullptr;
    // A paused round timer stops patience too, so customers lose nothing during that pause.
    if (timer && timer->timer.paused) return;
    const PlayerData* record = SaveManager::playerData();
    const int lost = patience->Tick(engine::Time::deltaTime, record && record->relaxMode, money);
    // The heart images are touched only when Tick reports a loss; in other frames they already
    // show the right state.
    if (lost <= 0) return;
    for (int i = 0; i < 3; ++i)
        if (engine::Image* img = heartImages[i].Get()) {
            const HOHeartImage state = patience->hearts[i];
            img->gameObject()->SetActive(state != HOHeartImage::Hidden);
            img->sprite = engine::Sprite(state == HOHeartImage::Half ? "heart_half" : "heart");
        }
}

void HOCustomer::UpdateWantedText() {
    engine::Text* t = itemWantedText.Get();
    HOSystem* system = System();
    if (!t || !system) return;
    std::string text;
    // totalItemsWanted keeps the starting number while itemsWanted shrinks. With three wishes and
    // one left, Progress gets 3, 1 and the number of objects in the remaining request.
    if (totalItemsWanted > 1) {
        // The conditional makes a temporary copy in both cases, and the reference keeps it alive
        // to the end of the block.
        const std::string& last = itemsWanted.empty() ? std::string() : itemsWanted.front();
        const HOObjectRequest* r = last.empty() ? nullptr : system->Request(last);
        text = HOWishText::Progress(totalItemsWanted, int(itemsWanted.size()), r ? int(r->items.size()) : 0);
    } else if (!itemsWanted.empty()) {
        const std::string& name = itemsWanted.front();
        const HOObjectRequest* r = system->Request(name);
        const std::string key = HOUtilities::GetTranslatingKey(name, system->currentSceneName, system->currentScenePack);
        text = HOWishText::Single(engine::Localization::Instance().Translate(key), r ? int(r->items.size()) : 0);
    } else {
        return;
    }
    // Scrambled last, over the finished text, and with a new draw at each call, so an update may
    // change the order of the letters.
    if (HOGameplayManager::HOSearchMode == HOSearchMode::Anagram) text = HOWishText::Anagram(text, engine::Random::Shared());
    t->SetText(text);
}
