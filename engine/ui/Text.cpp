/*
 * Lays text out on demand and keeps the result. Layout and painting both go through DrawData,
 * which gathers the current fields with Settings and compares them with those the cached result
 * was made from, so the public fields can be changed freely. PreferredSize measures separately and
 * leaves the cache alone.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/text/Fonts.h"

namespace engine {

namespace {
// Not owned: it must outlive its use here. Null selects the shared font measurer.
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

// The reference points into the cached object, so don't keep it past a change to the text or its
// settings.
const TextLayoutResult& Text::Layout() const { return DrawData()->layout; }

std::shared_ptr<const TextDrawData> Text::DrawData() const {
    TextLayoutSettings s = Settings();
    if (!cache || s != cache->settings || text != cache->text) {
        auto made = std::make_shared<TextDrawData>();
        made->layout = LayoutText(text, s, Measurer());
        made->settings = s;
        made->text = text;
        made->outline = outline;
        cache = std::move(made);
    } else if (outline.width != cache->outline.width || !(outline.color == cache->outline.color)) {
        // The outline doesn't affect layout, so the old one is copied instead of computed again.
        // The copy is a new object because a draw list may still hold the old one.
        auto made = std::make_shared<TextDrawData>(*cache);
        made->outline = outline;
        // The copied key belongs to the old outline, so the painter has to make a new one.
        made->paintKey.clear();
        cache = std::move(made);
    }
    return cache;
}

Vector2 Text::PreferredSize() const {
    TextLayoutSettings s = Settings();
    Vector2 unbounded = PreferredTextSize(text, s, Measurer());
    if (!wrap || s.box.x <= 0 || unbounded.x <= s.box.x) return unbounded;
    // Wrapped: as wide as the rect, as tall as the wrapped lines.
    s.autoSize = false;
    // Practically unlimited height, so the box doesn't restrict the wrapped lines being measured.
    s.box.y = 1e6f;
    return {s.box.x, LayoutText(text, s, Measurer()).size.y};
}

}  // namespace engine
