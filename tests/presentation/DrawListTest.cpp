/*
 * Builds small scenes and checks the draw items the collector makes from them: their order,
 * rectangles, colours and clips. Scene positions count from the centre with y up, while items use
 * frame pixels from the top left with y down, in a 1024 x 600 frame. UI tests rebuild the layout
 * before collecting, because no frame has done it for them. The rest covers canvas scaling, key
 * names and the texts that count as visible.
 */
#include "PresentationFixture.h"

#include <SDL.h>

#include "engine/automation/ShownTexts.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SceneCollector.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class DrawListTest : public engine::testing::PresentationTest {
protected:
    const DrawItem* Find(const DrawList& list, const std::string& sprite) {
        for (auto& item : list)
            if (item.sprite == sprite) return &item;
        return nullptr;
    }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}
}  // namespace

TEST_F(DrawListTest, WorldSpritesAreSortedAndPlacedAtAHundredPixelsPerUnit) {
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    // ui_circle is 64 x 64 pixels: 0.64 units.
    auto sprite = [](const std::string& name, Vector3 at, int order) {
        GameObject* o = GameObject::Create(name);
        o->transform()->localPosition = at;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = "ui_circle";
        r->sortingOrder = order;
        return r;
    };
    // Created in the opposite order to the one expected, so the list can only match if
    // sortingOrder decides: -1 is drawn before 5.
    sprite("Front", {1, 1, 0}, 5)->color = Color(1, 0, 0);
    sprite("Back", {-5.12f, -3, 0}, -1);
    DrawList list;
    SceneCollector::Collect(list);
    ASSERT_EQ(list.size(), 2u);
    // x: 512 - 512 = 0, and y: 300 + 300 = 600; half of 64 is then taken off each to get the
    // corner.
    ExpectRect(list[0].dst, -32, 600 - 32, 64, 64);  // bottom-left corner of the frame
    ExpectRect(list[1].dst, 512 + 100 - 32, 300 - 100 - 32, 64, 64);
    EXPECT_EQ(list[1].color, Color(1, 0, 0));

    // Zooming out to twice the view halves every size.
    camera->orthographicSize = 6;
    // The view is now 12 units high, so 600 / 12 = 50 pixels per unit. Collect replaces the list's
    // contents, so the same index can be read again.
    SceneCollector::Collect(list);
    ExpectRect(list[1].dst, 512 + 50 - 16, 300 - 50 - 16, 32, 32);
}

TEST_F(DrawListTest, SpriteEffectsClipAndMasksHideOutsideTheirBox) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    GameObject* o = GameObject::Create("Card");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = "ui_circle";  // 64 px
    auto* fx = o->AddComponent<SpriteEffect>();
    fx->clip = {0, 0, 0.5f, 1};  // the left half
    fx->grayscale = 1;
    DrawList list;
    SceneCollector::Collect(list);
    ASSERT_EQ(list.size(), 1u);
    // The clip is a fraction of the sprite. It narrows the target to 32 pixels and the texture
    // range to 0.5 together, so the picture is cut and not squeezed.
    ExpectRect(list[0].dst, 512 - 32, 300 - 32, 32, 64);
    ExpectRect(list[0].uv, 0, 0, 0.5f, 1);
    EXPECT_FLOAT_EQ(list[0].grayscale, 1);

    // Shown only inside a mask: clipped to the mask's box, or hidden with none.
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SceneCollector::Collect(list);
    // Without a mask the item stays in the list but gets an empty clip, so nothing of it shows.
    EXPECT_TRUE(list[0].clipped);
    EXPECT_EQ(list[0].clip.width, 0);
    GameObject* m = GameObject::Create("Mask");
    m->transform()->localPosition = {0.5f, 0, 0};
    m->AddComponent<SpriteMask>()->sprite = "ui_circle";
    SceneCollector::Collect(list);
    // The clip is the mask's whole box, 50 pixels right of the centre, and not its overlap with
    // the card.
    ExpectRect(list[0].clip, 512 + 50 - 32, 300 - 32, 64, 64);
}

