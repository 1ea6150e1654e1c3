/*
 * Runs the playing field of a hidden-object round: it picks and loads the item list, turns the
 * built description into game objects, and converts touches into pans, zooms, finds or wrong
 * clicks. A find passes through ClickedItem, ClickedItemAction and ClickedItemComplete, chained by
 * tween callbacks, so the later steps look the object up again through a handle. Hints and
 * automatic clicks enter the same chain with the click position (0, 0), which stands for "no real
 * tap". The requests in hoItems tie an item name to its objects and to the customer slots that
 * want it.
 */
#include "hidden_object/HOSystem.h"

#include <algorithm>
#include <cmath>

#include "core/DialogueID.h"
#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/AchievementsManager.h"
#include "economy/AmuletsManager.h"
#include "economy/LevelingManager.h"
#include "economy/DialogueManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "flow/scene/LoadingController.h"
#include "flow/scene/ProblemReport.h"
#include "flow/start/Core.h"
#include "flow/start/GameLayers.h"
#include "flow/start/Settings.h"
#include "hidden_object/HOArt.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HODialogue.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "hidden_object/rules/HODevCheats.h"
#include "hidden_object/rules/HOFlightPath.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HOItemSizes.h"
#include "hidden_object/rules/HOListing.h"
#include "hidden_object/rules/HOPlayRules.h"
#include "hidden_object/rules/HOUtilities.h"
#include "hidden_object/rules/MoneyWorth.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/InfoDialogs.h"

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;

namespace {
engine::Handle<HOSystem> current;

HiddenObjectSceneController* ControllerOf(const HOSystem& s) { return s.hoSceneController.Get(); }

void FloatText(const std::string& text, Vector2 world, engine::Color color, float size = 24) {
    if (TooltipManager* t = TooltipManager::Instance())
        t->ShowGotSomethingText(text, HOSystem::WorldToScreen(world), color, size, 2);
}

std::string Tr(std::string_view key) { return engine::Localization::Instance().Translate(key); }
}  // namespace

HOSystem* HOSystem::Current() { return current.Get(); }

// Screen pixel (512, 300) is the world origin, 100 pixels make one unit and y is flipped: screen
// (612, 200) becomes world (1, 1). WorldToScreen is the exact inverse, so the constants in both
// must change together.
Vector2 HOSystem::ScreenToWorld(Vector2 s) { return {(s.x - 512) / 100.0f, (300 - s.y) / 100.0f}; }
Vector2 HOSystem::WorldToScreen(Vector2 w) { return {w.x * 100 + 512, 300 - w.y * 100}; }

const HOObjectRequest* HOSystem::Request(std::string_view name) const {
    // A find, not operator[], so that asking for an unknown name gives null and does not create an
    // empty request.
    auto it = hoItems.find(name);
    return it == hoItems.end() ? nullptr : &it->second;
}
HOObjectRequest* HOSystem::Request(std::string_view name) {
    auto it = hoItems.find(name);
    return it == hoItems.end() ? nullptr : &it->second;
}

void HOSystem::Awake() {
    current = this;
    gameObject()->tag = "HOSystem";
    const PlayerData* record = SaveManager::playerData();
    const int level = record ? record->currentLevelPlayed : 0;
    currentSceneName = "HO1";
    if (LevelingManager::levelMode == LevelingManager::LevelMode::Story) {
        const std::string scene = LevelingManager::GetGameScene();
        // Level 0, which also stands for a missing save record, leaves the scene index as it was.
        // So does a scene name from which no index can be read.
        if (level != 0)
            if (std::optional<int> n = HOListing::SceneIndexFromName(scene)) HOGameplayManager::HOSceneIdx = *n;
        if (!scene.empty()) currentSceneName = scene;
    } else {
        // A round outside the level sequence (a developer's test start).
        debugMode = true;
        const std::string scene = LevelingManager::GetGameScene();
        if (!scene.empty()) currentSceneName = scene;
    }
    // The problem report names the round that is being played now.
    engine::Handle<HOSystem> self = this;
    // The facts are gathered when the report asks for them, not now, so the played count and mode
    // are the ones of that moment. The handle lets the hook answer with nothing once the field is
    // gone.
    ProblemReport::hiddenObjectFacts = [self]() -> std::optional<HiddenObjectReportFacts> {
        const HOSystem* s = self.Get();
        if (!s) return std::nullopt;
        const PlayerData* r = SaveManager::playerData();
        return HiddenObjectReportFacts{r ? r->HOPlayedCount : 0, s->currentSceneName,
                                       HOGameModeName(HOGameplayManager::HOGameMode)};
    };
}

void HOSystem::OnDestroy() {
    // Only the current field clears the hook. A field destroyed after its successor has run Awake
    // would otherwise wipe the successor's facts.
    if (current.Get() == this) ProblemReport::hiddenObjectFacts = nullptr;
}

// A new snapshot of the round's options for the pay rules. It is taken once at the find and again
// when the object reaches its customer, so an option changed in between affects only the second
// payment decision.
HOFindContext HOSystem::FindContext() const {
    HOFindContext c;
    c.mode = HOGameplayManager::HOGameMode;
    c.oneByOneMode = oneByOneMode;
    c.rewardChest = rewardChest;
    c.tweenItemToCustomer = tweenItemToCustomer;
    c.extrasMode = HOGameplayManager::extrasMode;
    c.moneyModifier = HOUtilities::GetMoneyModifier(0);
    return c;
}

