/*
 * Bakes a TrueType file into one coverage image with a table of glyph boxes per baked size, then
 * measures, wraps and places text from those tables. Load has to succeed first: until then faces_
 * is empty, Width gives 0, LineHeight gives the requested size back and Layout adds nothing. Text
 * passes through NextCodepoint and GlyphIndex both when it is measured and when it is drawn, and
 * both use the face FaceFor picks, so wrapping and alignment agree with the quads. Wrap hands out
 * views into the caller's text for Layout to read, so that text must outlive them.
 */
#include "render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kGlyphRows = 2048;  // room to pack in; the rows left unused are cut off
constexpr int kWhiteRows = 4;
// The gap from 127 to 159 holds control codes, which have no glyph. Each face therefore has 95 +
// 96 = 191 glyphs.
constexpr char32_t kAsciiFirst = 32, kAsciiLast = 126, kLatinFirst = 160, kLatinLast = 255;
constexpr int kAsciiCount = kAsciiLast - kAsciiFirst + 1;
constexpr int kLatinCount = kLatinLast - kLatinFirst + 1;

// Decodes one UTF-8 sequence at `i` and moves past it; a malformed byte reads as U+FFFD and
// moves on by one.
char32_t NextCodepoint(std::string_view s, std::size_t& i) noexcept {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = lead;
    if (lead < 0x80) {
        ++i;
        return cp;
    }
    if (lead >= 0xC0 && lead < 0xE0) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        cp = lead & 0x07u;
    }
    // No extra bytes here means a stray continuation byte or an invalid lead. The second test
    // catches a sequence cut off by the end of the string: a three-byte lead at 0 in a string of 2
    // gives 0 + 2 >= 2.
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Only the lead is skipped, so the byte that broke the sequence is decoded again as a
        // possible start of its own.
        if ((c & 0xC0u) != 0x80u) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Bakes every size into the top rows of the atlas; false when they do not fit.
bool Pack(const std::vector<unsigned char>& ttf, std::span<const float> sizes,
          std::vector<unsigned char>& pixels, int width, std::vector<std::vector<stbtt_packedchar>>& baked) {
    stbtt_pack_context pack;
    // One texel of padding keeps neighbouring glyphs from bleeding into each other when the atlas
    // is sampled with filtering.
    if (stbtt_PackBegin(&pack, pixels.data(), width, kGlyphRows, width, 1, nullptr) == 0) return false;
    std::vector<stbtt_pack_range> ranges;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        // Sized once, before pointers into it are stored in the ranges; resizing it later would
        // leave those pointers dangling.
        baked[s].resize(kAsciiCount + kLatinCount);
        for (const bool latin : {false, true}) {
            stbtt_pack_range r{};
            r.font_size = sizes[s];
            r.first_unicode_codepoint_in_range = static_cast<int>(latin ? kLatinFirst : kAsciiFirst);
            r.num_chars = latin ? kLatinCount : kAsciiCount;
            // Latin results follow the ASCII ones, the order GlyphIndex counts in.
            r.chardata_for_range = baked[s].data() + (latin ? kAsciiCount : 0);
            ranges.push_back(r);
        }
    }
    // All sizes go in with one call, so they share the page, and a glyph that finds no room makes
    // the whole result 0.
    const int packed =
        stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    return packed != 0;
}

}  // namespace

// The result is always within 0..190, so callers index a face's glyphs without a check. U+00E9
// gives 95 + (233 - 160) = 168; anything outside both ranges, U+FFFD and '\n' included, becomes
// '?'.
int FontAtlas::GlyphIndex(char32_t cp) noexcept {
    if (cp >= kAsciiFirst && cp <= kAsciiLast) return static_cast<int>(cp - kAsciiFirst);
    if (cp >= kLatinFirst && cp <= kLatinLast) return kAsciiCount + static_cast<int>(cp - kLatinFirst);
    return static_cast<int>('?' - kAsciiFirst);
}

bool FontAtlas::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // A file that could not be opened leaves `ttf` empty, and that is tested first so stb_truetype
    // never parses an empty buffer.
    if (ttf.empty() || stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)) == 0) {
        if (error != nullptr) *error = "cannot read the font " + path;
        return false;
    }
    // Packed into a tall page, then cut to the rows the glyphs use with the white block below.
    width_ = kAtlasWidth;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(kGlyphRows), 0);
    std::vector<std::vector<stbtt_packedchar>> baked(kBakedSizes.size());
    if (!Pack(ttf, kBakedSizes, pixels_, width_, baked)) {
        if (error != nullptr) *error = "the font atlas is too small for " + path;
        return false;
    }
    int used = 0;
    for (const std::vector<stbtt_packedchar>& face : baked) {
        // y1 is the row just past the glyph, so the extra one leaves an empty row between the
        // lowest glyph and the white block.
        for (const stbtt_packedchar& c : face) used = std::max(used, static_cast<int>(c.y1) + 1);
    }
    height_ = used + kWhiteRows;
    // Two steps are needed: the first drops the unused rows, and only then does the second append
    // new rows, which are the ones filled with 255.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(used));
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 255);
    // The middle of the four white rows, so that filtering around this point reads nothing but
    // full coverage.
    whiteUv_ = {2.0f, static_cast<float>(used) + 2.0f};

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Descent is negative below the baseline, so this is the full height that a pixel size stands
    // for. With ascent 800, descent -200 and gap 100, size 40 gets an ascent of 32 and a line
    // height of 44.
    const float em = static_cast<float>(ascent - descent);
    faces_.clear();
    for (std::size_t s = 0; s < kBakedSizes.size(); ++s) {
        Face face;
        face.pixelSize = kBakedSizes[s];
        face.ascent = kBakedSizes[s] * static_cast<float>(ascent) / em;
        face.lineHeight = kBakedSizes[s] * (em + static_cast<float>(gap)) / em;
        for (const stbtt_packedchar& c : baked[s]) {
            face.glyphs.push_back({glm::vec2(c.x0, c.y0),
                                   glm::vec2(c.x1, c.y1),
                                   {c.xoff, c.yoff},
                                   {c.xoff2, c.yoff2},
                                   c.xadvance});
        }
        faces_.push_back(std::move(face));
    }
    return true;
}