TEST_F(DrawListTest, ImagesFillSliceKeepAspectAndInheritGroupAlphaAndMasks) {
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* panel = Ui("Panel", canvas->gameObject(), {400, 200});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    auto* sliced = panel->AddComponent<Image>(Sprite("ui_panel"));
    sliced->type = Image::Type::Sliced;

    auto* bar = Ui("Bar", panel, {200, 20}, {0, 50})->AddComponent<Image>(Sprite("ui_bar"));
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    auto* icon = Ui("Icon", panel, {100, 50}, {150, -50})->AddComponent<Image>(Sprite("ui_circle"));
    icon->preserveAspect = true;
    // Half outside the panel: the mask clips it.
    Ui("Wide", panel, {600, 10}, {0, -90})->AddComponent<Image>(Sprite("ui_white"));

    LayoutRebuilder::RebuildAllCanvases();  // the frame's late step does this before drawing
    DrawList list;
    SceneCollector::Collect(list);
    // Parent first, then the children in the order they were added: panel, bar, icon, wide.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].kind, DrawItem::Kind::Sliced);
    // A 400 x 200 panel centred on (512, 300) starts at (312, 200).
    ExpectRect(list[0].dst, 312, 200, 400, 200);
    EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
    EXPECT_FALSE(list[0].clipped) << "a mask does not clip its own graphic";

    // The full bar would start at 512 - 100 = 412 and be 200 wide; a fill of 0.25 leaves 50 of it,
    // and the texture range shrinks to match.
    ExpectRect(list[1].dst, 412, 240, 50, 20);  // the left quarter of the bar
    ExpectRect(list[1].uv, 0, 0, 0.25f, 1);
    // The box is centred on (662, 350). The square sprite takes the shorter side, 50, and stays in
    // the middle.
    ExpectRect(list[2].dst, 662 - 25, 350 - 25, 50, 50);  // square sprite in a 100 x 50 box
    EXPECT_TRUE(list[3].clipped);
    // Wide spans x 212 to 812, so the panel's rectangle cuts 100 pixels off each end.
    ExpectRect(list[3].clip, 312, 200, 400, 200);
}

TEST_F(DrawListTest, TheNullRendererWalksTheSceneButDrawsNothing) {
    SdlBackend backend;
    ASSERT_TRUE(backend.Open({.headless = true, .nullRenderer = true}));
    Canvas* canvas = Canvas::Create("Canvas");
    auto* label = Ui("Label", canvas->gameObject(), {300, 40})->AddComponent<Text>("Hello");
    Frames(2);
    // The label is still collected, so layout and draw lists can be tested without painting.
    EXPECT_EQ(backend.LastDrawList().size(), 1u);
    EXPECT_GT(label->Layout().size.x, 10) << "laid out";
    backend.Close();
}

TEST(CanvasScaler, MatchBlendsBetweenWidthAndHeight) {
    Vector2 ref{1024, 600};
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({1024, 600}, ref, 0.3f), 1);
    // The width ratio is 2048 / 1024 = 2 and the height ratio 960 / 600 = 1.6; a match of 0 takes
    // the first and 1 the second.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2048, 960}, ref, 0), 2);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2048, 960}, ref, 1), 1.6f);
    // Halfway is the geometric mean, the same for wide and tall screens.
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor({2048, 960}, ref, 0.5f), std::sqrt(2 * 1.6f), 1e-5f);
}

TEST(SdlBackendKeys, TheGameSeesItsOwnKeyNames) {
    struct Case {
        int sdl;
        const char* name;
    };
    // Both enter keys share one name, and a key without a name of its own gives an empty string.
    const Case cases[] = {{SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "back"}, {SDLK_RETURN, "return"},
                          {SDLK_KP_ENTER, "return"}, {SDLK_a, "a"},       {SDLK_z, "z"},
                          {SDLK_BACKSPACE, "backspace"}, {SDLK_F12, ""}};
    for (auto& c : cases) EXPECT_EQ(SdlBackend::KeyName(c.sdl), c.name);
}

TEST_F(DrawListTest, VisibleTextsAreTheTextsOnScreenAsPlainText) {
    Canvas* canvas = Canvas::Create("Canvas");
    Ui("Greeting", canvas->gameObject(), {300, 40})->AddComponent<Text>("<b>Welcome</b>, Rosa!");
    Ui("Hidden", canvas->gameObject(), {300, 40})->SetActive(false);
    // The object is already inactive, so the search needs its second argument to include inactive
    // ones.
    GameObject::Find("Hidden", true)->AddComponent<Text>("inactive");
    Ui("Faded", canvas->gameObject(), {300, 40})->AddComponent<Text>("transparent")->color.a = 0;
    Ui("Away", canvas->gameObject(), {300, 40}, {2000, 0})->AddComponent<Text>("off screen");
    GameObject* box = Ui("Box", canvas->gameObject(), {100, 100}, {0, -200});
    box->AddComponent<RectMask2D>();
    // 300 above a box centred at -200 is y 100, well inside the frame, so only the mask can hide
    // this text.
    Ui("Clipped", box, {100, 40}, {0, 300})->AddComponent<Text>("masked out");
    Ui("Kept", box, {100, 40})->AddComponent<Text>("in the box");
    LayoutRebuilder::RebuildAllCanvases();
    // Markup is stripped, and the texts come in the order their objects were added.
    EXPECT_EQ(SceneCollector::VisibleTexts(), (std::vector<std::string>{"Welcome, Rosa!", "in the box"}));
    // The presentation layer is what lets the automation read the screen.
    EXPECT_TRUE(ShownTexts::HasSource());
    EXPECT_EQ(ShownTexts::Collect(), SceneCollector::VisibleTexts());
}
