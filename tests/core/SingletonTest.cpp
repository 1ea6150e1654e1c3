/*
 * Exercises the generic Singleton accessor through a small component, Probe. The first Instance
 * call adopts a Probe already in the scene, or else creates a persistent object and sends it
 * OnSingletonCreated. Once that object is destroyed or the engine shuts down, Instance returns
 * null. The accessor's state and Probe's records are static and outlive a test's world, so the
 * fixture has to reset them.
 */
#include <gtest/gtest.h>

#include "flow/start/Singleton.h"
#include "tests/core/CoreTestFixture.h"

namespace {

// A singleton of its own, so the generic accessor is tested without the
// start-up that Core runs behind it.
class Probe : public engine::ComponentOf<Probe, Singleton<Probe>> {
public:
    static constexpr const char* kTypeName = "Probe";
    Probe() { RegisterMessage("OnSingletonCreated", &Probe::OnSingletonCreated); }
    void OnSingletonCreated() {
        ++created;
        // Enters the accessor again while the first Instance call is still running; null or a
        // second object would leave this false.
        nestedAccessWasSelf = Singleton<Probe>::Instance() == this;
    }
    // Static, so the count can still be read after the component is destroyed.
    static inline int created = 0;
    static inline bool nestedAccessWasSelf = false;
};

class SingletonTest : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        Singleton<Probe>::ResetStateForTests();
        Probe::created = 0;
        Probe::nestedAccessWasSelf = false;
    }
    void TearDown() override {
        CoreWorld::TearDown();
        // Comes last, so a quitting flag set while the world goes down does not reach the next
        // test.
        Singleton<Probe>::ResetStateForTests();
    }
};

TEST_F(SingletonTest, FirstAccessCreatesOnePersistentObjectAndAnnouncesIt) {
    Probe* probe = Singleton<Probe>::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->gameObject()->name, "(singleton) Probe");
    EXPECT_TRUE(IsPersistent(probe->gameObject()));
    EXPECT_EQ(Probe::created, 1);
    // The instance was stored before the message went out.
    EXPECT_TRUE(Probe::nestedAccessWasSelf);

    EXPECT_EQ(Singleton<Probe>::Instance(), probe);
    EXPECT_EQ(CountNamed("(singleton) Probe"), 1);
    EXPECT_EQ(Probe::created, 1);

    const bool noticeLogged = log.Contains(
        "[Singleton] An instance of Probe is needed in the scene, so '(singleton) Probe'");
    // The notice belongs to development builds; comparing with the setting checks both its
    // presence and its absence.
    EXPECT_EQ(noticeLogged, Settings::developmentBuild);
}

TEST_F(SingletonTest, AnInstanceAlreadyInTheSceneIsUsedAsItIs) {
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    Probe* existing = placed->AddComponent<Probe>();

    EXPECT_EQ(Singleton<Probe>::Instance(), existing);
    EXPECT_EQ(placed->name, "Placed");
    // An adopted instance gets no creation message; only an object the accessor made itself does.
    EXPECT_EQ(Probe::created, 0);
    EXPECT_EQ(CountNamed("(singleton) Probe"), 0);
    EXPECT_EQ(log.Contains("[Singleton] Using instance already created: Placed"), Settings::developmentBuild);
}

TEST_F(SingletonTest, TwoInstancesInTheSceneAreReportedAndOneIsReturned) {
    Probe* first = engine::GameObject::Create("A")->AddComponent<Probe>();
    Probe* second = engine::GameObject::Create("B")->AddComponent<Probe>();

    Probe* found = Singleton<Probe>::Instance();
    // Either one is accepted, so the test does not depend on the order in which the scene is
    // searched.
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(CountNamed("(singleton) Probe"), 0);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be more than 1 "
                                       "singleton! Reopenning the scene might fix it."});
}

TEST_F(SingletonTest, AfterItsObjectIsDestroyedNothingIsCreatedAgain) {
    Probe* probe = Singleton<Probe>::Instance();
    engine::GameObject::Destroy(probe->gameObject());
    // A frame runs before the count, so a removal put off to the end of the frame is done by then.
    Frames(1);
    ASSERT_EQ(CountNamed("(singleton) Probe"), 0);

    // Counting all objects also catches one created under another name behind the null result.
    const int objects = TotalObjects();
    EXPECT_EQ(Singleton<Probe>::Instance(), nullptr);
    EXPECT_EQ(Singleton<Probe>::Instance(), nullptr);
    EXPECT_EQ(TotalObjects(), objects);
    EXPECT_EQ(Probe::created, 1);
    // Two calls, two messages: the warning is repeated on each access.
    EXPECT_EQ(log.Count("[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - "
                        "returning null."),
              2);
}

TEST_F(SingletonTest, AQuitDestroysTheSingletonForGood) {
    Singleton<Probe>::Instance();
    // Unlike the test above, nothing destroys the object by hand; the shutdown alone must set the
    // flag.
    eng->Shutdown();
    EXPECT_TRUE(Singleton<Probe>::applicationIsQuitting);
    EXPECT_EQ(Singleton<Probe>::Instance(), nullptr);
}

}  // namespace
