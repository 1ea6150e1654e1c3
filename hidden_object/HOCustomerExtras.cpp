// The customer extras: a portrait swap, the catch-up after relaxed play,
// hiding the hearts, the smiley and the half-shown wish.
#include "hidden_object/rules/HOCustomerExtras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/start/Core.h"
#include "hidden_object/HOCustomer.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;

namespace {
// The name also serves as a marker: UpdateHalfBakedPicture recognises an already masked picture by
// its parent having this name.
constexpr const char* kHalfMaskName = "Half Baked Mask";
}

void HOCustomer::ChangeSkeleton(int newAvaIdx) {
    const std::string path = "AllScene/CharacterIcons/dp_" + std::to_string(newAvaIdx);
    engine::Image* old = custImg.Get();
    if (!engine::Resources::HasTemplate(path)) {
        // No portrait template in this build: the slot's own portrait shows the character.
        if (old) old->sprite = engine::Sprite("char_" + std::to_string(newAvaIdx));
        return;
    }
    // The new portrait becomes a child of the slot, so it slides in and out with it.
    GameObject* portrait = engine::Resources::Instantiate(path, gameObject());
    if (old) {
        // The position has to be copied before the old portrait is destroyed in the line after.
        if (engine::RectTransform* from = old->gameObject()->rectTransform())
            if (engine::RectTransform* to = portrait->rectTransform()) to->anchoredPosition = from->anchoredPosition;
        GameObject::Destroy(old->gameObject());
    }
    // From here on custImg means the new portrait, so the next SetUpCustomer changes the sprite on
    // this one.
    custImg = portrait->GetComponent<engine::Image>();
    avaIdx = newAvaIdx;
}

void HOCustomer::UpdateHeartAndMoney() {
    // Patience is empty until the slot has had its first customer, and there is nothing to catch
    // up before that.
    if (!patience) return;
    HOCustomerExtras::CatchUpHearts(*patience, money, relaxModeMoney);
}

void HOCustomer::SetHeartVisible(bool visible) {
    for (auto& h : heartImages)
        if (engine::Image* img = h.Get()) img->gameObject()->SetActive(visible);
}

void HOCustomer::TweenSmiley() {
    engine::Sprite sprite("ho_smiley");
    // The atlas icon is preferred; without Core or without that entry, the sprite named above is
    // used.
    if (Core* core = Singleton<Core>::Instance())
        if (auto it = core->iconsAtlas.find("smiley"); it != core->iconsAtlas.end()) sprite = it->second;
    GameObject* smiley = DialogKit::UiObject("Smiley", gameObject(), {40, 40}, HOCustomerExtras::kSmileyStart);
    // The smiley lies over the slot for a moment and must not catch taps meant for what is beneath
    // it.
    smiley->AddComponent<engine::Image>(sprite)->raycastTarget = false;
    engine::RectTransform* rt = smiley->rectTransform();
    const engine::Handle<GameObject> handle = smiley;
    engine::Tweens::To<float>([rt] { return rt->anchoredPosition.y; },
                              [rt](float y) { rt->anchoredPosition = {rt->anchoredPosition.x, y}; },
                              HOCustomerExtras::kSmileyEndY, HOCustomerExtras::kSmileySeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetTarget(smiley)
        .OnComplete([handle] {
            if (GameObject* g = handle.Get()) GameObject::Destroy(g);
        });
}

void HOCustomer::UpdateHalfBakedPicture() {
    engine::Image* wish = itemWantedImage.Get();
    if (!wish) return;
    GameObject* picture = wish->gameObject();
    engine::RectTransform* prt = picture->rectTransform();
    GameObject* holder = picture->parent();
    if (!prt || !holder) return;
    // The half is drawn at random on each call, so a repeated call may show the other one.
    const HOCustomerExtras::HalfMask m = HOCustomerExtras::MaskFor(
        HOCustomerExtras::PickHalf(engine::Random::Shared()), prt->sizeDelta);
    GameObject* mask = holder;
    engine::Vector2 centre = prt->anchoredPosition;
    // The picture's position is now relative to the mask, so adding the two gives back its
    // original centre. With the mask at (10, 35) and the picture at (0, -15), that is (10, 20),
    // and repeated calls do not drift.
    if (holder->name == kHalfMaskName) {
        // Shown by half again: the mask stays, only the half changes.
        centre = holder->rectTransform()->anchoredPosition + prt->anchoredPosition;
    } else {
        mask = DialogKit::UiObject(kHalfMaskName, holder, m.size, centre + m.offset);
        mask->AddComponent<engine::RectMask2D>();
        // A fixed place among the holder's children keeps the drawing order, as a new child would
        // otherwise be drawn last, over its siblings.
        mask->transform()->SetSiblingIndex(3);
        picture->SetParent(mask, false);
    }
    engine::RectTransform* mrt = mask->rectTransform();
    mrt->sizeDelta = m.size;
    mrt->anchoredPosition = centre + m.offset;
    // The picture moves against the mask's offset, so it stays where it was and only the visible
    // part changes. For a centre of (10, 20) and an offset of (0, 15), the mask goes to (10, 35)
    // and the picture to (0, -15) inside it.
    prt->anchoredPosition = m.offset * -1.0f;
}
