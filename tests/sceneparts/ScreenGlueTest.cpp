// The early localisation loader and the skeleton attachment setter.
#include <gtest/gtest.h>

#include <memory>

#include "flow/screen/LocalizationLoaderTweaked.h"
#include "flow/screen/SkeletonReplaceAttachment.h"
#include "engine/animation/Skeleton.h"
#include "tests/core/CoreTestFixture.h"

namespace {

class LocalizationLoaderWorld : public CoreWorld {
protected:
    // The test empties the one shared localisation instance, so the tables are loaded again here
    // before other tests look up texts in it.
    void TearDown() override {
        engine::Localization::Instance().LoadFromResources();
        CoreWorld::TearDown();
    }
};

TEST_F(LocalizationLoaderWorld, TablesAreThereWhenTheObjectIsCreatedAndTheFirstFrameLeavesThem) {
    engine::Localization& localization = engine::Localization::Instance();
    localization.Clear();
    localization.SetLanguage("ES");
    // Makes sure the tables are really gone. Otherwise the translation below could come from an
    // earlier load and prove nothing.
    ASSERT_FALSE(localization.HasKey("loading_txt"));

    // No frame runs between this line and the lookup, so the tables have to be loaded while the
    // component is being added.
    engine::GameObject::Create("Localization")->AddComponent<LocalizationLoaderTweaked>();
    EXPECT_EQ(localization.Translate("loading_txt"), "Cargando...");

    // A second load before the first frame would put back what this removes.
    localization.LoadTable("ES", "loading_txt\tprobe");
    Frames(2);
    EXPECT_EQ(localization.Translate("loading_txt"), "probe");
}

// A chest with a lid slot showing "lid_closed"; "lid_open" is known to it.
std::shared_ptr<engine::SkeletonData> ChestData() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->bones.push_back({"root"});
    // Both slots name their bone by index, 0 being the root pushed above. Their own order counts
    // too: the lid comes second, which is why the tests find it at Pose()[1].
    data->slots.push_back({"body", 0, "chest_body"});
    data->slots.push_back({"lid", 0, "lid_closed"});
    data->attachments["chest_body"] = {"chest_body"};
    data->attachments["lid_closed"] = {"lid_closed"};
    data->attachments["lid_open"] = {"lid_open", {0, 0.5f}};
    return data;
}

class SkeletonAttachmentWorld : public CoreWorld {
protected:
    // Builds a chest whose player uses the shared data, while source is the data the replacement
    // is given to look in. The two can be the same, differ, or source can be null.
    engine::SkeletonAnimation* MakeChest(std::shared_ptr<const engine::SkeletonData> source, std::string path,
                                         std::string slot) {
        engine::GameObject* o = engine::GameObject::Create("Chest");
        auto* player = o->AddComponent<engine::SkeletonAnimation>();
        player->skeletonData = shared;
        auto* replace = o->AddComponent<SkeletonReplaceAttachment>();
        replace->skeletonDataSource = std::move(source);
        replace->attachmentPath = std::move(path);
        replace->targetSlot = std::move(slot);
        return player;
    }
    std::shared_ptr<engine::SkeletonData> shared = ChestData();
};

TEST_F(SkeletonAttachmentWorld, TheSlotShowsTheAttachmentFromTheFirstFrameOn) {
    engine::SkeletonAnimation* player = MakeChest(shared, "lid_open", "lid");
    // The replacement's fields are filled in after AddComponent, so it cannot act on creation.
    // Until the first frame the slot shows the attachment it was set up with.
    EXPECT_EQ(player->GetAttachment("lid"), "lid_closed");
    Frames(1);
    EXPECT_EQ(player->GetAttachment("lid"), "lid_open");
    EXPECT_EQ(player->GetAttachment("body"), "chest_body");
    ASSERT_EQ(player->Pose().size(), 2u);
    EXPECT_EQ(player->Pose()[1].sprite, "lid_open");
}

TEST_F(SkeletonAttachmentWorld, AnAttachmentOfAnotherAssetIsDrawnWithoutChangingTheSharedOne) {
    auto skins = std::make_shared<engine::SkeletonData>();
    // This data has no bones or slots, just the attachment. The skeleton itself still comes from
    // the chest's player.
    skins->attachments["lid_gold"] = {"lid_gold", {0, 0.25f}};
    engine::SkeletonAnimation* player = MakeChest(skins, "lid_gold", "lid");
    engine::GameObject* other = engine::GameObject::Create("Other Chest");
    auto* otherPlayer = other->AddComponent<engine::SkeletonAnimation>();
    otherPlayer->skeletonData = shared;
    Frames(1);

    EXPECT_EQ(player->GetAttachment("lid"), "lid_gold");
    EXPECT_EQ(player->Pose()[1].sprite, "lid_gold");
    // The height is the gold lid's own offset of 0.25, so the offset was taken over together with
    // the sprite.
    EXPECT_FLOAT_EQ(player->Pose()[1].position.y, 0.25f);
    // The other chest draws from the same data object, so an attachment added there would reach
    // beyond the one chest that asked for it.
    EXPECT_EQ(shared->attachments.count("lid_gold"), 0u);
    EXPECT_EQ(otherPlayer->GetAttachment("lid"), "lid_closed");
}

TEST_F(SkeletonAttachmentWorld, WhatCannotBeFoundIsWarnedAndTheSkeletonKeepsItsPose) {
    struct Case {
        const char* name;
        bool withSource;
        const char* path;
        const char* slot;
        const char* warning;
    };
    // A null source ends in the same warning as a source that lacks the attachment.
    const Case cases[] = {
        {"missing slot", true, "lid_open", "handle", "[SkeletonReplaceAttachment] No slot handle on Chest"},
        {"missing attachment", true, "lid_broken", "lid", "[SkeletonReplaceAttachment] No attachment lid_broken on Chest"},
        {"own data, missing attachment", false, "lid_broken", "lid",
         "[SkeletonReplaceAttachment] No attachment lid_broken on Chest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round gets its own capture. The second and third cases expect the same text, so a
        // capture kept across rounds would let the third pass on the second one's warning.
        engine::LogCapture capture;
        engine::SkeletonAnimation* player = MakeChest(c.withSource ? shared : nullptr, c.path, c.slot);
        Frames(1);
        EXPECT_TRUE(capture.Contains(c.warning));
        EXPECT_EQ(player->GetAttachment("lid"), "lid_closed");
    }
}

TEST_F(SkeletonAttachmentWorld, WithoutASkeletonPlayerItWarns) {
    engine::LogCapture capture;
    auto* replace = engine::GameObject::Create("Empty")->AddComponent<SkeletonReplaceAttachment>();
    replace->targetSlot = "lid";
    Frames(1);
    EXPECT_TRUE(capture.Contains("[SkeletonReplaceAttachment] No skeleton on Empty"));
}

}  // namespace
