#include "hidden_object/HODevCheatButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Settings.h"
#include "ui/dialogs/DialogKit.h"

void BuildHODevCheatButtons(engine::GameObject* canvas) {
    if (!Settings::developmentBuild || !Settings::cheatActivate || !canvas) return;
    // Small and faint, left of the top bar: a developer knows where they
    // are, and a tester's screenshot still shows that cheats are on.
    const struct { const char* name; const char* label; float x; } buttons[] = {{"minus", "-", -250}, {"plus", "+", -206}};
    for (const auto& b : buttons) {
        engine::GameObject* o = DialogKit::UiObject(b.name, canvas, {38, 38}, {b.x, 275});
        o->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.25f);
        o->AddComponent<engine::Button>();
        DialogKit::SetFixedText(DialogKit::Label(o, "Text", 24, engine::Color::White()), b.label);
    }
}
