#pragma once
// A UI text: rich text laid out in its rect with the game's fonts. Layout is
// cached until the text, the settings or the rect change.
#include <string>

#include "engine/core/TextSource.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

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
    Vector2 PreferredSize() const override;

    // Text measuring; tests may swap in fixed metrics.
    static ITextMeasurer& Measurer();
    static void SetMeasurer(ITextMeasurer* measurer);

private:
    mutable std::string cachedText;
    mutable TextLayoutSettings cachedSettings;
    mutable TextLayoutResult cachedLayout;
    mutable bool cacheValid = false;
};

}  // namespace engine
