#pragma once
// Building blocks of the title scene and its windows: the warm palette, and
// small makers for panels, captions and buttons, so every screen of the title
// looks like one family.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TitlePalette {
inline constexpr engine::Color Ink = engine::Color::RGBA8(92, 56, 32);
inline constexpr engine::Color SoftInk = engine::Color::RGBA8(138, 96, 62);
inline constexpr engine::Color Cream = engine::Color::RGBA8(255, 246, 226);
inline constexpr engine::Color Outline = engine::Color(0.36f, 0.18f, 0.04f, 0.75f);
}  // namespace TitlePalette

// A rect object of `size` at `position` (centre origin, canvas units).
engine::GameObject* TitleNode(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 position = {});
// A nine-sliced panel image on `object`.
engine::Image* TitlePanel(engine::GameObject* object, const std::string& sprite);
// A child text filling `parent` that shows the translation of `key` and follows
// the language.
engine::Text* TitleLabel(engine::GameObject* parent, const std::string& name, const std::string& key, float size,
                         engine::Color color, engine::FontFace face = engine::FontFace::Body);
// A child text filling `parent` with a fixed text (set by code).
engine::Text* TitleText(engine::GameObject* parent, const std::string& name, const std::string& text, float size,
                        engine::Color color, engine::FontFace face = engine::FontFace::Body);
// A button named `name` (the name its window's click handler receives) with a
// translated caption.
engine::GameObject* TitleButton(engine::GameObject* parent, const std::string& name, const std::string& captionKey,
                                engine::Vector2 position, engine::Vector2 size = {200, 64},
                                const std::string& sprite = "ui_button");
// A round button showing an icon sprite, with an optional caption under it.
engine::GameObject* TitleIconButton(engine::GameObject* parent, const std::string& name, const std::string& icon,
                                    engine::Vector2 position, float diameter = 76,
                                    const std::string& captionKey = "");
