// The credits, licences and extras windows.
#include "game/title/ThirdPartyNotices.h"
#include "game/title/TitleTemplates.h"
#include "game/title/TitleUi.h"
#include "game/title/TitleWindowFrame.h"
#include "game/title/WCredits.h"
#include "game/title/WExtras.h"
#include "game/title/WLicenses.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Builds the window's tree and hands the window the parts it works with later: the version label,
// the rights label and the scroll view. Both labels start empty.
GameObject* BuildWCredits(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WCredits", {{620, 500}, "credits_title"});
    auto* window = w.root->AddComponent<WCredits>();

    GameObject* version = TitleNode("Version", w.panel, {520, 30}, {0, 192});
    window->versionText = TitleText(version, "Label", "", 20, TitlePalette::SoftInk);

    TitleScrollText credits = BuildScrollText(w.panel, {540, 252}, {0, 40}, 22);
    // The credits text is bound to its key through a LocalizedText component, not set once as a
    // fixed string.
    credits.text->gameObject()->AddComponent<engine::LocalizedText>("credits_text");
    credits.text->alignH = engine::TextAlignH::Center;
    window->scrollRect = credits.scroll;
    // The touch source sits on the scroll view itself and is given the window, which links touches
    // there to the credits.
    credits.view->AddComponent<CreditsTouchSource>()->credits = window;

    GameObject* rights = TitleNode("Rights", w.panel, {540, 30}, {0, -110});
    window->rightsText = TitleText(rights, "Label", "", 18, TitlePalette::SoftInk);

    // The hidden cheat button: the sparkle on the ribbon.
    GameObject* cheat = TitleNode("cheat", w.root, {44, 44}, {-190, 246});
    cheat->AddComponent<engine::Image>(engine::Sprite("title_sparkle"))->preserveAspect = true;
    // The click handler keeps a handle instead of the raw pointer, so a click that arrives after
    // the window is destroyed does nothing.
    engine::Handle<WCredits> handle(window);
    cheat->AddComponent<engine::Button>()->onClick.Subscribe([handle] {
        if (WCredits* credits = handle.Get()) credits->OnCheatButtonClick();
    });

    // The two buttons are 210 wide and centred at -120 and 120, which leaves a gap of 30 between
    // them.
    TitleButton(w.actions, "licenses", "licenses_button", {-120, 0}, {210, 62}, "ui_button_blue");
    TitleButton(w.actions, "close", "close_txt", {120, 0}, {210, 62});
    return w.root;
}

GameObject* BuildWLicenses(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WLicenses", {{680, 500}, "licenses_title"});
    auto* window = w.root->AddComponent<WLicenses>();
    GameObject* intro = TitleNode("Intro", w.panel, {600, 40}, {0, 180});
    TitleLabel(intro, "Label", "licenses_intro", 20, TitlePalette::SoftInk);
    TitleScrollText notices = BuildScrollText(w.panel, {600, 330}, {0, -20}, 19);
    // The notices are filled in once, while the window is built, and carry no translation key. The
    // headings rely on the text's handling of the <b> tag.
    notices.text->SetText(ThirdPartyNoticesText());
    // Each notice spans several lines of uneven length, so they are aligned left, unlike the
    // centred credits.
    notices.text->alignH = engine::TextAlignH::Left;
    window->scrollRect = notices.scroll;
    return w.root;
}

GameObject* BuildWExtras(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WExtras", {{520, 420}, "extras_title"});
    auto* window = w.root->AddComponent<WExtras>();
    GameObject* content = TitleNode("Content", w.panel, {440, 300}, {0, 0});
    // Each row pairs a button's name with the key of its caption.
    const char* modes[][2] = {{"classic", "extras_classic"},
                              {"memory", "extras_memory"},
                              {"survival", "extras_survival"},
                              {"memory_flash", "extras_memory_flash"}};
    // Centres run down from 105 in steps of 72: 105, 33, -39 and -111. Buttons 60 high leave gaps
    // of 12, and the column spans 135 to -141, inside the 300-high content. A fifth row would fall
    // outside it.
    float y = 105;
    for (auto& mode : modes) {
        TitleButton(content, mode[0], mode[1], {0, y}, {300, 60}, "ui_button_blue");
        y -= 72;
    }
    // The window gets the node that holds the mode buttons, so it can reach them as a group.
    window->content = content;
    return w.root;
}