// Needs a loaded font and kBakedSizes in ascending order. The 5% allowance accepts a slight
// enlargement: 27 asks for 25.65 and takes the 26 face, while 28 asks for 26.6 and takes 40. Sizes
// beyond the largest face scale that one up.
const FontAtlas::Face& FontAtlas::FaceFor(float pixelSize) const noexcept {
    for (const Face& f : faces_) {
        if (f.pixelSize >= pixelSize * 0.95f) return f;
    }
    return faces_.back();
}

float FontAtlas::LineHeight(float pixelSize) const noexcept {
    if (faces_.empty()) return pixelSize;
    const Face& f = FaceFor(pixelSize);
    return f.lineHeight * pixelSize / f.pixelSize;
}

float FontAtlas::Width(std::string_view line, float pixelSize) const {
    if (faces_.empty()) return 0.0f;
    const Face& f = FaceFor(pixelSize);
    float advance = 0.0f;
    // NextCodepoint moves `i`, by at least one byte each time, so the loop ends on malformed text
    // too.
    for (std::size_t i = 0; i < line.size();) {
        advance += f.glyphs[static_cast<std::size_t>(GlyphIndex(NextCodepoint(line, i)))].advance;
    }
    return advance * pixelSize / f.pixelSize;
}

void FontAtlas::Wrap(std::string_view text, float pixelSize, float maxWidth,
                     std::vector<std::string_view>& lines) const {
    lines.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        // A line is always a run of the paragraph: its words and the spaces between them. An
        // empty line starts at the next word, so leading spaces drop as they always have.
        std::size_t lineStart = 0, lineEnd = 0;
        std::size_t w = 0;
        // `<=` lets an empty paragraph run once and keeps a trailing space's empty last word.
        // Empty text thus gives one empty line.
        while (w <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', w), paragraph.size());
            if (lineEnd == lineStart) lineStart = w;
            const std::string_view candidate = paragraph.substr(lineStart, space - lineStart);
            // A line needs something on it before it can break, so an overlong word stays whole.
            // If "aa bb" fits but "aa bb cc" does not, "aa bb" is pushed and the next line starts
            // at "cc", without the space between.
            if (lineEnd > lineStart && Width(candidate, pixelSize) > maxWidth) {
                lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
                lineStart = w;
            }
            lineEnd = space;
            w = space + 1;
        }
        lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
        if (end >= text.size()) break;
        start = end + 1;
    }
}

void FontAtlas::Layout(std::span<const std::string_view> lines, float pixelSize, const UiRect& rect,
                       UiAlign align, const glm::vec4& color, std::vector<UiVertex>& out) const {
    if (faces_.empty() || lines.empty() || pixelSize <= 0.0f) return;
    const Face& f = FaceFor(pixelSize);
    const float scale = pixelSize / f.pixelSize;
    const glm::vec2 fraction = AlignFraction(align);
    const float lineHeight = f.lineHeight * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Alignment y counts up from the bottom; pixels count down from the top.
    float baseline = rect.min.y + (rect.size().y - blockHeight) * (1.0f - fraction.y) + f.ascent * scale;
    for (const std::string_view line : lines) {
        // The slack is shared out by the alignment: a 60 pixel line in a 100 pixel rect at
        // fraction 0.5 starts 20 pixels in. A line wider than the rect has negative slack and
        // sticks out.
        float pen = rect.min.x + (rect.size().x - Width(line, pixelSize)) * fraction.x;
        for (std::size_t i = 0; i < line.size();) {
            const Glyph& g = f.glyphs[static_cast<std::size_t>(GlyphIndex(NextCodepoint(line, i)))];
            const glm::vec2 p0 = glm::vec2(pen, baseline) + g.offset0 * scale;
            const glm::vec2 p1 = glm::vec2(pen, baseline) + g.offset1 * scale;
            // Advanced before the test below, so that a space still takes up its width.
            pen += g.advance * scale;
            if (g.uv0 == g.uv1) continue;  // a space
            const UiVertex a{p0, g.uv0, color}, b{{p1.x, p0.y}, {g.uv1.x, g.uv0.y}, color};
            const UiVertex c{p1, g.uv1, color}, d{{p0.x, p1.y}, {g.uv0.x, g.uv1.y}, color};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
        baseline += lineHeight;
    }
}
