/*
 * Tests the way from an item list to a built scene. An entry name is parsed into a kind, a search
 * name and flags; the XML reader collects entries with their coordinates; the scene builder turns
 * these into placed objects, touch areas, shading zones and the names to be found. Bad entries are
 * dropped one at a time along the way, while a file that is no list is refused whole. The builder
 * also reads the static round options, which the fixture resets and some tests then set before
 * building.
 */
#include <cmath>

#include "hidden_object/rules/HOItemList.h"
#include "hidden_object/rules/HOSceneDescription.h"
#include "tests/hidden_object/HORulesFixture.h"

namespace {

using ItemList = HORulesTest;

TEST_F(ItemList, EntryGrammarInItsOrderOfTests) {
    struct Case {
        const char* name;
        HOEntryKind kind;
        const char* searchName;
    };
    // The first part of an entry is its name and the later parts choose the kind. Coins, events
    // and mul entries lose the underscore and number, so coin_2 is searched as coin and several
    // instances share one name. The full entry text is kept beside it.
    const Case cases[] = {
        {"sky,bg2", HOEntryKind::BackgroundNotTouchable, "sky"},
        {"wall,bg2,sh", HOEntryKind::BackgroundNotTouchable, "wall"},  // first match wins
        {"couch,bg", HOEntryKind::Background, "couch"},
        {"teapot,sh", HOEntryKind::Shadow, "teapot"},
        {"glow,anim", HOEntryKind::Animation, "glow"},
        {"zone,rect,0.4", HOEntryKind::ShadingZone, "zone"},
        {"coin_2,nm,coin", HOEntryKind::Coin, "coin"},
        {"quillmothlogo,nm,logo", HOEntryKind::Logo, "quillmothlogo"},
        {"jar,nm,cookies", HOEntryKind::Cookies, "jar"},
        {"ice,nm,freeze", HOEntryKind::Freeze, "ice"},
        {"egg_3,nm,event", HOEntryKind::Event, "egg"},
        {"Vase_1,nm,mul", HOEntryKind::Normal, "Vase"},
        {"light_bulb,nm", HOEntryKind::Normal, "light_bulb"},  // a plain normal keeps its underscore
        {"rubber duck,nm", HOEntryKind::Normal, "rubber duck"},
        {"plant,deco", HOEntryKind::Plain, "plant"},
    };
    for (const Case& c : cases) {
        std::optional<HOEntryName> entry = ParseEntryName(c.name);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->kind, c.kind) << c.name;
        EXPECT_EQ(entry->searchName, c.searchName) << c.name;
        EXPECT_EQ(entry->entryName, c.name);
    }
    std::optional<HOEntryName> flags = ParseEntryName("lamp,nm,s,rot_15");
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->sticky);
    // The angle is kept as written here; the scene builder turns its sign.
    EXPECT_EQ(flags->rotation, 15);
    EXPECT_FLOAT_EQ(ParseEntryName("zone,rect,0.4")->shade, 0.4f);
}

TEST_F(ItemList, BadEntriesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        const char* reason;
    };
    // The rotation has to be the last part: "lamp,nm,s,rot_15" is accepted in the test above, but
    // the same flags the other way round are refused.
    const Case cases[] = {
        {"no comma here", "no comma"}, {"lamp,nm,rot_", "bad rotation"}, {"lamp,nm,rot_15,s", "bad rotation"},
        {"lamp,nm,rot", "bad rotation"}, {"zone,rect,dark", "bad shade"}, {"zone,rect", "bad shade"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseEntryName(c.name, &error)) << c.name;
        // The reason is looked for inside the message, so its wording around that may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(ItemList, ReaderSkipsBadCoordinatesAndRefusesNonLists) {
    engine::LogCapture log;
    auto list = XML_HOItemsData::Parse(R"(<?xml version="1.0"?><xml>
        <item name="a,nm" locX="10" locY="20.5"/>
        <item name="b,nm" locX="ten" locY="20"/>
        <item locX="1" locY="2"/>
        <item name="c,nm" locX="-3" locY="4"/>
    </xml>)");
    ASSERT_TRUE(list);
    // Entry b has a coordinate that is no number and the third has no name. Both are skipped and
    // logged, and a and c keep their order.
    ASSERT_EQ(list->item.size(), 2u);
    EXPECT_EQ(list->item[0].name, "a,nm");
    EXPECT_FLOAT_EQ(list->item[0].locY, 20.5f);
    EXPECT_EQ(list->item[1].name, "c,nm");
    EXPECT_EQ(log.Count("skipped entry"), 2);

    // Three refusals that yield no list: a root element other than xml, text that is not well
    // formed, and a file that does not exist.
    EXPECT_FALSE(XML_HOItemsData::Parse("<items><item name='a,nm'/></items>"));
    EXPECT_FALSE(XML_HOItemsData::Parse("<xml><item"));
    EXPECT_FALSE(XML_HOItemsData::Load("HO/HO99_data_Z"));
    EXPECT_TRUE(log.Contains("missing item list: XMLs/HO/HO99_data_Z"));
}

