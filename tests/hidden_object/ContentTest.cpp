// Every item list the game ships, checked against what the rounds need of it.
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "hidden_object/rules/HOItemSizes.h"
#include "hidden_object/rules/HOListing.h"
#include "hidden_object/rules/HOSceneDescription.h"
#include "hidden_object/rules/HOUtilities.h"
#include "tests/hidden_object/HORulesFixture.h"

namespace {

// Screen areas in pixels that searchable things must stay out of: the
// customer column at the left edge and the top bar.
constexpr float kCustomerColumnRight = 200;
constexpr float kTopBarBottom = 125;

// One item list in both its forms: the entries as loaded and the scene built from them. When the
// list fails to load, both stay empty and only the name is set.
struct ListInfo {
    std::string name;
    HOSceneDescription scene;
    std::vector<XML_HOItemsData::ItemData> raw;
};

// Maps each art name to its code, the third whitespace-separated cell of a row. A name listed
// twice keeps the code of its later row.
std::map<std::string, std::string> EmojiByName() {
    std::map<std::string, std::string> out;
    std::istringstream in(engine::Resources::LoadText("Art/HiddenObject-items.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string name, kind, code;
        cells >> name >> kind >> code;
        out[name] = code;
    }
    return out;
}

// A language's texts from every part folder together, as the game loads them.
std::map<std::string, std::string, std::less<>> TextsOf(const std::string& language) {
    std::map<std::string, std::string, std::less<>> texts;
    for (auto& part : std::filesystem::directory_iterator(engine::Resources::Root() / "Localization")) {
        if (!part.is_directory()) continue;
        auto text = engine::Resources::TryLoadText("Localization/" + part.path().filename().string() + "/" +
                                                   language + ".tsv");
        // merge leaves keys that are already present alone, so a key found in two part folders
        // keeps the text read first. A part without a table for this language is passed over.
        if (text) texts.merge(engine::ParseTranslationTable(*text));
    }
    return texts;
}

// The art table splits its cells at spaces, so a name of several words is looked up with
// underscores: "red ball" becomes "red_ball".
std::string ArtName(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

class ItemListContent : public HORulesTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on sizes
    // being filled.
    void SetUp() override {
        HORulesTest::SetUp();
        auto loaded = HOItemSizes::Load();
        ASSERT_TRUE(loaded);
        sizes = std::move(*loaded);
    }

    // Loads and builds one list the way the tests need it, and already fails the test on a missing
    // list, a skipped entry or a logged content error. Callers get an empty scene after a failed
    // load, so they must check sizes before indexing.
    ListInfo Build(const std::string& listName, HOGameMode mode, HOSearchMode search, int listed) {
        // Capturing starts before the load, so content errors logged while reading the list count
        // as well as those from the build.
        engine::LogCapture log;
        auto list = XML_HOItemsData::Load("HO/" + listName);
        EXPECT_TRUE(list) << listName;
        ListInfo info{listName, {}, {}};
        if (!list) return info;
        info.raw = list->item;
        // The options are shared static state: the reset clears what an earlier build left, and
        // only then is the coin count set. SearchPacksAAndB relies on this 2 when it counts
        // visible coins.
        HORoundOptions::ResetOptions();
        HORoundOptions::numberOfCoinsShowed = 2;
        HOSceneBuildInput input{mode, search, 5, listed, 0, false};
        // A fixed seed gives every run the same random sequence, so a failure can be repeated.
        engine::Random random(1);
        info.scene = HOSceneBuilder::Build(*list, sizes.ForList(listName), input, random);
        EXPECT_EQ(info.scene.skippedEntries, 0) << listName;
        EXPECT_EQ(log.Count("content error"), 0) << listName;
        return info;
    }

    HOItemSizes sizes;
};

// Counts the searchable names that have exactly one instance in the scene; names with several
// copies are not counted.
int Singles(const HOSceneDescription& scene) {
    int n = 0;
    for (const std::string& name : scene.itemNormal) n += scene.InstanceCount(name) == 1 ? 1 : 0;
    return n;
}

// Turns each object's bounds from world units, centred with y up, into pixels from the top-left
// corner, at 100 pixels a unit. An object whose left edge lies 2 units from the scene's left
// border gets left = 200 and just passes. The half pixel in each limit absorbs float rounding.
void ExpectOutOfTheHud(const ListInfo& info) {
    for (const HOSceneObject& object : info.scene.objects) {
        // Scenery and shadows are exempt, since they may run under the controls.
        if (object.type == HOObjectType::Background || object.type == HOObjectType::BackgroundNotTouchable ||
            object.type == HOObjectType::Shadow)
            continue;
        float left = (object.position.x - object.size.x / 2 + HOSceneGeometry::kHalfWidth) * 100;
        float top = (HOSceneGeometry::kHalfHeight - (object.position.y + object.size.y / 2)) * 100;
        float right = left + object.size.x * 100, bottom = top + object.size.y * 100;
        EXPECT_GE(left, kCustomerColumnRight - 0.5f) << info.name << " " << object.entryName;
        EXPECT_GE(top, kTopBarBottom - 0.5f) << info.name << " " << object.entryName;
        EXPECT_LE(right, 1024.5f) << info.name << " " << object.entryName;
        EXPECT_LE(bottom, 600.5f) << info.name << " " << object.entryName;
    }
}

TEST_F(ItemListContent, SearchPacksAAndB) {
    auto emoji = EmojiByName();
    for (int scene = 1; scene <= 15; ++scene) {
        // -1 means no pack of this scene has been measured yet. Pack A runs first and sets both
        // counts, and pack B is then held to them.
        int singlesOfA = -1, normalsOfA = -1;
        for (const char* pack : {"A", "B"}) {
            std::string name = "HO" + std::to_string(scene) + "_data_" + pack;
            ListInfo info = Build(name, HOGameMode::Classic, HOSearchMode::Picture, 15);
            const HOSceneDescription& s = info.scene;
            int singles = Singles(s);
            int multis = static_cast<int>(s.itemNormal.size()) - singles;
            // The round lists 15 names, and at least that many must exist as single objects.
            EXPECT_GE(singles, 15) << name;
            EXPECT_TRUE(multis == 1 || multis == 2) << name << " " << multis;
            int coins = s.InstanceCount("coin");
            EXPECT_TRUE(coins >= 3 && coins <= 5) << name << " coins " << coins;
            EXPECT_EQ(s.InstanceCount("quillmothlogo"), 1) << name;
            EXPECT_EQ(s.VisibleCount("coin"), 2) << name;
            EXPECT_EQ(s.shadingZones.size(), 1u) << name;
            bool layers = false;
            for (const HOSceneObject& o : s.objects) layers |= o.type == HOObjectType::Background;
            EXPECT_TRUE(layers) << name;
            EXPECT_EQ(s.listedItems.size(), 15u) << name;
            if (singlesOfA < 0) {
                singlesOfA = singles;
                normalsOfA = static_cast<int>(s.itemNormal.size());
            } else {
                // Packs share the scene's listing position.
                EXPECT_EQ(singles, singlesOfA) << name;
                EXPECT_EQ(static_cast<int>(s.itemNormal.size()), normalsOfA) << name;
            }
            // Every searchable name is drawable, and no two look alike.
            std::set<std::string> seen;
            for (const std::string& item : s.itemNormal) {
                // This has to be an assertion that stops the test, because the next line
                // dereferences the iterator.
                auto it = emoji.find(ArtName(item));
                ASSERT_NE(it, emoji.end()) << name << " " << item;
                // The set holds the codes, not the names, so the insert fails when two different
                // names are drawn with the same picture.
                EXPECT_TRUE(seen.insert(it->second).second) << name << " " << item << " looks like another name";
            }
            ExpectOutOfTheHud(info);
        }
    }
}

TEST_F(ItemListContent, TutorialSceneHasTheBasketballAtSeven) {
    ListInfo info = Build("HO1_data_A", HOGameMode::Classic, HOSearchMode::Picture, 10);
    const auto& names = info.scene.itemNormal;
    // Guards the direct indexing below, which would otherwise read past the end of a short list.
    ASSERT_GE(names.size(), 17u);
    EXPECT_EQ(names[7], "basketball");
    for (int p : HOListing::LevelOneFixedPositions())
        EXPECT_EQ(info.scene.InstanceCount(names[static_cast<std::size_t>(p)]), 1) << names[static_cast<std::size_t>(p)];
}

TEST_F(ItemListContent, HuntPacksHaveOneSpecialObject) {
    for (int scene = 1; scene <= 15; ++scene) {
        std::string name = "HO" + std::to_string(scene) + "_data_C";
        ListInfo info = Build(name, HOGameMode::ItemHunt, HOSearchMode::Picture, 1);
        // Exactly one name is required before it is indexed; the copies of that one object are
        // what the player hunts for.
        ASSERT_EQ(info.scene.itemNormal.size(), 1u) << name;
        int copies = info.scene.InstanceCount(info.scene.itemNormal[0]);
        EXPECT_TRUE(copies >= 18 && copies <= 22) << name << " " << copies;
        EXPECT_EQ(info.scene.listedItems, info.scene.itemNormal) << name;
        ExpectOutOfTheHud(info);
    }
}

TEST_F(ItemListContent, FirstLevelSweepsCobwebs) {
    ListInfo info = Build("Decor_data", HOGameMode::ItemHunt, HOSearchMode::Picture, 1);
    ASSERT_FALSE(info.scene.itemNormal.empty());
    EXPECT_EQ(info.scene.itemNormal[0], "cobweb");
    EXPECT_GE(info.scene.InstanceCount("cobweb"), 3);
    EXPECT_EQ(info.scene.listedItems, std::vector<std::string>{"cobweb"});
    // Request gives a null result for a name the scene does not hold, so these two lines demand a
    // level without coins or logo.
    EXPECT_FALSE(info.scene.Request("coin"));
    EXPECT_FALSE(info.scene.Request("quillmothlogo"));
    ExpectOutOfTheHud(info);
}

// Word and anagram rounds, the customers' wishes and the results show the
// listed names as text: every searchable name of every list needs its key,
// and no two names of one list may read alike in any language.
TEST_F(ItemListContent, EverySearchableNameHasItsText) {
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts;
    for (const std::string& language : engine::Localization::SupportedLanguages()) texts[language] = TextsOf(language);
    int checked = 0;
    for (const std::string& file : engine::Resources::ListFolder("XMLs/HO")) {
        bool decor = file == "Decor_data";
        // The file name supplies both parts of the key: "HO12_data_B" gives scene "HO12" and pack
        // "B". Decor_data carries no pack letter and is treated as pack A.
        std::string scene = decor ? "Decor" : file.substr(0, file.find('_'));
        std::string pack = decor ? "A" : file.substr(file.size() - 1);
        // Word search lists multi-instance names too, so every searchable name is reached.
        ListInfo info = Build(file, HOGameMode::Classic, HOSearchMode::Word, 0);
        std::vector<std::string> keys;
        // The game mode reaches the key lookup as shared state and not as an argument, so it is
        // set before the keys are collected.
        HOGameplayManager::HOGameMode = HOGameMode::Classic;
        for (const std::string& name : info.scene.itemNormal) keys.push_back(HOUtilities::GetTranslatingKey(name, scene, pack));
        if (pack == "C") {
            HOGameplayManager::HOGameMode = HOGameMode::ItemHunt;
            // The scene index counts from zero: "HO12" loses its first two letters, and 12 becomes
            // 11.
            HOGameplayManager::HOSceneIdx = std::stoi(scene.substr(2)) - 1;
            keys.push_back(HOUtilities::GetTranslatingKey(info.scene.itemNormal.at(0), scene, pack));
            // Put back to Classic so the hunt mode does not carry over once this list's keys are
            // collected.
            HOGameplayManager::HOGameMode = HOGameMode::Classic;
        }
        EXPECT_FALSE(keys.empty()) << file;
        for (auto& [language, table] : texts) {
            std::map<std::string, std::string> keyByText;
            for (const std::string& key : keys) {
                auto it = table.find(key);
                if (it == table.end()) {
                    // Reports the gap and goes on, so one run names every missing key in every
                    // language.
                    ADD_FAILURE() << file << ": " << language << " lacks " << key;
                    continue;
                }
                // These keys must exist but are exempt from the comparison, so their text may
                // match another name's.
                if (key.rfind("ho_special_", 0) == 0) continue;
                // emplace keeps the first key stored for a text. A later key with the same text
                // leaves fresh false, and other then points at the earlier key for the message.
                auto [other, fresh] = keyByText.emplace(it->second, key);
                EXPECT_TRUE(fresh) << file << ": " << language << " shows " << it->second << " for " << key << " and "
                                   << other->second;
            }
        }
        checked += static_cast<int>(keys.size());
    }
    // A lower bound on the work done, so the test cannot pass just because the folder listing came
    // back nearly empty.
    EXPECT_GT(checked, 600);
}

TEST_F(ItemListContent, EveryListIsThereAndEveryEntryHasASize) {
    int lists = 0;
    for (const std::string& file : engine::Resources::ListFolder("XMLs/HO")) {
        ++lists;
        // The check of the single entries happens inside Build, through its skipped-entry count
        // and the captured log.
        ListInfo info = Build(file, HOGameMode::Classic, HOSearchMode::Picture, 0);
        EXPECT_FALSE(info.raw.empty()) << file;
    }
    // Fifteen scenes with packs A, B and C make 45, and Decor_data is the last. Adding or removing
    // a list means changing this number.
    EXPECT_EQ(lists, 46);
}


// Where a finger lands in pixels from the top-left corner, as a list position.
struct Tap {
    float x = 0, y = 0;
};

// The hint buttons and the pause button along the bottom right take every
// touch that lands on them.
bool OnTheHintBar(Tap t) { return t.x >= 677 && t.x <= 1007 && t.y >= 515; }

// Tells whether a touch is lost to the controls or falls within 2 pixels of the border of the 1024
// by 600 screen.
bool Covered(Tap t) {
    return t.x < 2 || t.y < 2 || t.x > 1022 || t.y > 598 || t.x < kCustomerColumnRight || t.y < kTopBarBottom ||
           OnTheHintBar(t);
}

// The inverse of the pixel conversion in ExpectOutOfTheHud: a tap at (200, 125) lies 2 units right
// of the left border and 1.25 below the top.
engine::Vector2 WorldOf(Tap t) {
    return {t.x / 100 - HOSceneGeometry::kHalfWidth, HOSceneGeometry::kHalfHeight - t.y / 100};
}

// The box turns with the object: the point is taken into the object's frame.
bool InHitBox(const HOSceneObject& o, engine::Vector2 box, engine::Vector2 world) {
    // The angle is negated to undo the object's turn. With rotValue 90, a point 1 unit straight
    // above the centre becomes lx = 1, ly = 0, and is measured against half the box's width.
    const float a = -static_cast<float>(o.rotValue) * 3.14159265f / 180;
    const float dx = world.x - o.position.x, dy = world.y - o.position.y;
    const float lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
    return std::abs(lx) <= box.x / 2 && std::abs(ly) <= box.y / 2;
}

bool InSprite(const HOSceneObject& o, engine::Vector2 world) {
    return std::abs(world.x - o.position.x) <= o.size.x / 2 && std::abs(world.y - o.position.y) <= o.size.y / 2;
}

// Every shown object that can take a touch, with the hit box it has once listed.
std::optional<engine::Vector2> TouchBox(const HOSceneObject& o) {
    if (!o.visible) return std::nullopt;
    // An explicit hit box wins. Otherwise a named normal object gets its grown box whether or not
    // it is listed now, so every possible wish counts as a rival for the touch. Anything else has
    // no box and blocks nothing.
    if (o.hitBox) return o.hitBox;
    if (o.type == HOObjectType::Normal && !o.itemName.empty())
        return HOSceneGeometry::GrowHitBox(o.size, HOSceneGeometry::kListedGrowth);
    return std::nullopt;
}

// A tap finds the object when its box is the topmost under the finger, or
// when the finger is on its picture under something nobody wants.
bool TapFinds(const HOSceneDescription& scene, std::size_t index, Tap t) {
    const engine::Vector2 w = WorldOf(t);
    const HOSceneObject& self = scene.objects[index];
    const HOSceneObject* top = nullptr;
    // Looks for the topmost box under the finger. Because of the >=, the later object in the list
    // wins when two share a sorting order.
    for (const HOSceneObject& o : scene.objects)
        if (auto box = TouchBox(o); box && InHitBox(o, *box, w) && (!top || o.sortingOrder >= top->sortingOrder))
            top = &o;
    if (!top) return false;
    // Another copy of the same name on top serves the wish just as well.
    if (top->itemName == self.itemName && top->type == self.type) return true;
    // Dereferences the object's own box, so callers must pass an index whose object has one;
    // Tappable returns early when it does not.
    return InHitBox(self, *TouchBox(self), w) && InSprite(self, w);
}

bool Tappable(const HOSceneDescription& scene, std::size_t index) {
    const HOSceneObject& o = scene.objects[index];
    const auto box = TouchBox(o);
    if (!box) return false;
    // Tries the centres of a 9 by 9 grid over the box. Step 0 lies at 0.5 / 9 - 0.5, about -0.44
    // of the width, step 4 at the exact centre and step 8 at about +0.44, so no sample sits on the
    // box's edge.
    constexpr int kSteps = 9;
    for (int yi = 0; yi < kSteps; ++yi)
        for (int xi = 0; xi < kSteps; ++xi) {
            // Here the angle keeps its sign: the sample goes from the object's frame out to the
            // world, the reverse of InHitBox.
            const float a = static_cast<float>(o.rotValue) * 3.14159265f / 180;
            const float lx = box->x * ((xi + 0.5f) / kSteps - 0.5f), ly = box->y * ((yi + 0.5f) / kSteps - 0.5f);
            const engine::Vector2 w{o.position.x + lx * std::cos(a) - ly * std::sin(a),
                                    o.position.y + lx * std::sin(a) + ly * std::cos(a)};
            const Tap t{(w.x + HOSceneGeometry::kHalfWidth) * 100, (HOSceneGeometry::kHalfHeight - w.y) * 100};
            // One reachable sample is enough, so the search stops at the first.
            if (!Covered(t) && TapFinds(scene, index, t)) return true;
        }
    return false;
}

// A round only ends when every wish can be served: each searchable name of
// every list needs a copy that a finger can reach, outside the hint bar and
// the other controls, and not under a box that takes the touch.
TEST_F(ItemListContent, EverySearchableNameHasATappableCopy) {
    int checked = 0;
    for (const std::string& file : engine::Resources::ListFolder("XMLs/HO")) {
        ListInfo info = Build(file, HOGameMode::Classic, HOSearchMode::Word, 0);
        const HOSceneDescription& s = info.scene;
        for (const std::string& name : s.itemNormal) {
            const HOObjectRequestInfo* request = s.Request(name);
            // Stops the test on a missing request, because its items are read right below.
            ASSERT_TRUE(request) << file << " " << name;
            bool reachable = false;
            // The items are indices into the scene's objects, and a single tappable copy makes the
            // name reachable.
            for (int i : request->items) reachable |= Tappable(s, static_cast<std::size_t>(i));
            EXPECT_TRUE(reachable) << file << " " << name << " cannot be tapped anywhere";
            ++checked;
        }
    }
    // Keeps the test from passing with few or no names checked.
    EXPECT_GT(checked, 300);
}

}  // namespace
