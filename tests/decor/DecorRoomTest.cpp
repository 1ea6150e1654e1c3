// The room layouts as input (what is skipped and why), the rules that pick
// each category's look and part names, and the shipped room content.
#include <gtest/gtest.h>

#include "DecorFixture.h"

#include <set>

#include "engine/art/SpriteManifest.h"
#include "engine/art/Painters.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "decor/room/DecorItemsController.h"
#include "decor/room/DecorLayout.h"
#include "decor/room/DecorRoomRules.h"
#include "decor/room/DecorSpriteMap.h"
#include "decor/room/DecorBackgroundMaterial.h"
#include "decor/scene/DecorSceneController.h"

namespace {

using DecorRoomTest = DecorFixture;

// Vectors are written as "x,y" strings. The curtain's first variant places two parts, the second
// of them mirrored by a negative x scale; its second variant places one part and gives no scale.
const char* kTwoCategories = R"([
  {"name": "floor", "decorItemProperty": [{"pos": ["1.5,-2"], "scale": ["2,1"], "sorting_order": [3]}],
   "defaultPos": {"pos": ["0,0"]}, "bubble_pos": ""},
  {"name": "curtain", "bubble_pos": "10.5,-4", "decorItemProperty": [
     {"pos": ["1,1", "3,1"], "scale": ["1,1", "-1,1"]}, {"pos": ["2,2"]}]}
])";

TEST_F(DecorRoomTest, LayoutEntriesAreReadAndBrokenOnesSkipped) {
    // The last two arguments are the room and the number of categories expected. Entries are
    // matched to categories by their place in the array.
    DecorLayout layout = DecorLayout::Parse(kTwoCategories, 0, 2);
    ASSERT_TRUE(layout.items[0] && layout.items[1]);
    EXPECT_EQ(layout.items[0]->decorItemProperty[0].pos->at(0), (engine::Vector2{1.5f, -2}));
    EXPECT_EQ(layout.items[0]->bubble_pos, (engine::Vector2{0, 0})) << "an empty bubble_pos is the origin";
    EXPECT_EQ(layout.items[1]->bubble_pos, (engine::Vector2{10.5f, -4}));
    // The variants place two parts and one part; the category counts as having two.
    EXPECT_EQ(layout.items[1]->PartCount(), 2);
    EXPECT_FALSE(layout.items[1]->decorItemProperty[1].scale) << "an absent array stays absent";

    struct Case {
        const char* json;
        int categories;
        std::vector<bool> drawn;
    };
    // An entry is drawn only if it is an object whose variants give at least one position. Text
    // that is not an array, an empty variant list, a missing pos and an empty pos all leave the
    // category out. Bad elements inside a pos list do not: "x,1" and 7 still leave an entry that
    // is drawn.
    for (const Case& c : {Case{"not json", 2, {false, false}}, Case{"{}", 1, {false}},
                          Case{kTwoCategories, 3, {true, true, false}},  // too few entries
                          Case{R"([{"decorItemProperty": []}, 5])", 2, {false, false}},
                          Case{R"([{"decorItemProperty": [{"scale": ["1,1"]}]}])", 1, {false}},
                          Case{R"([{"decorItemProperty": [{"pos": []}]}])", 1, {false}},
                          Case{R"([{"decorItemProperty": [{"pos": ["x,1", 7]}]}])", 1, {true}}}) {
        SCOPED_TRACE(c.json);
        const DecorLayout parsed = DecorLayout::Parse(c.json, 0, c.categories);
        // The result has one slot per expected category even when the text cannot be read, so it
        // can be indexed by category number without a size check.
        ASSERT_EQ(parsed.items.size(), c.drawn.size());
        for (std::size_t i = 0; i < c.drawn.size(); ++i) EXPECT_EQ(parsed.items[i].has_value(), c.drawn[i]) << i;
    }
    // A component that is not a number reads as 0 and the other one is kept.
    EXPECT_EQ(ParseLayoutVector("x,1"), (engine::Vector2{0, 1}));
}

