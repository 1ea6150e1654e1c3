#include "DialogFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool DialogTest::Press(engine::GameObject* window, const std::string& path) {
    engine::GameObject* o = window ? window->Find(path) : nullptr;
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    return button && o->activeInHierarchy() && button->Press();
}

std::string DialogTest::TextAt(engine::GameObject* window, const std::string& path) {
    engine::GameObject* o = window ? window->Find(path) : nullptr;
    // Inactive children count too, so a hidden label can be read.
    auto* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->GetText() : "<none>";
}

bool DialogTest::ActiveAt(engine::GameObject* window, const std::string& path) {
    engine::GameObject* o = window ? window->Find(path) : nullptr;
    return o && o->activeInHierarchy();
}
