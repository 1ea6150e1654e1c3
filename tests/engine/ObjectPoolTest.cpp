/*
 * Follows one pool from a single prepared copy through lending, returning, growing and losing a
 * copy to destruction. The steps build on each other: what a call returns depends on which copies
 * the earlier ones left out.
 */
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;

class ObjectPoolTest : public EngineTest {};

TEST_F(ObjectPoolTest, CopiesAreLentReturnedAndReusedAndThePoolGrowsOnlyWhenAllAreOut) {
    GameObject* original = GameObject::Create("Spark");
    original->transform()->localScale = {0.5f, 0.5f, 0};
    engine::ObjectPool pool(*original, "Spark Pool", 1, true);
    ASSERT_NE(pool.holder(), nullptr);
    EXPECT_EQ(pool.holder()->name, "Spark Pool");
    EXPECT_EQ(pool.holder()->scene(), eng->Scenes().PersistentScene());
    EXPECT_EQ(pool.Size(), 1);
    EXPECT_EQ(pool.ActiveCount(), 0);

    GameObject* a = pool.Get({1, 2, 0}, 90);
    // The one prepared copy is already out, so this call makes the pool grow from 1 to 2.
    GameObject* b = pool.Get({3, 4, 0}, 0);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.Size(), 2);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->name, "Spark");
    EXPECT_FLOAT_EQ(a->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(a->transform()->rotation(), 90);
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 0.5f);

    pool.Release(a);
    pool.Release(a);  // twice: still lent out only once
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.Get({}, 0), a);
    // Both a and b are out here. Had the double release listed a twice, it would come back again;
    // instead the pool grows to 3.
    GameObject* c = pool.Get({}, 0);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool.Size(), 3);

    // A lent copy destroyed by someone else is not handed out again.
    pool.Release(c);
    GameObject::Destroy(c);
    // Destroy takes effect at the end of a frame, so one has to run before the pool is asked
    // again.
    Frames(1);
    GameObject* d = pool.Get({}, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->activeSelf());
    EXPECT_EQ(pool.Size(), 3);
}

}  // namespace
