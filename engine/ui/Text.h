#pragma once
// A UI text: rich text laid out in its rect with the game's fonts. Layout is
// cached until the text, the settings or the rect change.
#include <memory>
#include <string>

#include "engine/core/TextSource.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// What a painter needs to draw a text, shared and never changed once made: a
// draw list holding it can be painted after the text itself is gone or has
// changed (headless runs paint a frame only when its pixels are asked for).
struct TextDrawData {
    std::string text;
    TextLayoutSettings settings;
    TextLayoutResult layout;
    TextOutline outline;
    // The painter's cache key, filled by the painter on first use.
    mutable std::string paintKey;
};

class Text : public ComponentOf<Text, Graphic>, public ITextSource {
public:
    static constexpr const char* kTypeName = "Text";

    Text() { raycastTarget = false; }
    explicit Text(std::string t) : Text() { text = std::move(t); }

    std::string text;
    FontFace font = FontFace::Body;
    float fontSize = 24;
    bool bold = false;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = true;
    bool richText = true;
    bool autoSize = false;
    float minSize = 10;
    float maxSize = 72;
    float lineSpacing = 1;
    TextOutline outline;

    std::string GetText() const override { return text; }
    void SetText(std::string value) { text = std::move(value); }

    TextLayoutSettings Settings() const;
    // The layout for the current rect (cached).
    const TextLayoutResult& Layout() const;
    // The current layout with what else drawing needs, shared.
    std::shared_ptr<const TextDrawData> DrawData() const;
    Vector2 PreferredSize() const override;

    // Text measuring; tests may swap in fixed metrics.
    static ITextMeasurer& Measurer();
    static void SetMeasurer(ITextMeasurer* measurer);

private:
    // Replaced, never changed, when the text, settings or outline change.
    mutable std::shared_ptr<TextDrawData> cache;
};

}  // namespace engine