void HOSystem::Start() {
    PlayerData* record = SaveManager::playerData();
    const int level = record ? record->currentLevelPlayed : 0;
    // The order of the set-up counts: options are reset and set before they are read, the list is
    // loaded before sprites are defined and the scene is built, and the objects exist before the
    // controller hears ItemsReady and StartRound.
    ResetOptions();
    SetOptionsByMode(HOGameplayManager::HOGameMode, HOGameplayManager::HOSearchMode,
                     HORoundContext{LevelingManager::levelMode == LevelingManager::LevelMode::Story, level});
    quillmothLogoFound = coinScatteredFound = 0;
    totalListedItems = 0;
    listedCount = HOUtilities::GetTotalItems(level);
    // Item hunts and level 0 ask for a single item. Debug mode, which Awake turns on for rounds
    // outside the story, keeps the level's own total.
    if (!debugMode && (HOGameplayManager::HOGameMode == HOGameMode::ItemHunt || level == 0)) listedCount = 1;
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->customersLeft = allItemsTo1Customer ? 1 : listedCount;

    // Without a save record the pack is picked against this list instead. Being static, it keeps
    // its contents from one round to the next while the program runs, but it is no part of the
    // save.
    static RecordList<bool> noToggle;
    RecordList<bool>& toggle = record ? record->lastSetUsed : noToggle;
    currentScenePack = HOListing::PickPack(level, currentSceneName, HOGameplayManager::HOGameMode, toggle);
    // The test pack replaces a choice already made, so PickPack has run on the toggle list by this
    // point. Level 0 and item hunts keep the normal pack.
    if (Settings::testHOScene && level != 0 && HOGameplayManager::HOGameMode != HOGameMode::ItemHunt) {
        const auto& chosen = LevelingManager::hooks.testScenePack;
        currentScenePack = HOListing::TestScenePack(level, chosen ? chosen() : std::string());
    }
    const std::string path = HOListing::ItemListPath(currentSceneName, currentScenePack, level, debugMode);
    engine::Log::Info("[HOSystem] SCENE: " + currentSceneName + " pack " + currentScenePack + " list " + path);

    std::optional<XML_HOItemsData> list = XML_HOItemsData::Load(path);
    // A missing list ends the set-up here, before built is set and before the controller is told
    // to start, so no round begins while the field waits to leave.
    if (!list) {
        listMissing = true;
        ReturnToDecor();
        return;
    }
    // The sizes are looked up by the path without its first folder: "a/b/c" gives "b/c". A path
    // with no slash stays whole, because npos + 1 wraps round to 0.
    const std::string listName = path.substr(path.find('/') + 1);
    HOSpriteSizeLookup sizes = HOArt::SizesFor(listName);
    HOArt::DefineSceneSprites(*list, sizes);

    HOSceneBuildInput input;
    input.mode = HOGameplayManager::HOGameMode;
    input.searchMode = HOGameplayManager::HOSearchMode;
    input.level = level;
    input.listedCount = listedCount;
    const int sceneIdx = HOGameplayManager::HOSceneIdx;
    // The saved starting point is used only if the scene index fits the saved table; otherwise
    // listingStart keeps its default.
    if (record && record->sceneLastListedIndex && sceneIdx >= 0 && sceneIdx < int(record->sceneLastListedIndex->size()))
        input.listingStart = (*record->sceneLastListedIndex)[sceneIdx];
    description = HOSceneBuilder::Build(*list, sizes, input, engine::Random::Shared());
    // The point where the listing stopped goes to the gameplay manager; the save record itself is
    // not changed here.
    HOGameplayManager::lastListedIndex = description.lastListedIndex;
    listedCount = description.listedCount;
    // The builder's own count has just replaced the requested one, so the customer total set
    // earlier has to be worked out again.
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->customersLeft = allItemsTo1Customer ? 1 : listedCount;
    BuildObjects();
    if (HOGameplayManager::HOGameMode == HOGameMode::Memory) memoryToSearchObjects = listedItems;
    built = true;
    const bool memoryFlash = HOGameplayManager::HOGameMode == HOGameMode::MemoryFlash;
    // Memory-flash rounds split their preparation around StartRound: the set-up comes before it,
    // the customer's entrance after it. Without a controller none of these steps run, although
    // built is already true.
    if (HiddenObjectSceneController* c = ControllerOf(*this)) {
        c->ItemsReady();
        if (memoryFlash) SetUpMemoryFlash();
        c->StartRound();
        if (memoryFlash) MemoryFlashCustomerIn();
    }
}

void HOSystem::BuildObjects() {
    GameObject* field = gameObject();
    // Keeps the same index as description.objects, because shadows and requests refer to objects
    // by that index. Skipping or reordering an entry would link the wrong objects.
    objects.assign(description.objects.size(), {});
    for (std::size_t i = 0; i < description.objects.size(); ++i) {
        const HOSceneObject& d = description.objects[i];
        GameObject* o = GameObject::Create(d.name, field);
        o->layer = kObjectLayer;
        o->transform()->localPosition = {d.position.x, d.position.y, 0};
        auto* sr = o->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite(d.entryName);
        sr->sortingOrder = d.sortingOrder;
        auto* ho = o->AddComponent<HOObject>();
        ho->type = d.type;
        ho->itemName = d.itemName;
        ho->pairName = d.pairName;
        ho->rotValue = d.rotValue;
        ho->sticky = d.sticky;
        ho->oriPos = d.position;
        // Set here as well as in HOObject::Start, so the renderer can be reached even if the
        // object's Start has not run yet.
        ho->spriteRenderer = sr;
        // Goes through SetListed so that a listed object is also counted in the shared total.
        ho->SetListed(d.listed);
        // An object without a hit box gets no collider here, so a point query finds nothing of it.
        if (d.hitBox) o->AddComponent<engine::BoxCollider2D>()->size = *d.hitBox;
        o->SetActive(d.visible);
        objects[i] = ho;
    }
    // Shadows are linked in a second pass because an object may refer to one with a higher index,
    // which does not exist yet during the first. An index outside the range, such as -1, leaves
    // the object without a shadow.
    for (std::size_t i = 0; i < description.objects.size(); ++i) {
        int s = description.objects[i].shadow;
        if (s >= 0 && s < int(objects.size()) && objects[i]) objects[i]->shadow = objects[s];
    }
    for (const auto& zone : description.shadingZones) {
        // A tap on a shading zone is a wrong click: a hit area of the field itself.
        GameObject* z = GameObject::Create("Shading Zone", field);
        z->layer = kObjectLayer;
        z->transform()->localPosition = {zone.bounds.center().x, zone.bounds.center().y, 0};
        // The zone carries a collider but no HOObject, and that absence is what makes TouchEnded
        // treat it as a wrong click.
        z->AddComponent<engine::BoxCollider2D>()->size = zone.bounds.size();
    }
    hoItems.clear();
    // Indices become handles, and those out of range are dropped. The customer slots are not
    // filled here; while a request has none, a tap on its normal objects is not a find.
    for (const auto& [name, req] : description.requests) {
        HOObjectRequest& r = hoItems[name];
        r.type = req.type;
        for (int idx : req.items)
            if (idx >= 0 && idx < int(objects.size())) r.items.push_back(objects[idx]);
    }
    itemNormal = description.itemNormal;
    listedItems = description.listedItems;
}

