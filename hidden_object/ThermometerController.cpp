/*
 * Runs a draggable gauge that is coloured by a heat worked out from its own box and the boxes of
 * wanted objects not yet found. Create makes it inactive under the customers container and links
 * it to the controller and the system. Each activation starts a new countdown through OnEnable,
 * and Update hides the gauge when that runs out. The reading is separate from the countdown:
 * UpdateThermometer refreshes it, and Drag calls that after every move.
 */
#include "hidden_object/ThermometerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HOObject.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr Vector2 kSize{48, 120};

// The box is a centre plus half sizes: a 4 by 2 rect centred on (1, 3) becomes centre (1, 3, 0)
// with halves (2, 1, 0.5). The fixed depth puts every object's box around z = 0, where the gauge's
// centre is placed too.
AxisBox BoxOf(const engine::Rect& r) {
    const Vector2 c = r.center(), e = r.size() * 0.5f;
    return {{c.x, c.y, 0}, {e.x, e.y, 0.5f}};
}
}  // namespace

void ThermometerController::OnEnable() {
    img = gameObject()->GetComponent<engine::Image>();
    const Vector2 size = gameObject()->rectTransform() ? gameObject()->rectTransform()->sizeDelta : kSize;
    thermometerSize = {size.x, size.y, 1};
    SetTimer(HOThermometer::kLifeSeconds);
}

// Starts over even when a countdown is running; the part of a tick already gathered is dropped.
void ThermometerController::SetTimer(float timeSpan) {
    timer = HOThermometer::Timer(timeSpan);
    sinceTick = 0;
    timing = true;
    if (engine::Image* t = timeImg.Get()) t->fillAmount = timer.Fill();
}

void ThermometerController::Update() {
    if (!timing) return;
    // Game time: the thermometer waits while the round is paused.
    sinceTick += engine::Time::deltaTime;
    // A long frame can cover several ticks, so they are run one by one. Testing timing as well
    // ends the loop once the last tick has switched the gauge off, even if time is left over.
    while (timing && sinceTick >= HOThermometer::kTickSeconds) {
        sinceTick -= HOThermometer::kTickSeconds;
        const float fill = timer.Tick();
        if (engine::Image* t = timeImg.Get()) t->fillAmount = fill;
        if (!timer.Done()) continue;
        timing = false;
        if (HOSystem* s = hoSystem.Get()) s->thermometerActivated = false;
        if (engine::Image* t = timeImg.Get()) t->fillAmount = 1;
        // Hiding the object is what lets the next activation run OnEnable again and get its full
        // time.
        gameObject()->SetActive(false);
    }
}

void ThermometerController::UpdateThermometer() {
    const HOSystem* system = hoSystem.Get();
    const HiddenObjectSceneController* controller = hoSceneController.Get();
    const engine::RectTransform* rt = gameObject()->rectTransform();
    if (!system || !controller || !rt) return;
    // A hundred canvas units make one world unit, the scale of the sprite bounds used below: a
    // centre at (250, -80) becomes (2.5, -0.8).
    const engine::Vector2 p = rt->WorldRect().center() / 100.0f;
    const AxisBox gauge = HOThermometer::GaugeBox({p.x, p.y, 0}, thermometerSize);
    std::vector<AxisBox> wanted;
    // The smaller count keeps the index inside the customers list when fewer slots are filled in.
    const int slots = std::min<int>(HOSystem::customerCount, int(controller->customers.size()));
    for (int i = 0; i < slots; ++i) {
        const HOCustomer* c = controller->customers[i].Get();
        if (!c) continue;
        for (const std::string& name : c->itemsWanted) {
            const HOObjectRequest* r = system->Request(name);
            // A name counts only while its request still lists a customer.
            if (!r || r->custIndex.empty()) continue;
            for (const auto& h : r->items) {
                const HOObject* o = h.Get();
                // Found objects and those hidden in the scene give no heat.
                if (!o || o->found || !o->gameObject()->activeInHierarchy()) continue;
                if (const engine::SpriteRenderer* sr = o->spriteRenderer.Get()) wanted.push_back(BoxOf(sr->Bounds()));
            }
        }
    }
    // Also runs with an empty list, so the colours are updated when nothing wanted is left.
    const float heat = HOThermometer::Heat(gauge, wanted);
    if (engine::Graphic* g = colorEffect.Get()) g->color = HOThermometer::Tint(heat);
    if (engine::Image* f = freezeImg.Get()) f->color = HOThermometer::FrostColour(heat);
}

// Moves the gauge by as much as HOThermometer::Drag allows and returns the field's share of the
// drag. Without a rect the gauge can't move, so the whole world delta goes back to the caller.
Vector2 ThermometerController::Drag(Vector2 canvasDelta, Vector2 worldDelta) {
    engine::RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return worldDelta;
    const HOThermometer::DragResult r = HOThermometer::Drag(rt->anchoredPosition, rt->sizeDelta, canvasDelta, worldDelta);
    rt->anchoredPosition = r.anchored;
    UpdateThermometer();
    return r.fieldDelta;
}

// Returns null when the container, the template or its component is missing, so callers must check
// the result.
ThermometerController* ThermometerController::Create(HiddenObjectSceneController& controller, HOSystem& system) {
    GameObject* container = controller.customersContainer.Get();
    if (!container || !engine::Resources::HasTemplate(kTemplate)) return nullptr;
    GameObject* root = engine::Resources::Instantiate(kTemplate, container);
    root->transform()->SetAsFirstSibling();
    auto* t = root->GetComponent<ThermometerController>();
    if (!t) return nullptr;
    // The template's root is inactive, so both links are set before the first activation starts
    // the countdown.
    t->hoSceneController = &controller;
    t->hoSystem = &system;
    return t;
}

void ThermometerController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](GameObject* parent) {
        GameObject* root = DialogKit::UiObject("Thermometer", parent, kSize, {0, -80});
        // Hidden from the start: OnEnable starts its fifteen seconds.
        root->SetActive(false);
        auto* body = root->AddComponent<engine::Image>(engine::Sprite("ho_thermometer"));
        body->raycastTarget = false;
        GameObject* frost = DialogKit::UiObject("Frost", root, kSize, {0, 0});
        auto* frostImg = frost->AddComponent<engine::Image>(engine::Sprite("ho_thermometer_frost"));
        frostImg->raycastTarget = false;
        // The bar's centre lies 8 below the body's lower edge: -120 / 2 - 8 = -68. Being 8 high,
        // it leaves a gap of 4.
        GameObject* time = DialogKit::UiObject("Time", root, {kSize.x, 8}, {0, -kSize.y / 2 - 8});
        auto* timeImg = time->AddComponent<engine::Image>(engine::Sprite("ho_thermometer_time"));
        timeImg->type = engine::Image::Type::Filled;
        timeImg->raycastTarget = false;
        auto* t = root->AddComponent<ThermometerController>();
        t->freezeImg = frostImg;
        // The heat tint goes onto the body image itself, while the frost is a separate image on
        // top with its own colour.
        t->colorEffect = body;
        t->timeImg = timeImg;
        t->img = body;
        return root;
    });
}
