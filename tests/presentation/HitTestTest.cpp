/*
 * Checks which objects a screen point hits and in what order, asking the shared EventSystem, and
 * which collider covers a world point, asking Physics2D. Tests build UI rects under canvases and
 * one-unit boxes in the world, then compare the hit names front to back; no frame has to run in
 * between. The numbers rest on a 1024 x 600 screen whose centre (512, 300) is the origin of both
 * canvas and world, with 100 px to a world unit.
 */
#include "PresentationFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
class HitTest : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
    }
    // A world box of one unit at `at`, drawn with the given order.
    GameObject* WorldBox(const std::string& name, Vector2 at, int order, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->layer = layer;
        o->transform()->localPosition = {at.x, at.y, 0};
        // The renderer is here for its sorting order; the collider below is what gets hit.
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sortingOrder = order;
        o->AddComponent<BoxCollider2D>();
        return o;
    }
    std::vector<std::string> Names(Vector2 screen) {
        std::vector<std::string> out;
        for (auto& h : EventSystem::Current().RaycastAll(screen)) out.push_back(h.object->name);
        return out;
    }
    // Kept so that a test can change the camera's eventMask.
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(HitTest, UiComesBeforeTheWorldAndTopmostFirst) {
    Canvas* back = Canvas::Create("Back", 0);
    Canvas* front = Canvas::Create("Front", 10);
    Ui("Back Image", back->gameObject(), {200, 200})->AddComponent<Image>();
    GameObject* panel = Ui("Panel", front->gameObject(), {100, 100});
    panel->AddComponent<Image>();
    Ui("Child", panel, {50, 50})->AddComponent<Image>();
    // Covers 185 to 215 px right of the centre, so none of the points below touches it and it must
    // not show up in the lists.
    Ui("Later Sibling", front->gameObject(), {30, 30}, {200, 0})->AddComponent<Image>();
    WorldBox("Table", {0, 0}, 0);

    // Screen centre is canvas (0, 0) and world (0, 0).
    EXPECT_EQ(Names({512, 300}), (std::vector<std::string>{"Child", "Panel", "Back Image", "Table"}));
    // Just outside the child, inside the panel.
    EXPECT_EQ(Names({512 + 40, 300})[0], "Panel");
    // 49 px off the centre: outside the child, still on the panel and the table.
    EXPECT_EQ(Names({512 + 49, 300 + 49}).back(), "Table");
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI({512, 300}));
    // This point is 388 px right of the centre and 250 px above it, outside all the images here.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI({900, 50}));
}

TEST_F(HitTest, PassThroughGraphicsAndGroupsLetThePointerReachTheWorld) {
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* label = Ui("Label", canvas->gameObject(), {300, 300});
    // Two ways to let the pointer through: the label opts out for itself, while the group opts out
    // for its children, so Hud Icon is passed over although its own raycastTarget is untouched.
    label->AddComponent<Image>()->raycastTarget = false;
    GameObject* group = Ui("Hud", canvas->gameObject(), {300, 300});
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Ui("Hud Icon", group, {300, 300})->AddComponent<Image>();
    WorldBox("Table", {0, 0}, 0);
    EXPECT_EQ(Names({512, 300}), (std::vector<std::string>{"Table"}));

    group->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(EventSystem::Current().Raycast({512, 300}).object->name, "Hud Icon");
    // An inactive object takes nothing.
    group->SetActive(false);
    EXPECT_EQ(EventSystem::Current().Raycast({512, 300}).object->name, "Table");
}

TEST_F(HitTest, WorldHitsFollowSortingAndTheCameraTouchMask) {
    // The boxes reach 0.5 to each side and are shifted by 0.2 at most, so all of them cover the
    // centre and sorting alone decides the order.
    WorldBox("Floor", {0, 0}, -5);
    WorldBox("Cup", {0.2f, 0}, 3);
    WorldBox("Plate", {-0.2f, 0}, 1);
    GameObject* ghost = WorldBox("Ghost", {0, 0}, 100, 8);
    EXPECT_EQ(Names({512, 300}), (std::vector<std::string>{"Ghost", "Cup", "Plate", "Floor"}));
    // An object's layer is an index while the mask holds one bit per layer, so clearing bit 8
    // hides the ghost from touches despite its top order of 100.
    camera->eventMask = Layers::Everything & ~(1u << 8);
    EXPECT_EQ(Names({512, 300}), (std::vector<std::string>{"Cup", "Plate", "Floor"}));
    // Sorting layers outrank the order inside a layer.
    SortingLayers::Set({"Default", "Front"});
    // Back on layer 0 the ghost passes the camera's mask again.
    ghost->layer = 0;
    ghost->GetComponent<SpriteRenderer>()->sortingOrder = -100;
    // Floor keeps its order of -5, below Cup's 3, and still comes first because "Front" is later
    // in the layer list than "Default".
    GameObject::Find("Floor", false)->GetComponent<SpriteRenderer>()->sortingLayerName = "Front";
    EXPECT_EQ(Names({512, 300}).front(), "Floor");
    // The layer list is shared by the whole process, so it is put back for the tests that follow.
    SortingLayers::Set({"Default"});
}

TEST_F(HitTest, RectMasksClipWhatCanBeHit) {
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* viewport = Ui("Viewport", canvas->gameObject(), {100, 100});
    viewport->AddComponent<RectMask2D>();
    Ui("Long Item", viewport, {400, 50})->AddComponent<Image>();
    EXPECT_EQ(EventSystem::Current().Raycast({512 + 40, 300}).object->name, "Long Item");
    // The item reaches 200 px from the centre but the viewport only 50, so 150 px is on the item
    // and still hits nothing.
    EXPECT_EQ(EventSystem::Current().Raycast({512 + 150, 300}).object, nullptr);
}

TEST_F(HitTest, RotatedAndScaledCollidersUseTheirOwnSpace) {
    GameObject* box = WorldBox("Rug", {0, 0}, 0);
    box->GetComponent<BoxCollider2D>()->size = {4, 0.5f};
    box->transform()->localRotation = 90;
    // Turned upright: 0.5 wide, 4 tall.
    EXPECT_NE(Physics2D::OverlapPoint({0, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
    box->transform()->localScale = {1, 3, 1};
    // Scale applies along the box's own axes before the turn: its height 0.5 * 3 = 1.5 becomes the
    // width on screen, reaching 0.75 to each side. Unscaled it would reach 0.25 and miss this
    // point.
    EXPECT_NE(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
}
