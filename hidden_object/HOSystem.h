#pragma once
// The play field of a hidden-object round: every object of the scene, built
// from its item list, the touches on it (zoom, pan, finds, wrong clicks), the
// find flow and the hint tools.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "hidden_object/HOObject.h"
#include "hidden_object/rules/HOFindRules.h"
#include "hidden_object/rules/HORoundOptions.h"
#include "hidden_object/rules/HOSceneDescription.h"

class HiddenObjectSceneController;
class HOCustomer;
namespace engine {
class SpriteRenderer;
class GameObject;
class Image;
}  // namespace engine

struct HOObjectRequest {
    std::vector<engine::Handle<HOObject>> items;
    HOObjectType type = HOObjectType::Normal;
    std::vector<int> custIndex;
};

class HOSystem : public engine::ComponentOf<HOSystem>, public HORoundOptions {
public:
    static constexpr const char* kTypeName = "HOSystem";
    static constexpr int kObjectLayer = 8;
    static constexpr float kTapSeconds = 0.3f;
    static constexpr float kZoomMax = 1.5f;

    engine::Handle<HiddenObjectSceneController> hoSceneController;
    engine::Handle<engine::SpriteRenderer> backgroundSR;
    engine::Handle<engine::GameObject> penaltyText;

    std::map<std::string, HOObjectRequest, std::less<>> hoItems;
    std::vector<std::string> itemNormal;
    std::vector<std::string> listedItems;
    std::vector<std::string> unlistedItems;
    std::vector<engine::Handle<HOObject>> objects;  // by item-list entry
    std::vector<std::string> memoryToSearchObjects;  // memory rounds: the listed names, in order
    HOSceneDescription description;

    std::string currentScenePack;
    std::string currentSceneName;
    int listedCount = 0;
    bool listMissing = false;
    bool built = false;

    int quillmothLogoFound = 0;
    int coinScatteredFound = 0;
    int chainBonusCount = 0;
    HOPenaltyCounter penalty;

    // Touch state.
    float zoomValue = 1;
    bool zoomUsed = false;
    engine::Vector2 zoomMax{5.12f, 3};
    engine::Vector2 zoomMin{-5.12f, -3};

    // MemoryFlash: the overlay that blinks when an object appears, and the
    // start text (a tap on it starts the round's time).
    engine::Handle<engine::Image> memoryFlashWhiteImg;
    engine::Handle<engine::GameObject> memoryFlashStartTextGO;

    // Hint state.
    int totalHintShowing = 0;
    bool calledUseHint = false;

    // The current play field (one per scene), or null.
    static HOSystem* Current();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Touch entry points (the play field's gesture calls these).
    void TouchBegan(engine::Vector2 screen, engine::GameObject* hit, double now);
    void TouchMoved(engine::Vector2 previousScreen, engine::Vector2 screen, int touchCount);
    void TouchEnded(engine::GameObject* hit, engine::Vector2 screen, double now);
    void Wheel(float steps);
    // Two fingers moved from prevA, prevB to curA, curB (screen points).
    void Pinch(engine::Vector2 prevA, engine::Vector2 prevB, engine::Vector2 curA, engine::Vector2 curB);
    void Pan(engine::Vector2 worldDelta);
    void ClampPan();

    void ClickedItem(HOObject* item, engine::Vector2 clickPos);
    bool GetAlternativeItem(HOObject* item, engine::Vector2 pos);
    std::vector<HOObject*> GetAllAvailableCorrectItems() const;
    void WrongClick();
    void AutoClickCorrectItem();

    // MemoryFlash: the start screen (before the controller's start step),
    // its customer (after it), the tap that starts the time, and the blink
    // that reveals customer 0's next wanted object.
    void SetUpMemoryFlash();
    void MemoryFlashCustomerIn();
    void StartTapped();
    void FlashScene();

    bool UseHint(int type);
    const HOObjectRequest* Request(std::string_view name) const;
    HOObjectRequest* Request(std::string_view name);
    HOFindContext FindContext() const;

    static engine::Vector2 ScreenToWorld(engine::Vector2 screen);
    static engine::Vector2 WorldToScreen(engine::Vector2 world);

private:
    void BuildObjects();
    void ClickedItemAction(engine::Handle<HOObject> item, int custIdx, int visit);
    void ClickedItemComplete(engine::Handle<HOObject> item, int custIdx, int visit);
    // The customer a find was made for, while that customer is still in its slot.
    HOCustomer* CapturedCustomer(int custIdx, int visit) const;
    void HintReady(int type, std::vector<engine::Handle<HOObject>> available);
    void MarkHint(HOObject* item, int order, int type);
    void CollectAllCoins();
    void ShowPenalty();
    void ReturnToDecor();
    void LeaveWhenLoaded();

    // The touch in progress.
    bool isHit = false;
    engine::Handle<engine::GameObject> hit;
    double currentTime = 0;
};