void HOSystem::ReturnToDecor() {
    engine::Log::Error("[HOSystem] The item list of " + currentSceneName + " pack " + currentScenePack +
                       " is missing: back to the decor scene");
    LeaveWhenLoaded();
}

void HOSystem::LeaveWhenLoaded() {
    // The round's own load is still behind the curtain; a scene change asked
    // for now would be ignored and leave the player there.
    Core* core = Singleton<Core>::Instance();
    if (!core) return;
    engine::Handle<HOSystem> self = this;
    LoadingController* curtain = core->loadingController.Get();
    if (core->isLoadingScene || (curtain && !curtain->isDoneTweenOut)) {
        // Nothing here is worth a tap on the curtain: let it go at once, and
        // load the next scene once it is fully open again.
        if (curtain && core->isLoadingScene && curtain->isSetToContinue) curtain->mouseClicked = true;
        // Polls by calling itself again every 0.1 s until the load has finished and the curtain is
        // open. The handle check ends the polling if the field disappears first.
        engine::Tweens::DelayedCall(0.1f, [self] {
            if (HOSystem* s = self.Get()) s->LeaveWhenLoaded();
        }).SetTarget(gameObject());
        return;
    }
    engine::Log::Info("[HOSystem] Loading the decor scene");
    // The callback captures nothing of this field, so it does not matter whether the field still
    // exists when it runs.
    core->LoadScene(SceneID::DecorScene, [](const std::any&) {
        if (WindowManager* w = WindowManager::Instance())
            ShowInfo(*w, Tr("ho_scene_missing"), Tr("ho_scene_missing_title"));
    }, {}, true, false);
}

// ---- touch ----

void HOSystem::TouchBegan(Vector2, GameObject* target, double now) {
    // A tutorial line lifts the object it points at onto the unblockable layer.
    if (target && target->layer != kObjectLayer && target->layer != 31 && target->layer != UnblockableLayer) return;
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->ResetIdleTime();
    // A touch is only remembered here; TouchEnded decides what it means, using this target and
    // start time. A touch on nothing is stored too, and its release then has no effect.
    hit = target;
    isHit = true;
    currentTime = now;
}

void HOSystem::Wheel(float steps) {
    if (totalHintShowing > 0) return;
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->ResetIdleTime();
    // Each wheel step adds 0.1 to the current scale, kept between 1 and kZoomMax: two steps from
    // 1.2 give 1.4 if the maximum allows it. zoomValue must change together with the scale, since
    // ClampPan reads both.
    zoomValue = std::clamp(transform()->localScale.x + steps * 0.1f, 1.0f, kZoomMax);
    transform()->localScale = {zoomValue, zoomValue, zoomValue};
    zoomUsed = true;
    ClampPan();
}

void HOSystem::Pinch(Vector2 prevA, Vector2 prevB, Vector2 curA, Vector2 curB) {
    // No zoom (and no pan) while a hint shows its object.
    if (totalHintShowing > 0) return;
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->ResetIdleTime();
    // A pinch is no tap: lifting the first finger must not find what it began on.
    isHit = false;
    // Both distances use the fixed screen mapping and not the field's transform, so the present
    // zoom does not distort them.
    const float d0 = (ScreenToWorld(prevA) - ScreenToWorld(prevB)).Length();
    const float d1 = (ScreenToWorld(curA) - ScreenToWorld(curB)).Length();
    zoomValue = HOPinch::Zoom(transform()->localScale.x, d0, d1, kZoomMax);
    transform()->localScale = {zoomValue, zoomValue, zoomValue};
    zoomUsed = true;
    ClampPan();
}

void HOSystem::TouchMoved(Vector2 previousScreen, Vector2 screen, int touchCount) {
    // Only touches with two or more fingers are held back by a hint; dragging with one finger
    // still pans the field.
    if (touchCount >= 2 && totalHintShowing > 0) return;
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->ResetIdleTime();
    // Subtracting two mapped points cancels the origin offset: a drag of 50 pixels right and 20
    // down moves the field by (0.5, -0.2).
    Pan(ScreenToWorld(screen) - ScreenToWorld(previousScreen));
}

void HOSystem::Pan(Vector2 delta) {
    transform()->localPosition += Vector3{delta.x, delta.y, 0};
    ClampPan();
}

