/*
 * Lays out marked-up text by parsing it into runs, cutting the runs into word and sprite items,
 * filling lines greedily, then turning the lines into positioned runs. Run does the first half and
 * hands its lines to Place, which aligns them and joins neighbouring words again. LayoutText calls
 * Run once for a fixed size, or repeatedly in a binary search when auto-sizing. Widths are kept
 * with and without trailing spaces throughout, so a space at a line end affects neither wrapping
 * nor alignment.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FixedTextMeasurer::Advance(std::string_view text, FontFace, const TextStyle& style) {
    int codePoints = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts code points, not
    // bytes. A two-byte "é" at size 20 is 1 * 20 * 0.5 = 10 wide.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++codePoints;
    return float(codePoints) * style.size * 0.5f;
}

namespace {

// One unbreakable piece of a line: a word with its following spaces, or a sprite. The cursor
// advances by the full width, while fit tests subtract trailingSpace.
struct Item {
    TextRun::Kind kind;
    std::string text;
    TextStyle style;
    float width;
    float trailingSpace;  // width of the spaces at the end of `text`
    float lineHeight;
    float ascent;
};

// Its width is current only after Recount, which therefore has to follow each placed item before
// the next one is tested for fit.
struct Line {
    std::vector<Item> items;
    float width = 0;  // without trailing spaces
    float height = 0;
    float ascent = 0;
};

// Splits text into words that each carry their following spaces; only the
// plain space breaks, so U+00A0 holds words together.
std::vector<std::string> Words(const std::string& text) {
    // "a  b c" gives "a  ", "b " and "c". Leading spaces become a piece of their own, and joining
    // the pieces gives back the input exactly.
    std::vector<std::string> words;
    std::string current;
    bool inSpaces = false;
    for (char c : text) {
        if (c == ' ') {
            inSpaces = true;
        } else if (inSpaces) {
            words.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before it is used
            // again.
            current.clear();
            inSpaces = false;
        }
        current += c;
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

// Holds references to the settings and the measurer, so both must outlive it. Run keeps its lines
// local, which lets one Layouter be run again at another size.
struct Layouter {
    const TextLayoutSettings& s;
    ITextMeasurer& m;
    bool wrap;

    TextLayoutResult Run(std::string_view markup, float size) {
        TextStyle base{s.color, size, s.bold, false};
        auto runs = ParseRichText(markup, base, s.richText);
        std::vector<Line> lines(1);
        float baseHeight = m.LineHeight(s.face, size);
        float baseAscent = m.Ascent(s.face, size);
        auto newLine = [&] { lines.emplace_back(); };
        // Appends an item, starting a new line first if its visible part would pass the right
        // edge. With a box 50 wide and 5 per character, "abcd " and "efgh " end visibly at 45 and
        // stay; "ij" would end at 60 and wraps. An item wider than the box stays on the line if
        // nothing visible precedes it, so wrapping cannot loop or leave a blank line; the result
        // then reports an overflow.
        auto place = [&](Item item) {
            Line& line = lines.back();
            float cursor = line.items.empty() ? 0 : LineCursor(line);
            float contentEnd = cursor + item.width - item.trailingSpace;
            if (wrap && !line.items.empty() && contentEnd > s.box.x + 0.01f && line.width > 0) {
                newLine();
            }
            lines.back().items.push_back(std::move(item));
        };
        for (auto& run : runs) {
            if (run.kind == TextRun::Kind::LineBreak) {
                // An empty line still takes the height of its break's style.
                if (lines.back().items.empty()) {
                    lines.back().height = m.LineHeight(s.face, run.style.size);
                    lines.back().ascent = m.Ascent(s.face, run.style.size);
                }
                newLine();
                continue;
            }
            float lh = m.LineHeight(s.face, run.style.size);
            float asc = m.Ascent(s.face, run.style.size);
            if (run.kind == TextRun::Kind::Sprite) {
                float side = lh * s.spriteScale;
                // The adjusted ascent centres the sprite on the text's line box. With lh 24, asc
                // 18 and scale 1.5 the side is 36 and the ascent 24, so it reaches 6 above and 6
                // below the text.
                place({run.kind, run.text, run.style, side, 0, side, asc + (side - lh) / 2});
                Recount(lines.back());
                continue;
            }
            for (auto& word : Words(run.text)) {
                std::size_t end = word.find_last_not_of(' ');
                float full = m.Advance(word, s.face, run.style);
                // A piece of nothing but spaces has no visible width, so its whole advance counts
                // as trailing.
                float trimmed = end == std::string::npos ? 0 : m.Advance(std::string_view(word).substr(0, end + 1), s.face, run.style);
                place({run.kind, word, run.style, full, full - trimmed, lh, asc});
                Recount(lines.back());
            }
        }
        for (auto& line : lines) {
            Recount(line);
            // Height is still zero for a line with no items and no break of its own, such as the
            // one after a final break or the single line of empty markup. It takes the base font's
            // metrics so that it still occupies space.
            if (line.height == 0) {
                line.height = baseHeight;
                line.ascent = baseAscent;
            }
        }
        return Place(lines, size);
    }

    static float LineCursor(const Line& line) {
        float x = 0;
        for (auto& it : line.items) x += it.width;
        return x;
    }

    // Starts from the stored height and ascent, not from zero, so the values set for an empty line
    // by its break survive the final pass. Only the last item's trailing space is left out of the
    // width.
    static void Recount(Line& line) {
        float x = 0, width = 0, height = line.height, ascent = line.ascent;
        for (auto& it : line.items) {
            x += it.width;
            width = x - it.trailingSpace;
            height = std::max(height, it.lineHeight);
            ascent = std::max(ascent, it.ascent);
        }
        line.width = width;
        line.height = height;
        line.ascent = ascent;
    }

    TextLayoutResult Place(std::vector<Line>& lines, float size) {
        TextLayoutResult result;
        result.fontSize = size;
        result.lineCount = int(lines.size());
        // Line spacing applies between lines, not after the last: three lines of 12 at spacing 1.5
        // total 18 + 18 + 12 = 48.
        float total = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            total += lines[i].height * (i + 1 < lines.size() ? s.lineSpacing : 1.0f);
        float widest = 0;
        for (auto& line : lines) widest = std::max(widest, line.width);
        result.size = {widest, total};
        result.overflows = widest > s.box.x + 0.01f || total > s.box.y + 0.01f;
        float alignV = s.alignV == TextAlignV::Top ? 0 : (s.alignV == TextAlignV::Middle ? 0.5f : 1.0f);
        float alignH = s.alignH == TextAlignH::Left ? 0 : (s.alignH == TextAlignH::Center ? 0.5f : 1.0f);
        // When the content is taller than the box the difference is negative, so middle alignment
        // spills equally above and below. The same holds for x below.
        float y = (s.box.y - total) * alignV;
        for (auto& line : lines) {
            float x = (s.box.x - line.width) * alignH;
            for (auto& it : line.items) {
                // Puts all items of a line on one baseline: beside an item of ascent 18, one of
                // ascent 9 starts 9 lower.
                float top = y + line.ascent - it.ascent;
                // Neighbouring words of one style become one run to draw.
                auto& out = result.runs;
                if (it.kind == TextRun::Kind::Text && !out.empty() && out.back().kind == TextRun::Kind::Text &&
                    out.back().style == it.style && out.back().y == top &&
                    std::fabs(out.back().x + out.back().width - x) < 0.01f) {
                    out.back().text += it.text;
                    out.back().width += it.width;
                } else {
                    out.push_back({it.kind, it.text, it.style, x, top, it.width, it.lineHeight, it.ascent});
                }
                x += it.width;
            }
            y += line.height * s.lineSpacing;
        }
        // Trailing spaces are not drawn content.
        for (auto& run : result.runs) {
            if (run.kind != TextRun::Kind::Text) continue;
            // Trimming waits until the words are joined, because the spaces between them must
            // stay. The shortened text is measured again so that width matches what is drawn.
            std::size_t end = run.text.find_last_not_of(' ');
            if (end == std::string::npos) continue;
            if (end + 1 < run.text.size()) {
                run.text.resize(end + 1);
                run.width = m.Advance(run.text, s.face, run.style);
            }
        }
        // Runs of only spaces were skipped by the trimming loop and are dropped here; their
        // advance has already moved the items after them.
        std::erase_if(result.runs, [](const PlacedRun& r) {
            return r.kind == TextRun::Kind::Text && r.text.find_first_not_of(' ') == std::string::npos;
        });
        return result;
    }
};

}  // namespace

TextLayoutResult LayoutText(std::string_view markup, const TextLayoutSettings& settings, ITextMeasurer& measurer) {
    Layouter layouter{settings, measurer, settings.wrap};
    if (!settings.autoSize) return layouter.Run(markup, settings.fontSize);
    // The largest whole size that fits; the smallest limit when none does.
    int lo = int(std::ceil(std::max(1.0f, settings.minSize)));
    // Keeps hi at or above lo even if the limits are reversed or no whole number lies between
    // them.
    int hi = int(std::floor(std::max(settings.maxSize, float(lo))));
    TextLayoutResult best = layouter.Run(markup, float(lo));
    if (best.overflows) return best;
    while (lo < hi) {
        // Rounds up so that lo = mid always makes progress. With lo 10 and hi 11, rounding down
        // would try 10 forever. best always belongs to size lo, which is known to fit.
        int mid = (lo + hi + 1) / 2;
        TextLayoutResult attempt = layouter.Run(markup, float(mid));
        if (attempt.overflows) {
            hi = mid - 1;
        } else {
            lo = mid;
            best = std::move(attempt);
        }
    }
    return best;
}

// Auto-size is turned off, so the answer is for fontSize and does not depend on the box.
Vector2 PreferredTextSize(std::string_view markup, const TextLayoutSettings& settings, ITextMeasurer& measurer) {
    TextLayoutSettings unbounded = settings;
    unbounded.wrap = false;
    unbounded.autoSize = false;
    unbounded.alignH = TextAlignH::Left;
    unbounded.alignV = TextAlignV::Top;
    return LayoutText(markup, unbounded, measurer).size;
}

}  // namespace engine