TEST_F(DecorRoomTest, LooksAndPartNamesFollowTheEntry) {
    // A variant of 0 or more wins over everything. With -1 the category falls back to its default
    // look if it has one, and is hidden otherwise.
    EXPECT_EQ(ChooseDecorLook(2, false), (DecorLook{DecorLookKind::Variant, 2}));
    EXPECT_EQ(ChooseDecorLook(-1, true), (DecorLook{DecorLookKind::Default, -1}));
    EXPECT_EQ(ChooseDecorLook(-1, false), (DecorLook{DecorLookKind::Hidden, -1}));

    DecorItem item;
    item.decorItemProperty.push_back({});
    // Only the number of positions matters for the names. Three positions give shelf_1 to shelf_3,
    // counted from 1, while same_sprite repeats the bare name three times.
    item.decorItemProperty[0].pos = std::vector<engine::Vector2>(3);
    EXPECT_EQ(DecorPartNames("shelf", item), (std::vector<std::string>{"shelf_1", "shelf_2", "shelf_3"}));
    item.decorItemProperty[0].same_sprite = true;
    EXPECT_EQ(DecorPartNames("shelf", item), (std::vector<std::string>{"shelf", "shelf", "shelf"}));
    // The look is added after the part number, so curtain_1_0 is the first curtain part in variant
    // 0.
    EXPECT_EQ(DecorSpriteName("curtain_1", {DecorLookKind::Variant, 0}), "curtain_1_0");
    EXPECT_EQ(DecorSpriteName("sofa", {DecorLookKind::Default, -1}), "sofa_default");
}

TEST_F(DecorRoomTest, TheLivingRoomHidesUnboughtTutorialPiecesAfterTheTutorial) {
    std::set<int> boughtCategories;
    // Captures the set by reference, so the purchases assigned further down are seen by the same
    // function.
    auto count = [&](int category) { return boughtCategories.count(category) ? 1 : 0; };
    using Names = std::vector<std::string>;
    EXPECT_EQ(HiddenLivingRoomPieces(0, false, count), Names{});
    EXPECT_EQ(HiddenLivingRoomPieces(0, true, count), (Names{"table", "flower", "sofa", "standing_lamp"}));
    // Categories 4 and 8 are the table and the sofa, so those two drop out of the hidden list and
    // the other two stay in it.
    boughtCategories = {4, 8};
    EXPECT_EQ(HiddenLivingRoomPieces(0, true, count), (Names{"flower", "standing_lamp"}));
    // The rule belongs to room 0; in another room the same purchases hide nothing.
    EXPECT_EQ(HiddenLivingRoomPieces(2, true, count), Names{});
}

// Checks the shipped data files against each other: the sprite manifest, the room layouts, the
// sprite maps and the manager's tables. A piece added to one of them must be added to the others.
TEST_F(DecorRoomTest, ShippedRoomsHaveALayoutEntryAndDrawingsForEveryLook) {
    std::set<std::string> drawings;
    for (const auto& def : engine::ParseSpriteManifest(engine::Resources::LoadText("Art/decor")).sprites) {
        // A drawing needs a kind that can be drawn, either an emoji or a registered painter.
        EXPECT_TRUE(def.kind == "emoji" || engine::IsPainter(def.kind)) << def.name;
        drawings.insert(def.name);
    }
    int defaults = 0;
    for (int room = 0; room < 4; ++room) {
        SCOPED_TRACE(room);
        const int categories = DecorManager::GetTotalDecorCount(room);
        const DecorLayout layout = DecorLayout::Load(room, categories);
        const DecorSpriteMap sprites = DecorSpriteMap::Load(room);
        // The map leads from a look's name to a drawing's name, so each target has to exist in the
        // manifest.
        for (const auto& [name, sprite] : sprites.Entries()) EXPECT_TRUE(drawings.count(sprite)) << name;
        for (int category = 0; category < categories; ++category) {
            const std::string& name = DecorManager::DECOR_NAMES.at(room)[category];
            // Stops the test here, because the entry is dereferenced next.
            ASSERT_TRUE(layout.items[category]) << name;
            const DecorItem& item = *layout.items[category];
            EXPECT_EQ(item.name, name);
            // One placement for each of the three variants that the loop below asks for.
            EXPECT_EQ(item.decorItemProperty.size(), 3u);
            // Whether a category has a default look is stored in its variant 0 row. The layout
            // must agree by giving a defaultPos exactly when the row says so.
            const bool hasDefault = manager.FindRow(room, category, 0)->HasDefault_;
            EXPECT_EQ(item.defaultPos.has_value(), hasDefault) << name;
            defaults += hasDefault;
            EXPECT_TRUE(drawings.count("decor_" + std::to_string(room) + "-" + name + "_icon")) << name;
            for (const std::string& part : DecorPartNames(name, item)) {
                for (int variant = 0; variant < 3; ++variant) {
                    EXPECT_TRUE(sprites.Contains(DecorSpriteName(part, {DecorLookKind::Variant, variant}))) << part;
                    EXPECT_TRUE(sprites.Contains("icon-" + name + "_" + std::to_string(variant) + "_icon")) << name;
                }
                if (hasDefault) EXPECT_TRUE(sprites.Contains(part + "_default")) << part;
            }
        }
    }
    // The sum over all four rooms. It has to be changed along with the content when a category
    // gains or loses its default look.
    EXPECT_EQ(defaults, 21);
    for (int room = 1; room < 4; ++room) EXPECT_TRUE(drawings.count("decor_bg_" + std::to_string(room)));
    for (int room = 0; room < 4; ++room) EXPECT_TRUE(drawings.count("decor_" + std::to_string(room) + "_preview"));
}