XML_HOItemsData List(std::vector<XML_HOItemsData::ItemData> items) { return XML_HOItemsData{std::move(items)}; }

// Stands in for the sprite lookup: one size for all names, and no size for a name containing
// "nosprite". The size is captured by value because the returned function outlives the parameter.
HOSpriteSizeLookup Sizes(engine::Vector2 size) {
    return [size](std::string_view name) -> std::optional<engine::Vector2> {
        if (name.find("nosprite") != std::string_view::npos) return std::nullopt;
        return size;
    };
}

TEST_F(ItemList, SceneBuildPlacesSizesAndPairs) {
    engine::Random random(1);
    HOSceneBuildInput input;
    input.level = 3;
    input.listedCount = 1;
    auto scene = HOSceneBuilder::Build(List({{"room,bg", 0, 0},
                                             {"teapot,sh", 105, 105},
                                             {"teapot,nm,rot_15", 100, 100},
                                             {"zone,rect,0.5", 500, 300},
                                             {"broken", 1, 1},
                                             {"x,nm,rot_z", 1, 1},
                                             {"nosprite,nm", 1, 1}}),
                                       Sizes({30, 50}), input, random);
    // The three are "broken" without a comma, the rotation that is no number, and the entry
    // without a sprite.
    EXPECT_EQ(scene.skippedEntries, 3);
    ASSERT_EQ(scene.objects.size(), 3u);  // the zone leaves no object
    const HOSceneObject& teapot = scene.objects[2];
    EXPECT_EQ(teapot.name, "teapot");
    EXPECT_EQ(teapot.entryName, "teapot,nm,rot_15");
    // 100 pixels make one unit and a location is the picture's top left corner, so half the size
    // is added: 1 - 5.12 + 0.15 = -3.97. List coordinates grow downwards, hence the subtraction
    // for y, which gives 1.75.
    EXPECT_NEAR(teapot.position.x, 1.0f - 5.12f + 0.15f, 1e-5);
    EXPECT_NEAR(teapot.position.y, 6.0f - (1.0f + 3.0f + 0.25f), 1e-5);
    EXPECT_EQ(teapot.sortingOrder, 2);
    // The 15 of the entry is stored with its sign turned.
    EXPECT_EQ(teapot.rotValue, -15);
    // Equals the index of the "teapot,sh" object, which stands before its owner in the list.
    EXPECT_EQ(teapot.shadow, 1);
    // Listed: the short side (0.3) grows by 0.15, the long one (0.5) stays.
    ASSERT_TRUE(teapot.listed && teapot.hitBox);
    EXPECT_NEAR(teapot.hitBox->x, 0.45f, 1e-5);
    EXPECT_NEAR(teapot.hitBox->y, 0.5f, 1e-5);
    // The background gets no touch area.
    EXPECT_FALSE(scene.objects[0].hitBox);
    ASSERT_EQ(scene.shadingZones.size(), 1u);
    EXPECT_FLOAT_EQ(scene.shadingZones[0].shade, 0.5f);
    // A zone is placed by its corner, without the half size added to objects: 500 pixels give 5 -
    // 5.12.
    EXPECT_NEAR(scene.shadingZones[0].bounds.x, 5.0f - 5.12f, 1e-5);
    // The teapot is the sole normal object that survives, so this result does not hang on the
    // seed.
    EXPECT_EQ(scene.listedItems, std::vector<std::string>{"teapot"});
}