void HOSystem::ClampPan() {
    // The background must always cover the design frame; zoomed in, its left
    // edge stays a further 2.96 units per unit of zoom beyond it.
    const float s = transform()->localScale.x;
    Vector3& p = transform()->localPosition;
    const float halfW = HOSceneGeometry::kHalfWidth * s, halfH = HOSceneGeometry::kHalfHeight * s;
    // Only the left limit depends on the zoom. At zoom 1.5 it is -5.12 - 2.96 * 0.5 = -6.60, so
    // the left edge may not come further right than that.
    zoomMin.x = zoomValue > 1 ? -5.12f - 2.96f * (zoomValue - 1) : -5.12f;
    // Each test moves the field by exactly the gap it finds: a right edge 0.12 short of zoomMax.x
    // adds 0.12 to p.x. The left and bottom tests run after their opposites, so they win if both
    // sides cannot be met.
    if (p.x + halfW < zoomMax.x) p.x += zoomMax.x - (p.x + halfW);
    if (p.y + halfH < zoomMax.y) p.y += zoomMax.y - (p.y + halfH);
    if (p.y - halfH > zoomMin.y) p.y -= (p.y - halfH) - zoomMin.y;
    if (p.x - halfW > zoomMin.x) p.x -= (p.x - halfW) - zoomMin.x;
}

void HOSystem::TouchEnded(GameObject* target, Vector2 screen, double now) {
    if (!isHit) return;
    isHit = false;
    GameObject* began = hit.Get();
    if (!began || began != target) {
        if (!began) return;
    }
    if (HOObject* item = began->GetComponent<HOObject>()) {
        engine::Log::Info("[HOSystem] Clicked item: " + began->name);
        // Holding an object longer than kTapSeconds does nothing, neither find nor penalty. A
        // target without an HOObject counts as a wrong click however long it was held.
        if (now - currentTime <= kTapSeconds) ClickedItem(item, ScreenToWorld(screen));
    } else {
        WrongClick();
    }
}

// ---- finds ----