// The room drawn from a small layout: looks, places, mirrored parts, what a
// missing drawing shows, and the tutorial pieces.
class DecorItemsControllerTest : public DecorFixture {
protected:
    // The base fixture comes first because the controller is given a pointer to its manager. A
    // scene has to be loaded and one frame run before objects are created.
    void SetUp() override {
        DecorFixture::SetUp();
        eng = std::make_unique<engine::Engine>(nullptr, engine::Engine::Options{true});
        eng->Scenes().Register(0, "Room", [] {});
        eng->Scenes().LoadScene(0);
        eng->RunFrame();
        layout = DecorLayout::Load(0, DecorManager::GetTotalDecorCount(0));
        // Deliberately small: the floor has variant 0 and a default, and both curtain parts share
        // one drawing for variant 1. Any other look has no entry, which lets the tests see what a
        // missing drawing does.
        sprites = DecorSpriteMap::Parse("floor_0 decor0.floor_0\nfloor_default decor0.floor_default\n"
                                        "curtain_1_1 decor0.curtain_1\ncurtain_2_1 decor0.curtain_1\n");
        engine::GameObject* o = engine::GameObject::Create("Decor Items");
        room = o->AddComponent<DecorItemsController>();
        room->layout = &layout;
        room->sprites = &sprites;
        room->decorManager = &manager;
        // Needs the three pointers set above, since it builds the part objects of room 0 from the
        // layout.
        room->LoadDecorItemsPosition(0);
    }
    void TearDown() override {
        // The engine goes first, so its components are gone before the layout, sprites and manager
        // they point to.
        eng.reset();
        DecorFixture::TearDown();
    }
    engine::GameObject* Part(const char* name) { return room->gameObject()->Find(name); }
    // The name must be that of an existing part, as the result of the search is used directly.
    engine::SpriteRenderer* Renderer(const char* name) { return Part(name)->GetComponent<engine::SpriteRenderer>(); }

    std::unique_ptr<engine::Engine> eng;
    DecorLayout layout;
    DecorSpriteMap sprites;
    DecorItemsController* room = nullptr;
};

TEST_F(DecorItemsControllerTest, EachCategoryShowsItsLookInItsPlace) {
    // One container per living room category, each holding that category's parts; the curtain,
    // category 7, has two.
    ASSERT_EQ(room->decorItemContainers.size(), 19u);
    ASSERT_EQ(room->decorItemContainers[7].size(), 2u);
    std::vector<int> variants = manager.GetVariants();  // nothing bought: -1 everywhere
    variants[7] = 1;
    room->RenderDecorItemsWithData(variants);
    EXPECT_TRUE(Part("floor")->activeSelf()) << "the floor has a default look";
    EXPECT_EQ(Renderer("floor")->sprite.name, "decor0.floor_default");
    EXPECT_FALSE(Part("clock")->activeSelf()) << "the clock has none";
    EXPECT_EQ(Renderer("curtain_1")->sprite.name, "decor0.curtain_1");
    EXPECT_LT(Part("curtain_2")->transform()->localScale.x, 0) << "the second curtain is mirrored";
    EXPECT_GT(Part("curtain_2")->transform()->position().x, Part("curtain_1")->transform()->position().x);

    // Changes a single category without a new set of variants, and without buying anything.
    room->ChangeDecor(0, 0);
    EXPECT_EQ(Renderer("floor")->sprite.name, "decor0.floor_0");
    EXPECT_EQ(Renderer("floor")->sortingOrder, 1);
    room->ChangeDecor(0, 2);  // this map has no drawing for it
    // A look without a drawing leaves the renderer empty instead of keeping the previous picture.
    EXPECT_TRUE(Renderer("floor")->sprite.IsNull());
    // No floor variant is in use, so going back means the default look.
    room->RestoreDecor(0);
    EXPECT_EQ(Renderer("floor")->sprite.name, "decor0.floor_default");
}

