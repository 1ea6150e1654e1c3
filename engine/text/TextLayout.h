#pragma once
// Places rich text in a box: line breaking at spaces (a no-break space keeps
// its words together), alignment, auto-size between limits and inline
// sprites. It measures through ITextMeasurer, so it runs without a window and
// tests can give it fixed metrics.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace engine {

enum class FontFace { Body, Title };
enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float Advance(std::string_view text, FontFace face, const TextStyle& style) = 0;
    virtual float LineHeight(FontFace face, float size) = 0;
    virtual float Ascent(FontFace face, float size) = 0;
};

// Metrics of a monospaced stand-in (each code point 0.5 em wide); used by
// tests and when no font file could be opened.
class FixedTextMeasurer final : public ITextMeasurer {
public:
    float Advance(std::string_view text, FontFace face, const TextStyle& style) override;
    float LineHeight(FontFace, float size) override { return size * 1.2f; }
    float Ascent(FontFace, float size) override { return size * 0.9f; }
};

struct TextLayoutSettings {
    FontFace face = FontFace::Body;
    float fontSize = 24;
    Color color = Color::White();
    bool bold = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool richText = true;
    bool wrap = true;
    bool autoSize = false;  // shrink (or grow) between minSize and maxSize to fit the box
    float minSize = 10;
    float maxSize = 72;
    Vector2 box{200, 50};
    float lineSpacing = 1.0f;
    // Inline sprites are this many line heights tall (and as wide).
    float spriteScale = 1.0f;
    friend bool operator==(const TextLayoutSettings&, const TextLayoutSettings&) = default;
};

struct PlacedRun {
    TextRun::Kind kind = TextRun::Kind::Text;
    std::string text;  // text, or the sprite's name
    TextStyle style;
    float x = 0, y = 0;  // top-left inside the box, y down
    float width = 0, height = 0;
    float baseline = 0;  // distance from y to the baseline
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    Vector2 size;  // the content's extent (widest line, all lines)
    float fontSize = 0;  // the size used (differs from the setting when auto-sized)
    int lineCount = 0;
    bool overflows = false;  // content larger than the box
};

TextLayoutResult LayoutText(std::string_view markup, const TextLayoutSettings& settings, ITextMeasurer& measurer);

// Width and height the text wants without wrapping (for layout groups and
// content size fitters).
Vector2 PreferredTextSize(std::string_view markup, const TextLayoutSettings& settings, ITextMeasurer& measurer);

}  // namespace engine
