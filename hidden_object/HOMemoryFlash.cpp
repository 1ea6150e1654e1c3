// The MemoryFlash start screen and its blink. The round opens on a picture
// of eight objects; the time starts with a tap on the start text, and every
// wanted object then appears in the scene during a short blink, one after
// another, while the customer's wish stays hidden: the player spots what
// appeared.
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HORoundLevel.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;

namespace {
const engine::Color kStartTextColor(0.02f, 0.5f, 0.58f, 1);
// Length of one direction; a full blink fades in and out again, 0.8 seconds in all.
constexpr float kFlashSeconds = 0.4f;

std::string Tr(std::string_view key) { return engine::Localization::Instance().Translate(key); }

HOCustomer* FirstCustomer(const HiddenObjectSceneController* c) {
    // This mode works with the first slot only; an empty list gives null, which the callers check.
    return c && !c->customers.empty() ? c->customers[0].Get() : nullptr;
}
}  // namespace

void HOSystem::SetUpMemoryFlash() {
    HiddenObjectSceneController* controller = hoSceneController.Get();
    if (!controller) return;
    if (GameObject* container = controller->customersContainer.Get()) {
        GameObject* overlay = DialogKit::UiObject("Memory Flash White Img", container, {1024, 600});
        auto* image = overlay->AddComponent<engine::Image>();
        // Black and fully transparent at first, so the blink in FlashScene darkens the scene in
        // spite of the object's name.
        image->color = engine::Color(0, 0, 0, 0);
        // The overlay covers the whole 1024 by 600 frame and would otherwise catch every tap on
        // the objects below, even while invisible.
        image->raycastTarget = false;
        memoryFlashWhiteImg = image;
    }
    if (GameObject* canvas = controller->uiCanvas.Get()) {
        // Just under the customer's card, in the customer column.
        GameObject* start = DialogKit::UiObject("Start Text", canvas, {150, 90}, {-407, 100});
        auto* back = start->AddComponent<engine::Image>(engine::Sprite("ho_bubble"));
        back->type = engine::Image::Type::Sliced;
        // The words keep clear of the panel's rim.
        GameObject* words = DialogKit::UiObject("Words", start, {134, 76});
        engine::Text* label = DialogKit::Label(words, "Text", 18, kStartTextColor);
        label->autoSize = true;
        label->minSize = 12;
        label->maxSize = 18;
        DialogKit::SetFixedText(label, Tr("memory_flash_start_info"));
        // The text breathes until it is tapped.
        engine::Handle<engine::Text> hl = label;
        // Swings between full and half opacity without end. StartTapped stops it through its
        // target, the start object, and the handle covers a text that has already gone.
        engine::Tweens::To<float>([hl] { return hl ? hl->color.a : 0.f; }, [hl](float a) { if (hl) hl->color.a = a; },
                                  0.5f, 1)
            .SetEase(engine::Ease::InExpo)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(start);
        engine::Handle<HOSystem> self = this;
        start->AddComponent<engine::Button>()->onClick.Subscribe([self] {
            if (HOSystem* s = self.Get()) s->StartTapped();
        });
        memoryFlashStartTextGO = start;
    }
    controller->holdCustomers = true;
}

void HOSystem::MemoryFlashCustomerIn() {
    // The customer comes in at once, but what it wants stays a secret.
    HOCustomer* first = FirstCustomer(hoSceneController.Get());
    if (!first) return;
    // SetUpCustomer switches on either the text or the picture, so both are hidden here, and this
    // must run after the set-up. TweenIn also ignores a slot that has not been set up.
    if (engine::Text* t = first->itemWantedText.Get()) t->gameObject()->SetActive(false);
    if (engine::Image* i = first->itemWantedImage.Get()) i->gameObject()->SetActive(false);
    first->TweenIn(0);
}

void HOSystem::StartTapped() {
    HiddenObjectSceneController* controller = hoSceneController.Get();
    GameObject* start = memoryFlashStartTextGO.Get();
    if (!controller || !start) return;
    // Once only: the button goes with the first tap.
    if (auto* button = start->GetComponent<engine::Button>()) {
        // A second tap would start the timer afresh and blink again.
        if (!button->enabled()) return;
        button->SetEnabled(false);
    }
    engine::Handle<HiddenObjectSceneController> hc = controller;
    if (TimerManager* t = controller->timerManager.Get())
        t->timer.Init(HORoundLevel::LevelTime(), [hc] {
            if (HiddenObjectSceneController* c = hc.Get()) c->TimesUp();
        }, 1);
    // The endless fade must stop first, or it would overwrite the full opacity set below.
    engine::Tweens::KillTarget(start);
    if (engine::Text* label = start->GetComponentInChildren<engine::Text>()) {
        label->color.a = 1;
        DialogKit::SetFixedText(label, Tr("memoryflash_item_added"));
    }
    if (HOCustomer* first = FirstCustomer(controller)) {
        // As a child of the customer the panel slides with the slot. The position is then relative
        // to it, 95 pixels below, and is set after the move because the old one was relative to
        // the canvas.
        start->SetParent(first->gameObject(), false);
        start->rectTransform()->anchoredPosition = {0, -95};
    }
    FlashScene();
}

void HOSystem::FlashScene() {
    HiddenObjectSceneController* controller = hoSceneController.Get();
    if (controller) controller->ResetIdleTime();
    HOCustomer* first = FirstCustomer(controller);
    engine::Image* overlay = memoryFlashWhiteImg.Get();
    // Without a customer, a wish or an overlay there is no blink, and so no object is switched on.
    if (!first || first->itemsWanted.empty() || !overlay) return;
    engine::Handle<engine::Image> ho = overlay;
    engine::Handle<HOSystem> self = this;
    engine::Handle<HOCustomer> hc = first;
    // Builds one fade to the given opacity and returns the tween, so that the first fade can carry
    // a completion step and the second can go without.
    auto alpha = [ho](float target) {
        return &engine::Tweens::To<float>([ho] { return ho ? ho->color.a : 0.f; },
                                          [ho](float a) { if (ho) ho->color.a = a; }, target, kFlashSeconds)
                    .SetTarget(ho->gameObject());
    };
    // The object appears while the overlay is fully opaque, so the player sees the change only as
    // the scene returns.
    alpha(1)->OnComplete([self, hc, alpha] {
        HOSystem* s = self.Get();
        HOCustomer* c = hc.Get();
        // Checked again because 0.4 seconds have passed since the tap or call, and the slot or its
        // wishes may have changed meanwhile.
        if (s && c && !c->itemsWanted.empty())
            if (HOObjectRequest* r = s->Request(c->itemsWanted.front()))
                for (const auto& h : r->items)
                    if (HOObject* o = h.Get()) {
                        o->gameObject()->SetActive(true);
                        // One object per blink: handles whose object is gone are skipped, and the
                        // loop stops at the first live one.
                        break;
                    }
        // Outside the conditions above, so the scene brightens again even when there was nothing
        // to show.
        alpha(0);
    });
}
