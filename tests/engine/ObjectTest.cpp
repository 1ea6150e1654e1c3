/*
 * Covers the engine's objects and components through their visible effects: lifecycle order,
 * lookups, destruction, scene loads, messages, hierarchy, cloning and anchoring. Small test
 * components play the part of game code; one of them writes its callbacks to a journal, which the
 * fixture points at its own event list while a test runs. Tests step the frames by hand, because
 * effects such as destruction and scene loads show only once a frame has run.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {
// Null outside a running test, and notes are then dropped. It is a global because AddComponent
// creates the components and is given no list to pass on.
std::vector<std::string>* journal = nullptr;

class Recorder : public ComponentOf<Recorder> {
public:
    static constexpr const char* kTypeName = "Recorder";
    std::string label = "r";
    // The label in front tells several recorders apart, as in "shine:Awake".
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Thrower : public ComponentOf<Thrower> {
public:
    static constexpr const char* kTypeName = "Thrower";
    void Update() override { throw std::runtime_error("update failed"); }
};

class Receiver : public ComponentOf<Receiver> {
public:
    static constexpr const char* kTypeName = "Receiver";
    std::vector<int> got;
    // The handler exists only once Awake has run. It takes an int payload: any_cast throws on any
    // other type.
    void Awake() override {
        RegisterMessage("InitWithData", [this](const std::any& a) { got.push_back(std::any_cast<int>(a)); });
    }
};
}  // namespace

class ObjectTest : public EngineTest {
protected:
    void SetUp() override { journal = &events; }
    // The event list is destroyed before the engine, which belongs to the base fixture. With the
    // pointer cleared first, callbacks that run while the engine goes down cannot write to a dead
    // vector.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> events;
};

// Lookups by a base class, a derived class and an interface (a cross-cast),
// asked over and over in mixed order: the answers that are kept per class
// must be those of the class asked about.
struct Tappable {
    virtual ~Tappable() = default;
    virtual int Taps() const = 0;
};
class TapCounter : public ComponentOf<TapCounter>, public Tappable {
public:
    static constexpr const char* kTypeName = "TapCounter";
    int Taps() const override { return 3; }
};
// Inherits kTypeName from Recorder, so the name cannot tell the two apart. Lookups by Recorder
// must find this class, while lookups by LoudRecorder must not find a plain Recorder.
class LoudRecorder : public Recorder {};

TEST_F(ObjectTest, ComponentsAreFoundByBaseDerivedAndInterfaceEveryTime) {
    GameObject* plain = GameObject::Create("Plain");
    Recorder* recorder = plain->AddComponent<Recorder>();
    TapCounter* counter = plain->AddComponent<TapCounter>();
    GameObject* loud = GameObject::Create("Loud");
    LoudRecorder* loudRecorder = loud->AddComponent<LoudRecorder>();
    // Later rounds repeat the same questions, so an answer kept from an earlier one has to be
    // right too.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(plain->GetComponent<Recorder>(), recorder);
        EXPECT_EQ(plain->GetComponent<LoudRecorder>(), nullptr);
        EXPECT_EQ(loud->GetComponent<Recorder>(), loudRecorder);
        EXPECT_EQ(loud->GetComponent<LoudRecorder>(), loudRecorder);
        Tappable* tappable = plain->GetComponent<Tappable>();
        // The cast yields the address of the Tappable part, which can differ from the start of the
        // component. The lookup must return that adjusted pointer.
        ASSERT_EQ(tappable, static_cast<Tappable*>(counter));
        EXPECT_EQ(tappable->Taps(), 3);
        EXPECT_EQ(loud->GetComponent<Tappable>(), nullptr);
        EXPECT_EQ(plain->GetComponents<Tappable>().size(), 1u);
        // The plain recorder and the derived one both count.
        EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 2u);
    }
}

TEST_F(ObjectTest, LifecycleRunsInOrderAcrossFramesAndDestroy) {
    auto* o = GameObject::Create("A");
    o->AddComponent<Recorder>();
    // Both calls happen inside AddComponent, as the object is active; Start waits for the first
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    Frames(2);
    GameObject::Destroy(o);
    Frames(1);
    // Three updates, although only two frames ran before Destroy: the object still gets its full
    // third frame, and OnDisable and OnDestroy follow at the end of it.
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                                "r:Update", "r:LateUpdate", "r:Update", "r:LateUpdate", "r:OnDisable",
                                                "r:OnDestroy"}));
}

TEST_F(ObjectTest, InactiveObjectWakesOnFirstActivationAndDisablesWithParent) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent);
    // Switched off before the component is added, so Awake is held back until the first
    // activation.
    child->SetActive(false);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(events.empty());
    child->SetActive(true);
    // The child keeps its own flag and is inactive only through its parent, yet its components
    // still get OnDisable.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
}

TEST_F(ObjectTest, HandleReadsNullOnlyAfterTheEndOfTheFrame) {
    auto* o = GameObject::Create("Doomed");
    auto* c = o->AddComponent<Recorder>();
    Handle<GameObject> ho(o);
    Handle<Recorder> hc(c);
    // Only marks the object. Both handles, to the object and to its component, turn null once the
    // frame has ended.
    GameObject::Destroy(o);
    EXPECT_TRUE(ho) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    // A new object that reuses the slot must not revive the old handle.
    auto* fresh = GameObject::Create("Fresh");
    EXPECT_FALSE(ho);
    EXPECT_NE(Handle<GameObject>(fresh), ho);
}

TEST_F(ObjectTest, SceneLoadKeepsPersistentObjectsOnly) {
    eng->Scenes().Register(0, "First", [] { GameObject::Create("FirstThing"); });
    eng->Scenes().Register(1, "Second", [] { GameObject::Create("SecondThing"); });
    eng->Scenes().LoadScene(0);
    Frames(1);
    // Created while the first scene is active, so it would go with that scene if it were not
    // marked to stay.
    auto* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // Held by handle, since the object is destroyed by the second load and a raw pointer would
    // dangle.
    Handle<GameObject> first(GameObject::Find("FirstThing", false));
    ASSERT_TRUE(first);
    eng->Scenes().LoadScene(1);
    EXPECT_TRUE(first) << "a load is applied at the end of the frame";
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(GameObject::Find("Keeper", false), keeper);
    EXPECT_NE(GameObject::Find("SecondThing", false), nullptr);
    EXPECT_EQ(eng->Scenes().GetActiveScene()->name, "Second");
}

TEST_F(ObjectTest, AsyncLoadHoldsUntilActivationIsAllowed) {
    eng->Scenes().Register(4, "Decor", [] { GameObject::Create("Room"); });
    auto op = eng->Scenes().LoadSceneAsync(4);
    // Set before any frame runs, so the load cannot complete first.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FALSE(op->isDone);
    // A load that is held back stops at 0.9 with isDone false, however many frames pass. One frame
    // after the flag is set it is done and its objects exist.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("Room", false), nullptr);
}

TEST_F(ObjectTest, SendMessageReachesHandlersAndReportsMissingReceivers) {
    auto* o = GameObject::Create("Window");
    auto* r = o->AddComponent<Receiver>();
    LogCapture capture;
    EXPECT_TRUE(o->SendMessage("InitWithData", 7));
    EXPECT_EQ(r->got, std::vector<int>{7});
    // The last argument makes the receiver optional: the result is still false, but no error is
    // logged. Left out, as in the next call, a missing receiver is reported.
    EXPECT_FALSE(o->SendMessage("OnWindowOpened", {}, false));
    EXPECT_TRUE(capture.Texts(LogType::Error).empty()) << "optional message: no error";
    EXPECT_FALSE(o->SendMessage("OnWindowOpened"));
    EXPECT_EQ(capture.Count("SendMessage OnWindowOpened has no receiver!"), 1);
}

TEST_F(ObjectTest, BroadcastReachesActiveChildren) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root)->AddComponent<Receiver>();
    auto* hidden = GameObject::Create("Hidden", root);
    auto* b = hidden->AddComponent<Receiver>();
    // Hidden only after its component was added, so the handler is already registered. The
    // broadcast has to skip it for being inactive, not for lacking a handler.
    hidden->SetActive(false);
    root->BroadcastMessage("InitWithData", 3);
    EXPECT_EQ(a->got, std::vector<int>{3});
    EXPECT_TRUE(b->got.empty());
}

TEST_F(ObjectTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>();
    LogCapture capture;
    Frames(2);
    // Two frames, two throws, and two updates of the other object: an exception neither cuts the
    // frame short nor stops the thrower from being updated again.
    EXPECT_EQ(capture.Count("[Thrower] Update threw: update failed"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r:Update"), 2);
}

TEST_F(ObjectTest, FindByPathTagAndType) {
    auto* panel = GameObject::Create("Panel");
    auto* bar = GameObject::Create("Bar Bg", panel);
    auto* prestige = GameObject::Create("Prestige", bar);
    prestige->tag = "GameController";
    auto* hidden = GameObject::Create("Secret", panel);
    hidden->AddComponent<Receiver>();
    hidden->SetActive(false);

    // A path on an object starts below it, so "Panel" is left out here. The static Find takes the
    // path from the root, or a bare name at any depth.
    EXPECT_EQ(panel->Find("Bar Bg/Prestige"), prestige);
    EXPECT_EQ(GameObject::Find("Panel/Bar Bg/Prestige", false), prestige);
    EXPECT_EQ(GameObject::Find("Prestige", false), prestige);
    // The second argument says whether inactive objects are searched as well.
    EXPECT_EQ(GameObject::Find("Secret", false), nullptr);
    EXPECT_EQ(GameObject::Find("Secret", true), hidden);
    EXPECT_EQ(GameObject::FindWithTag("GameController"), prestige);
    EXPECT_EQ(panel->GetComponentsInChildren<Receiver>(true).size(), 1u);
    EXPECT_TRUE(panel->GetComponentsInChildren<Receiver>(false).empty());
    EXPECT_EQ(GameObject::FindObjectsOfType<Receiver>(true).size(), 1u);
}

TEST_F(ObjectTest, ReparentKeepsWorldOrLocalPlacement) {
    auto* a = GameObject::Create("A");
    a->transform()->localPosition = {1, 2, 0};
    a->transform()->localScale = {2, 2, 1};
    auto* b = GameObject::Create("B");
    b->transform()->localPosition = {5, 5, 0};

    // Keeps the world placement: with the parent at x 1 and scale 2, world x 5 becomes local (5 -
    // 1) / 2 = 2.
    b->SetParent(a, true);
    EXPECT_NEAR(b->transform()->position().x, 5, 1e-5);
    EXPECT_NEAR(b->transform()->localPosition.x, 2, 1e-5);
    // Keeps the local placement instead: local x 2 without a parent is world x 2.
    b->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().x, 2, 1e-5);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(ObjectTest, SiblingOrderIsDrawOrder) {
    auto* p = GameObject::Create("P");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    // From a, b, c this gives c, a, b; moving a to the end then gives c, b, a.
    c->SetSiblingIndex(0);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), b);
    EXPECT_EQ(p->GetChild(2), a);
}

TEST_F(ObjectTest, InstantiateClonesTreeAndTemplatesByPath) {
    auto* original = GameObject::Create("Coin");
    GameObject::Create("Shine", original)->AddComponent<Recorder>()->label = "shine";
    // Drops what the original's recorder noted, so that only the clone's callbacks are compared.
    events.clear();
    auto* clone = GameObject::Instantiate(*original);
    EXPECT_EQ(clone->name, "Coin(Clone)");
    ASSERT_NE(clone->Find("Shine"), nullptr);
    EXPECT_EQ(clone->Find("Shine")->GetComponent<Recorder>()->label, "shine");
    // The clone's Awake already carries the copied label, so fields must be copied before Awake
    // runs; otherwise it would read "r:Awake".
    EXPECT_EQ(events, (std::vector<std::string>{"shine:Awake", "shine:OnEnable"}));

    Resources::RegisterTemplate("AllScene/TestThing", [](GameObject* parent) {
        return GameObject::Create("TestThing", parent);
    });
    auto* made = Resources::Instantiate("AllScene/TestThing", original);
    EXPECT_EQ(made->parent(), original);
    // An unknown path throws instead of returning null.
    EXPECT_THROW(Resources::Instantiate("AllScene/Nope"), ResourceError);
}

TEST_F(ObjectTest, RectTransformAnchorsInParent) {
    auto* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->rectTransform()->FillParent();
    auto* corner = GameObject::Create("Corner", canvas, true);
    auto* rt = corner->rectTransform();
    // Both anchors on the parent's upper right corner leave sizeDelta as the full size, and the
    // pivot at {1, 1} puts the rect's own upper right corner on that point.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->sizeDelta = {100, 50};
    Rect r = rt->WorldRect();
    // The far edges are those of the canvas, so the rect runs from 412 to 512 across and from 250
    // to 300 up.
    EXPECT_FLOAT_EQ(r.xMax(), 512);
    EXPECT_FLOAT_EQ(r.yMax(), 300);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);
}