TEST_F(DecorItemsControllerTest, AfterTheFirstDecorTutorialUnboughtPiecesStayHidden) {
    // Makes room for the flag at index 3, which marks the tutorial as shown once it is set below.
    record().dialogueShowed->resize(9, false);
    room->RenderDecorItemsWithData(manager.GetVariants());
    EXPECT_TRUE(Part("sofa")->activeSelf()) << "before the tutorial the sofa shows its default look";
    (*record().dialogueShowed)[3] = true;
    // Buys and uses the sofa, category 8, so it is the one tutorial piece here that stays visible.
    manager.Build(0, 8, 1);
    manager.Use(8, 1);
    room->RenderDecorItemsWithData(manager.GetVariants());
    EXPECT_TRUE(Part("sofa")->activeSelf());
    EXPECT_FALSE(Part("table")->activeSelf());
    EXPECT_FALSE(Part("standing_lamp")->activeSelf());
}

}  // namespace

// The tutorial's light switch in the living room: the dark room gets its lit
// background.
TEST_F(DecorItemsControllerTest, TheLightSwitchLightsTheLivingRoom) {
    engine::GameObject* background = engine::GameObject::Create("Background");
    auto* bg = background->AddComponent<engine::SpriteRenderer>();
    auto* scene = engine::GameObject::Create("Decor Scene")->AddComponent<DecorSceneController>();
    scene->background = bg;
    EXPECT_TRUE(bg->sprite.name.empty());
    scene->OnDialogueActionTriggered("turn_on_light");
    EXPECT_EQ(bg->sprite.name, "decor_bg_0");
}

// Hiding the living room's floor or flower also turns off their shading in
// the background; other pieces and other rooms leave it alone.
TEST_F(DecorItemsControllerTest, HidingTheFloorOrTheFlowerFadesTheirBackgroundShading) {
    struct Case {
        int room;
        int category;
        // The values expected after the piece is hidden, where 1 is full shading and 0 is none.
        // The floor owns one value and the flower two, which fade together.
        float floor, flowerA, flowerB;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1},
        {0, 6, 1, 0, 0},
        {0, 3, 1, 1, 1},
        {1, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        engine::GameObject* background = engine::GameObject::Create("Background");
        auto* material = background->AddComponent<DecorBackgroundMaterial>();
        // The child layer bears the name of the value that drives it, and its alpha is expected to
        // match that value.
        engine::GameObject* layer = engine::GameObject::Create("_Opacity2", background);
        auto* shading = layer->AddComponent<engine::SpriteRenderer>();
        room->backgroundMaterial = material;
        // Only the room number changes; the parts built for room 0 stay. Category 0 therefore
        // fades the floor's shading in room 0 but must not in room 1.
        room->room = c.room;
        room->HideDecor(c.category);
        EXPECT_EQ(material->GetFloat("_Opacity1"), c.floor) << c.room << "/" << c.category;
        EXPECT_EQ(material->GetFloat("_Opacity2"), c.flowerA) << c.room << "/" << c.category;
        EXPECT_EQ(material->GetFloat("_Opacity3"), c.flowerB) << c.room << "/" << c.category;
        EXPECT_EQ(shading->color.a, c.flowerA) << "the layer follows its value";
        // Showing the piece again does not bring the shading back.
        room->ChangeDecor(c.category, 0);
        EXPECT_EQ(material->GetFloat("_Opacity1"), c.floor);
        // Each case gets a new background because faded values stay faded and would spill into the
        // next one.
        engine::GameObject::Destroy(background);
    }
    room->backgroundMaterial = {};
    room->HideDecor(0);  // no background: nothing to fade, no crash
}
