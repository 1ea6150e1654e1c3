#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/text/Fonts.h"

namespace engine {

namespace {
ITextMeasurer* overrideMeasurer = nullptr;
}

ITextMeasurer& Text::Measurer() { return overrideMeasurer ? *overrideMeasurer : TtfTextMeasurer::Shared(); }
void Text::SetMeasurer(ITextMeasurer* measurer) { overrideMeasurer = measurer; }

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.face = font;
    s.fontSize = fontSize;
    s.color = Color::White();  // tinted by the graphic's colour when drawn
    s.bold = bold;
    s.alignH = alignH;
    s.alignV = alignV;
    s.richText = richText;
    s.wrap = wrap;
    s.autoSize = autoSize;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.lineSpacing = lineSpacing;
    if (auto* rt = rectTransform()) s.box = rt->rect().size();
    return s;
}

const TextLayoutResult& Text::Layout() const {
    TextLayoutSettings s = Settings();
    if (!cacheValid || s != cachedSettings || text != cachedText) {
        cachedLayout = LayoutText(text, s, Measurer());
        cachedSettings = s;
        cachedText = text;
        cacheValid = true;
    }
    return cachedLayout;
}

Vector2 Text::PreferredSize() const {
    TextLayoutSettings s = Settings();
    Vector2 unbounded = PreferredTextSize(text, s, Measurer());
    if (!wrap || s.box.x <= 0 || unbounded.x <= s.box.x) return unbounded;
    // Wrapped: as wide as the rect, as tall as the wrapped lines.
    s.autoSize = false;
    s.box.y = 1e6f;
    return {s.box.x, LayoutText(text, s, Measurer()).size.y};
}

}  // namespace engine
