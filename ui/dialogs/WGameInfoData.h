#pragma once
// What the character-information window ("AllScene/WGameInfo") is opened
// with: a character, a line of text and up to two buttons.
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

struct WGameInfoData {
    engine::Sprite character;
    std::string description;
    std::string button1Text;  // empty hides the button
    std::string button2Text;
    std::function<void()> button1Action;
    std::function<void()> button2Action;
};