TEST_F(ItemList, CoinsAndLogoVisibility) {
    HOSceneBuildInput input;
    input.level = 3;
    input.listedCount = 0;
    auto list = List({{"coin_1,nm,coin", 0, 0},
                      {"coin_2,nm,coin", 0, 0},
                      {"coin_3,nm,coin", 0, 0},
                      {"coin_4,nm,coin", 0, 0},
                      {"coin_5,nm,coin", 0, 0},
                      {"quillmothlogo,nm,logo", 0, 0},
                      {"quillmothlogo,nm,logo", 0, 0},
                      {"vase_1,nm,mul", 0, 0},
                      {"vase_2,nm,mul", 0, 0}});
    engine::Random random(5);
    HORoundOptions::numberOfCoinsShowed = 0;
    auto none = HOSceneBuilder::Build(list, Sizes({20, 20}), input, random);
    EXPECT_EQ(none.VisibleCount("coin"), 0);
    // A coin that is not shown gets no touch area either, so it cannot be hit unseen.
    EXPECT_FALSE(none.objects[0].hitBox);
    EXPECT_EQ(none.VisibleCount("quillmothlogo"), 0);  // logos off
    // The two vases are two instances but enter itemNormal as one name.
    EXPECT_EQ(none.InstanceCount("vase"), 2);
    EXPECT_EQ(none.itemNormal, std::vector<std::string>{"vase"});

    HORoundOptions::numberOfCoinsShowed = 2;
    HORoundOptions::showLogos = true;
    int logos = 0;
    // Whether a logo shows is left to chance, so the build is repeated: two coins and at most one
    // logo must hold in all forty rounds.
    for (int round = 0; round < 40; ++round) {
        auto scene = HOSceneBuilder::Build(list, Sizes({20, 20}), input, random);
        ASSERT_EQ(scene.VisibleCount("coin"), 2);
        ASSERT_LE(scene.VisibleCount("quillmothlogo"), 1);
        logos += scene.VisibleCount("quillmothlogo");
        // Pickups grow by 0.1 on small sides.
        ASSERT_TRUE(scene.objects[0].hitBox);
        // A sprite of 20 pixels is 0.2 wide and grows to 0.3.
        EXPECT_NEAR(scene.objects[0].hitBox->x, 0.3f, 1e-5);
    }
    // The wide bounds prove that the logo sometimes shows and sometimes does not, without fixing
    // its odds.
    EXPECT_GT(logos, 5);
    EXPECT_LT(logos, 35);
}

TEST_F(ItemList, HiddenNormalsAndTheirShadows) {
    // Set before the build, which reads it to decide which normal objects are hidden.
    HORoundOptions::hideAllNormalItems = true;
    HOSceneBuildInput input;
    input.mode = HOGameMode::MemoryFlash;
    input.level = 3;
    input.listedCount = 2;
    std::vector<XML_HOItemsData::ItemData> items;
    for (int i = 0; i < 12; ++i) items.push_back({"thing" + std::to_string(i) + ",nm", 0, 0});
    items.push_back({"thing0,sh", 0, 0});
    engine::Random random(2);
    auto scene = HOSceneBuilder::Build(List(items), Sizes({40, 40}), input, random);
    // The twelve names split into eight that stay visible as the flash picture and four hidden
    // ones, which remain in itemNormal for listing.
    EXPECT_EQ(scene.memoryFlashPicture.size(), 8u);
    EXPECT_EQ(scene.itemNormal.size(), 4u);
    int visible = 0;
    for (int i = 0; i < 12; ++i) visible += scene.objects[static_cast<std::size_t>(i)].visible ? 1 : 0;
    EXPECT_EQ(visible, 8);
    // Object 12 is the shadow of thing0 and has to follow it, or a shadow would give away a hidden
    // object.
    EXPECT_EQ(scene.objects[12].visible, scene.objects[0].visible);
    // Listed names come from the hidden ones.
    for (const std::string& name : scene.listedItems)
        EXPECT_EQ(std::find(scene.memoryFlashPicture.begin(), scene.memoryFlashPicture.end(), name),
                  scene.memoryFlashPicture.end());
}

}  // namespace