void HOSystem::ClickedItem(HOObject* item, Vector2 clickPos) {
    if (!item) return;
    HiddenObjectSceneController* controller = ControllerOf(*this);
    // These two identify the customer at the moment of the find and travel through the whole
    // chain. Types that no customer asks for keep -1, which CapturedCustomer answers with null.
    int slot = -1;
    int visit = 0;
    HOObjectRequest* request = Request(item->itemName);
    if (item->type == HOObjectType::Normal) {
        HOCustomer* wanting = nullptr;
        // The first active customer among the request's slots is served; slots that are empty,
        // inactive or out of range are passed over.
        if (request)
            for (int idx : request->custIndex)
                if (controller && idx >= 0 && idx < int(controller->customers.size()))
                    if (HOCustomer* c = controller->customers[idx].Get(); c && c->active) {
                        wanting = c;
                        break;
                    }
        if (!wanting) {
            // Nobody active wants this object. A real tap first looks for a wanted one under the
            // same point and counts as wrong only if there is none. A click from code at (0, 0)
            // just ends, which also stops GetAlternativeItem from calling itself through this
            // method.
            if ((clickPos.x * clickPos.x + clickPos.y * clickPos.y) < 1e-10f || GetAlternativeItem(item, clickPos)) return;
            WrongClick();
            return;
        }
        // A second tap on an object still in its find animation ends here, so one object cannot be
        // found and paid twice.
        if (item->found) return;
        slot = wanting->custIdx;
        visit = wanting->visit;
    } else if (item->found) {
        return;
    }
    // These types cannot be found. Returning before found is set leaves them unchanged, and a tap
    // on them costs no penalty either.
    if (item->type == HOObjectType::Background || item->type == HOObjectType::BackgroundNotTouchable ||
        item->type == HOObjectType::Shadow || item->type == HOObjectType::Animation)
        return;
    // Marked at the tap and not when the animation ends, so hints and automatic clicks skip the
    // object from now on.
    item->found = true;
    if (controller) ++controller->correctClicks;
    penalty.CorrectClick();
    HOChainBonus::chainBonus = 0;
    auto& sounds = engine::SoundManager::Instance();
    const PlayerData* record = SaveManager::playerData();
    const int level = record ? record->currentLevelPlayed : 0;
    switch (item->type) {
        case HOObjectType::Normal:
            if (controller) ++controller->itemsFound;
            if (level == 0 && item->itemName == "cobweb")
                sounds.PlaySound("sweep_cobweb");
            else
                sounds.PlaySoundFromGroup("click", HOPlayRules::ClickClipIndex(controller ? controller->itemsFound : 1));
            HODialogue::Raise("found_ho_item");
            // The slot gives up one entry only when no object of this name is left unfound. The
            // object just tapped no longer counts, because found was set above.
            if (request && std::count_if(request->items.begin(), request->items.end(),
                                         [](const Handle<HOObject>& h) { return h && !h->found; }) == 0) {
                auto& ci = request->custIndex;
                auto it = std::find(ci.begin(), ci.end(), slot);
                if (it != ci.end()) ci.erase(it);
            }
            if (allItemsTo1Customer && controller) controller->UpdateCustomersLeftText();
            break;
        case HOObjectType::Coin:
        case HOObjectType::Logo:
        case HOObjectType::Cookies: {
            sounds.PlaySound("HOG_Found logo");
            HODialogue::Raise("found_coin_logo");
            std::string key = item->type == HOObjectType::Coin ? "found_coin"
                              : item->type == HOObjectType::Logo ? "found_logo" : "found_cookies";
            FloatText(Tr(key), item->transform()->position().XY(), engine::Color(0, 1, 0, 1));
            break;
        }
        case HOObjectType::Freeze:
            FloatText(Tr("found_snowflake"), item->transform()->position().XY(), engine::Color(0, 1, 0, 1));
            break;
        case HOObjectType::Event:
            FloatText("Found " + item->itemName + "!", item->transform()->position().XY(), engine::Color(0, 1, 0, 1));
            break;
        default:
            break;
    }
    if (GameObject* ps = item->hintPS.Get()) {
        // Clearing hintPS at once tells the marker's own ending in MarkHint that this hint is
        // already dealt with. Otherwise totalHintShowing would drop twice for one hint. The count
        // falls and the marker goes 1.5 s later.
        item->hintPS = {};
        engine::Handle<HOSystem> self = this;
        engine::Handle<GameObject> hps = ps;
        engine::Tweens::DelayedCall(1.5f, [self, hps] {
            if (HOSystem* s = self.Get()) s->totalHintShowing = std::max(0, s->totalHintShowing - 1);
            if (GameObject* g = hps.Get()) GameObject::Destroy(g);
        }, false).SetTarget(gameObject());
    }
    // Outside debug mode the object is lifted 100 sorting steps so that it draws above its
    // neighbours while it is animated. White also undoes any earlier tint or fade before the
    // flight begins.
    if (engine::SpriteRenderer* sr = item->spriteRenderer.Get()) {
        if (!debugMode) sr->sortingOrder += 100;
        sr->color = engine::Color::White();
    }
    // Only the part due at the find is paid here. Whether the customer pays is decided by the
    // second PayFor call in ClickedItemComplete.
    const HOFindPay pay = HOFindRules::PayFor(item->type, FindContext());
    if (controller && pay.atFind > 0) controller->AddRoundCoins(pay.atFind);
    // Express rounds stop the clock while the object travels; the customer branch of
    // ClickedItemComplete starts it again.
    if (item->type == HOObjectType::Normal && HOGameplayManager::HOGameMode == HOGameMode::Express && controller)
        controller->SetTimerPaused(true);

    engine::Handle<HOObject> handle = item;
    engine::Handle<HOSystem> self = this;
    engine::Transform* t = item->transform();
    // Getter and setter hold a raw transform pointer, so this tween must not run on after the item
    // is destroyed; SetTarget ties it to the item's object. The next step gets a handle and the
    // captured slot and visit.
    engine::Tweens::Punch([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, {0.5f, 0.5f, 1}, 0.4f,
                          0, 1)
        .SetTarget(item->gameObject())
        .OnComplete([self, handle, slot, visit] {
            if (HOSystem* s = self.Get()) s->ClickedItemAction(handle, slot, visit);
        });
}

HOCustomer* HOSystem::CapturedCustomer(int slot, int visit) const {
    const HiddenObjectSceneController* controller = hoSceneController.Get();
    if (!controller || slot < 0 || slot >= int(controller->customers.size())) return nullptr;
    HOCustomer* c = controller->customers[slot].Get();
    // Slots are reused, so the slot alone is not enough. If slot 2 was captured at visit 3 and its
    // customer is now at visit 4, the result is null and the newcomer is not paid for the earlier
    // find.
    return c && c->visit == visit ? c : nullptr;
}

void HOSystem::ClickedItemAction(Handle<HOObject> handle, int slot, int visit) {
    HOObject* item = handle.Get();
    if (!item) return;
    HiddenObjectSceneController* controller = ControllerOf(*this);
    std::optional<Vector2> target;
    // If the captured customer has gone, target stays empty and the object is animated where it
    // lies instead of flying.
    if (item->type == HOObjectType::Normal && tweenItemToCustomer)
        if (HOCustomer* c = CapturedCustomer(slot, visit)) target = c->WishWorldPosition();
    if (item->type == HOObjectType::Coin) target = Vector2{-4.4f, 2.6f};  // the coin counter's panel
    engine::Transform* t = item->transform();
    engine::Handle<HOSystem> self = this;
    auto complete = [self, handle, slot, visit] {
        if (HOSystem* s = self.Get()) s->ClickedItemComplete(handle, slot, visit);
    };
    if (!target) {
        if (engine::SpriteRenderer* sr = item->spriteRenderer.Get()) sr->sortingOrder -= 100;
        // Logos and event items shrink away to 0; anything else that stays in place settles back
        // to scale 1 after the punch.
        const float end = (item->type == HOObjectType::Logo || item->type == HOObjectType::Event) ? 0.0f : 1.0f;
        engine::Tweens::To<Vector3>([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; },
                                    Vector3{end, end, 1}, 0.4f)
            .SetTarget(item->gameObject())
            .OnComplete(complete);
        return;
    }
    const Vector2 from = t->position().XY();
    // The time grows with the distance on top of a fixed half second: 15 units take 15 / 30 + 0.5
    // = 1 s.
    const float duration = (*target - from).Length() / 30.0f + 0.5f;
    // A curve that swings out and comes in to the target, drawn in world
    // units and flown in the field's own space (it may be panned or zoomed).
    const HOFlightPath path = HOFlightPath::Random(from, *target, engine::Random::Shared());
    std::vector<Vector3> waypoints;
    for (const Vector2& p : path.points)
        waypoints.push_back(t->parent() ? t->parent()->InverseTransformPoint({p.x, p.y, 0}) : Vector3{p.x, p.y, 0});
    engine::Tweens::Path([t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, waypoints,
                         duration)
        .SetTarget(item->gameObject());
    // The flight, a full turn and the fade share one duration, but only the turn carries the
    // callback, so ClickedItemComplete is called once per flight.
    engine::Tweens::To<float>([t] { return t->localRotation; }, [t](float r) { t->localRotation = r; },
                              t->localRotation + 360, duration)
        .SetTarget(item->gameObject())
        .OnComplete(complete);
    // Debug mode leaves out the fade, so the object stays visible along its whole path.
    if (!debugMode)
        if (engine::SpriteRenderer* sr = item->spriteRenderer.Get()) {
            engine::Handle<engine::SpriteRenderer> h = sr;
            engine::Tweens::To<float>([h] { return h ? h->color.a : 0.f; }, [h](float a) { if (h) h->color.a = a; },
                                      0.0f, duration)
                .SetTarget(item->gameObject());
        }
}

void HOSystem::ClickedItemComplete(Handle<HOObject> handle, int slot, int visit) {
    HOObject* item = handle.Get();
    if (!item) return;
    HiddenObjectSceneController* controller = ControllerOf(*this);
    HODialogue::Raise("clicked_item_complete");
    PlayerData* record = SaveManager::playerData();
    HOObjectRequest* request = Request(item->itemName);
    if (item->type == HOObjectType::Normal && tweenItemToCustomer) {
        // The customer captured at the find is the one paid and sent away;
        // a slot that has taken the next customer since gets nothing.
        HOCustomer* customer = CapturedCustomer(slot, visit);
        // Scheduled before the customer is checked, so the clock also resumes when the captured
        // customer has already been replaced. Tied to it, the timer could stay paused.
        if (HOGameplayManager::HOGameMode == HOGameMode::Express && controller) {
            engine::Handle<HiddenObjectSceneController> hc = controller;
            engine::Tweens::DelayedCall(0.2f, [hc] {
                if (auto* c = hc.Get()) c->SetTimerPaused(false);
            });
        }
        if (request) {
            auto& items = request->items;
            items.erase(std::remove(items.begin(), items.end(), handle), items.end());
        }
        // Counts the objects that have not arrived yet, including found ones still in flight: with
        // two in the request and both tapped, the first arrival sees 1 and the second 0. Without a
        // request it is 0.
        const int left = request ? int(request->items.size()) : 0;
        const HOFindPay pay = HOFindRules::PayFor(item->type, FindContext());
        if (customer && pay.customerPaysNow) customer->ShowCoinsGot();
        // The last object has arrived and the customer wants no other name, so the customer leaves
        // after 0.2 s. The object's handle goes to TweenOut, and this branch returns without
        // destroying the object itself.
        if (customer && left == 0 && customer->itemsWanted.size() < 2) {
            auto& w = customer->itemsWanted;
            w.erase(std::remove(w.begin(), w.end(), item->itemName), w.end());
            engine::Handle<HOCustomer> hc = customer;
            engine::Tweens::DelayedCall(0.2f, [hc, handle] {
                if (HOCustomer* c = hc.Get()) c->TweenOut(handle, false);
            });
            return;
        }
        if (customer) {
            // Here the customer still has other wishes and stays; only the finished name is struck
            // from the list.
            if (left == 0) {
                auto& w = customer->itemsWanted;
                w.erase(std::remove(w.begin(), w.end(), item->itemName), w.end());
            } else if (request) {
                request->custIndex.push_back(slot);
            }
        }
        engine::Transform* t = item->transform();
        engine::Handle<HOCustomer> hc = customer;
        // The wanted text changes only after the object has shrunk away. The object is destroyed
        // even if there is no customer any more, so nothing is left lying at the end of the
        // flight.
        engine::Tweens::To<Vector3>([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; },
                                    Vector3{0, 0, 1}, 0.4f)
            .SetTarget(item->gameObject())
            .OnComplete([hc, handle] {
                if (HOCustomer* c = hc.Get()) c->UpdateWantedText();
                if (HOObject* o = handle.Get()) GameObject::Destroy(o->gameObject());
            });
        return;
    }
    if (item->type == HOObjectType::Normal) {
        // Only memory-flash rounds keep found objects where they are.
        HOCustomer* customer = CapturedCustomer(slot, visit);
        if (customer) {
            auto& w = customer->itemsWanted;
            w.erase(std::remove(w.begin(), w.end(), item->itemName), w.end());
            customer->UpdateWantedText();
            // The last wish sends the customer off with an empty handle, because the found object
            // remains in the scene and is not handed over.
            if (w.empty()) {
                engine::Handle<HOCustomer> hc = customer;
                engine::Tweens::DelayedCall(0.2f, [hc] {
                    if (HOCustomer* c = hc.Get()) c->TweenOut({}, false);
                });
            } else {
                // The next object appears a second later.
                engine::Handle<HOSystem> self = this;
                engine::Tweens::DelayedCall(1, [self] {
                    if (HOSystem* s = self.Get()) s->FlashScene();
                }).SetTarget(gameObject());
            }
        }
        return;
    }
    if (item->type == HOObjectType::Coin) {
        if (controller) {
            // A loose coin is credited when its flight ends, both to the round's total and to the
            // separate sum for coins.
            controller->AddRoundCoins(MoneyWorth::LOOSE_COIN);
            controller->moneyGotFromCoins += MoneyWorth::LOOSE_COIN;
        }
        ++coinScatteredFound;
        // The first loose coin ever explains the others.
        HODialogue::ShowFromCode(int(DialogueID::First_Time_Collect_Loose_Coin));
        engine::SoundManager::Instance().PlayRandomSoundFromGroup("coin_click");
        FloatText("+3" + Utilities::GetIcon("money"), item->transform()->position().XY(), engine::Color::White());
        GameObject::Destroy(item->gameObject());
        return;
    }
    if (item->type == HOObjectType::Logo) {
        ++quillmothLogoFound;
        if (record) {
            ++record->totalLogoCollected;
            // The stamp count stops at 5, so 4 becomes 5 and 5 stays 5, while the total above has
            // no limit.
            record->stampLogo = std::min(record->stampLogo + 1, 5);
            const int idx = HOGameplayManager::HOSceneIdx;
            if (record->logoFound && idx >= 0 && idx < int(record->logoFound->size())) {
                // The flag is read before it is set, so the achievement counter rises only for a
                // scene whose logo was not found before. The flag is set even when no achievements
                // manager is there to count it.
                if (!(*record->logoFound)[idx])
                    if (Core* core = Singleton<Core>::Instance())
                        if (core->achievementsManager) core->achievementsManager->IncreaseCounter(AchievementID::TRAINED_EYES, 1);
                (*record->logoFound)[idx] = true;
            }
        }
    }
}

bool HOSystem::GetAlternativeItem(HOObject* item, Vector2 pos) {
    // (0, 0) means the click came from code, so there is no finger position to search under.
    if ((pos.x * pos.x + pos.y * pos.y) < 1e-10f || !item) return false;
    engine::SpriteRenderer* tapped = item->spriteRenderer.Get();
    if (!tapped) return false;
    const engine::Rect tappedBounds = tapped->Bounds();
    // Topmost first, so what the player sees under the finger wins.
    for (engine::BoxCollider2D* c : engine::Physics2D::OverlapPointAll(pos, 1u << kObjectLayer)) {
        HOObject* o = c->gameObject()->GetComponent<HOObject>();
        if (!o || o == item || o->found || !o->gameObject()->activeInHierarchy()) continue;
        const HOObjectRequest* r = Request(o->itemName);
        // Coins are always accepted; normal objects only while a customer slot is entered for
        // their name. Logos and the other types are not offered in this way.
        const bool wanted = o->type == HOObjectType::Coin ||
                            (o->type == HOObjectType::Normal && r && !r->custIndex.empty());
        if (!wanted) continue;
        engine::SpriteRenderer* sr = o->spriteRenderer.Get();
        // The hit box alone is not enough: the sprite's bounds must also contain the tapped point
        // and overlap the object that was tapped.
        if (!sr || !sr->Bounds().Overlaps(tappedBounds) || !sr->Bounds().Contains(pos)) continue;
        // Passing (0, 0) keeps this click from starting another search. The result is true even if
        // ClickedItem then finds no active customer, so the tap is not counted as wrong.
        ClickedItem(o, {0, 0});
        return true;
    }
    return false;
}

std::vector<HOObject*> HOSystem::GetAllAvailableCorrectItems() const {
    std::vector<HOObject*> out;
    const HiddenObjectSceneController* controller = hoSceneController.Get();
    if (!controller) return out;
    for (const auto& hc : controller->customers) {
        const HOCustomer* c = hc.Get();
        if (!c) continue;
        // Works from the customers' wishes and not from the scene, so an object whose name two
        // customers want is listed twice.
        for (const std::string& name : c->itemsWanted) {
            const HOObjectRequest* r = Request(name);
            if (!r || r->custIndex.empty()) continue;
            // The first slot in custIndex decides: while that customer is missing or inactive, the
            // name's objects are left out.
            const int first = r->custIndex.front();
            if (first < 0 || first >= int(controller->customers.size())) continue;
            const HOCustomer* owner = controller->customers[first].Get();
            if (!owner || !owner->active) continue;
            for (const auto& h : r->items)
                if (HOObject* o = h.Get(); o && !o->found && o->gameObject()->activeInHierarchy()) out.push_back(o);
        }
    }
    return out;
}

void HOSystem::AutoClickCorrectItem() {
    std::vector<HOObject*> all = GetAllAvailableCorrectItems();
    if (all.empty()) return;
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->ResetIdleTime();
    // Clicks from code pass (0, 0), so a customer who has just left does not turn this into a
    // wrong click.
    ClickedItem(all[engine::Random::Shared().Range(0, int(all.size()))], {0, 0});
}

void HOSystem::WrongClick() {
    engine::Log::Info("[HOSystem] WRONG CLICK!");
    if (HiddenObjectSceneController* c = ControllerOf(*this)) ++c->missClicks;
    engine::SoundManager::Instance().PlaySound("HOG_wrong click");
    // Every wrong click adds to missClicks, but the penalty text appears only when the penalty
    // rule returns true; it is also told whether a dialogue is showing.
    if (penalty.WrongClick(HODialogue::IsShowing())) ShowPenalty();
}

void HOSystem::ShowPenalty() {
    if (HiddenObjectSceneController* c = ControllerOf(*this)) c->ResetIdleTime();
    GameObject* p = penaltyText.Get();
    if (!p) return;
    p->SetActive(true);
    engine::Handle<GameObject> hp = p;
    engine::Tweens::DelayedCall(3, [hp] {
        if (GameObject* g = hp.Get()) g->SetActive(false);
    }, false).SetTarget(gameObject());
}

// ---- hints ----

bool HOSystem::UseHint(int type) {
    // One hint at a time: calledUseHint covers the zooming out, totalHintShowing the time after
    // it. False means no hint was started.
    if (calledUseHint || totalHintShowing > 0) return false;
    std::vector<HOObject*> available = GetAllAvailableCorrectItems();
    if (available.empty()) return false;
    HODialogue::Raise("used_ho_hint");
    // Handles are kept because an object may be destroyed during the 0.2 s in which the field
    // zooms out.
    std::vector<Handle<HOObject>> handles(available.begin(), available.end());
    // A field that is not zoomed in shows its hint at once. Otherwise it first returns to scale 1
    // and to the centre, so that the targets are in view.
    if (transform()->localScale.x <= 1) {
        HintReady(type, std::move(handles));
        return true;
    }
    calledUseHint = true;
    engine::Transform* t = transform();
    engine::Tweens::To<Vector3>([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, Vector3::One(), 0.2f)
        .SetTarget(gameObject());
    engine::Handle<HOSystem> self = this;
    engine::Tweens::To<Vector3>([t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, Vector3{}, 0.2f)
        .SetTarget(gameObject())
        .OnComplete([self, type, handles] {
            if (HOSystem* s = self.Get()) {
                // Wheel and Pinch keep zoomValue equal to the scale, but the tween above changes
                // only the scale. Without this line ClampPan would go on using the old left limit.
                s->zoomValue = 1;
                s->HintReady(type, handles);
            }
        });
    return true;
}

void HOSystem::HintReady(int type, std::vector<Handle<HOObject>> available) {
    calledUseHint = false;
    // Type 0 shows one object. The other types show up to five when everything goes to one
    // customer, or else as many as customerCount.
    const int n = type == 0 ? 1 : (allItemsTo1Customer ? 5 : customerCount);
    std::vector<int> indices(available.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
    // What was found while the field zoomed out is no longer a target.
    std::vector<int> picks = HOPlayRules::PickHintTargets(
        indices, n, [&](int i) { return available[i] && !available[i]->found; }, engine::Random::Shared());
    // The hint type is used directly as the AmuletID when the tool is given back, so the two
    // numberings must stay the same.
    if (picks.empty()) {
        // Nothing left to show: the tool is given back.
        if (Core* core = Singleton<Core>::Instance())
            if (core->amuletsManager) core->amuletsManager->AddAmuletCount(AmuletID(type), 1);
        if (HiddenObjectSceneController* c = ControllerOf(*this)) c->OnHintCountChanged();
        return;
    }
    engine::Handle<HOSystem> self = this;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        Handle<HOObject> target = available[picks[i]];
        // Each target adds one, and exactly one place must take it off again: the delayed call for
        // type 2, the marker's ending in MarkHint, or ClickedItem if a marked object is found
        // first. A count left above 0 would block further hints and zooming.
        ++totalHintShowing;
        if (type == 2) {
            // The objects are found one after another, at 1.5, 2.0 and 2.5 s for the first three.
            // No marker is set for this type, so ClickedItem does not lower the count again.
            engine::Tweens::DelayedCall(1.5f + 0.5f * float(i), [self, target] {
                HOSystem* s = self.Get();
                if (!s) return;
                s->totalHintShowing = std::max(0, s->totalHintShowing - 1);
                if (HOObject* o = target.Get()) s->ClickedItem(o, {0, 0});
            }, false).SetTarget(gameObject());
        } else if (HOObject* o = target.Get()) {
            MarkHint(o, int(i), type);
        }
    }
    if (type == 2) CollectAllCoins();
    // Sound names count from 1: type 0 plays hint_1 and type 2 plays hint_3.
    engine::SoundManager::Instance().PlaySound("hint_" + std::to_string(type + 1));
}

void HOSystem::MarkHint(HOObject* item, int order, int type) {
    // A glowing marker flies from the tool's button and circles the object.
    GameObject* marker = GameObject::Create("Hint Marker", gameObject());
    marker->layer = kObjectLayer;
    auto* sr = marker->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite(type == 0 ? "ho_magnifier" : "ho_binoculars");
    sr->sortingOrder = 5000;
    marker->transform()->localScale = {0.4f, 0.4f, 1};
    // The starting points lie 90 pixels apart: type 0 starts at world (-0.62, -2.6), type 1 at
    // (0.28, -2.6).
    const Vector2 button = ScreenToWorld({450.0f + 90.0f * type, 560});
    marker->transform()->SetPosition({button.x, button.y, 0});
    // This link lets ClickedItem end the hint early when the object is found while the marker is
    // still moving.
    item->hintPS = marker;
    const Vector3 centre = item->transform()->localPosition;
    engine::Vector2 radius{0.5f, 0.5f};
    // The radius comes from world bounds while the centre is local. They fit together at field
    // scale 1, to which UseHint first returns a zoomed-in field. Without a renderer the circle is
    // half a unit wide to each side.
    if (engine::SpriteRenderer* isr = item->spriteRenderer.Get()) radius = isr->Bounds().size() * 0.5f;
    engine::Transform* mt = marker->transform();
    engine::Handle<HOSystem> self = this;
    engine::Handle<HOObject> target = item;
    engine::Handle<GameObject> hm = marker;
    // Markers leave half a second apart and fly 2 s to the bottom edge of their object. That is
    // the point where the circle below begins, so the marker does not jump between the two
    // movements.
    engine::Tweens::To<Vector3>([mt] { return mt->localPosition; }, [mt](Vector3 v) { mt->localPosition = v; },
                                centre + Vector3{0, -radius.y, 0}, 2)
        .SetDelay(0.5f * order)
        .SetTarget(marker)
        .OnComplete([self, target, hm, centre, radius, mt] {
            // Twice round the object, counter-clockwise, then the hint ends.
            auto angle = std::make_shared<float>(-0.25f);
            // The angle is counted in turns: -0.25 is the bottom, 0 the right edge and 0.25 the
            // top, and running to 1.75 makes two full rounds. The value is shared because getter
            // and setter both need it after this callback has returned.
            engine::Tweens::To<float>([angle] { return *angle; },
                                      [angle, mt, centre, radius](float a) {
                                          *angle = a;
                                          const float r = 2 * 3.14159265f * a;
                                          mt->localPosition = centre + Vector3{std::cos(r) * radius.x, std::sin(r) * radius.y, 0};
                                      },
                                      1.75f, 3.35f)
                .SetTarget(hm.Get())
                .OnComplete([self, target, hm] {
                    engine::Tweens::DelayedCall(1, [self, target, hm] {
                        HOObject* o = target.Get();
                        // If hintPS no longer names this marker, the object was found meanwhile
                        // and ClickedItem lowers the count. Only an untouched hint is counted down
                        // here; the marker is removed in either case if it still exists.
                        if (o && o->hintPS.Get() == hm.Get()) {
                            o->hintPS = {};
                            if (HOSystem* s = self.Get()) s->totalHintShowing = std::max(0, s->totalHintShowing - 1);
                        }
                        if (GameObject* g = hm.Get()) GameObject::Destroy(g);
                    }, false);
                });
        });
}

void HOSystem::CollectAllCoins() {
    const HOObjectRequest* coins = Request("coin");
    if (!coins) return;
    engine::Handle<HOSystem> self = this;
    float at = 1;
    for (const auto& h : coins->items) {
        HOObject* c = h.Get();
        if (!c || c->found || !c->gameObject()->activeInHierarchy()) continue;
        // Coins follow each other every half second: the first is clicked after 1.5 s, the next
        // after 2.0 s. Skipped coins leave no gap, because the time grows only past the check.
        at += 0.5f;
        engine::Handle<HOObject> coin = h;
        engine::Tweens::DelayedCall(at, [self, coin] {
            HOSystem* s = self.Get();
            HOObject* o = coin.Get();
            // The conditions are tested again because the player may have found the coin, or it
            // may have been hidden, while the call was waiting.
            if (s && o && !o->found && o->gameObject()->activeInHierarchy()) s->ClickedItem(o, {0, 0});
        }, false).SetTarget(gameObject());
    }
}
