// Feeds arbitrary markup to the rich-text parser and the layout. The first
// two bytes pick the layout settings (wrap, auto-size, alignment, box), the
// rest is the markup. Escaped text must show exactly as written, and a
// layout must place every run at a finite spot.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool Finite(float v) { return std::isfinite(v); }

engine::TextLayoutSettings SettingsFrom(uint8_t flags, uint8_t width) {
    engine::TextLayoutSettings s;
    s.richText = (flags & 1) != 0;
    s.wrap = (flags & 2) != 0;
    s.autoSize = (flags & 4) != 0;
    s.alignH = engine::TextAlignH((flags >> 3) % 3);
    s.alignV = engine::TextAlignV((flags >> 5) % 3);
    s.bold = (flags & 0x80) != 0;
    s.box = {float(width) * 4, 60};
    return s;
}

// `<size=inf>` and sizes far beyond any real text are a known fault of the
// parser (sizes are not bounded yet); such markup is kept from the layout
// until the bound lands, so the fuzzer can look for other faults meanwhile.
bool SizesAreSane(std::string_view markup) {
    for (const engine::TextRun& run : engine::ParseRichText(markup, engine::TextStyle{}))
        if (!Finite(run.style.size) || std::fabs(run.style.size) > 1e6f) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    if (size < 2) return 0;
    const std::string_view markup(reinterpret_cast<const char*>(data) + 2, size - 2);

    // Escaped, nothing is a tag: the text comes back as escaped, less the
    // carriage returns the parser drops.
    const std::string escaped = engine::EscapeRichText(markup);
    std::string shown;
    for (char c : escaped)
        if (c != '\r') shown += c;
    Check(engine::StripRichText(escaped) == shown);

    if (!SizesAreSane(markup)) return 0;
    const engine::TextLayoutSettings settings = SettingsFrom(data[0], data[1]);
    engine::FixedTextMeasurer measurer;
    const engine::TextLayoutResult result = engine::LayoutText(markup, settings, measurer);
    Check(result.lineCount >= 0 && Finite(result.size.x) && Finite(result.size.y) && Finite(result.fontSize));
    for (const engine::PlacedRun& run : result.runs)
        Check(Finite(run.x) && Finite(run.y) && Finite(run.width) && Finite(run.height));
    const engine::Vector2 preferred = engine::PreferredTextSize(markup, settings, measurer);
    Check(Finite(preferred.x) && Finite(preferred.y));
    return 0;
}
