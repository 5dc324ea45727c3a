/*
 * Turns styled runs of text into textures and queues them on a draw list. The drawing, placing and
 * fitting calls go through a cache; on a miss the text is split into words, laid out, shrunk until
 * it fits, painted on a surface and uploaded. The layout also leaves its fit, its smallest letter
 * size and its line ends in members, which the cache must copy into the block before another block
 * is rendered. The boxes of the visible letters are found once in pixels and mapped to each place
 * the block is drawn. Ending a frame advances the clock that ages unused blocks out.
 */
#include "platform/sdl/TextRenderer.h"

#ifndef MT_BUNDLED_FONT
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>

namespace mt::platform::sdl {

using platform::Color;
using platform::TextAlign;
using platform::TextRun;

namespace {

// Age is counted in calls of endFrame(): a block last used at frame 10 is still kept at frame 130
// and destroyed at 131.
constexpr long long kForgetAfterFrames = 120;
// A block's pixel belongs to the letters from this alpha up: the outline and the letters are
// opaque, the soft shadow is drawn at under half.
constexpr Uint8 kInkAlpha = 128;
// Shrinking stops having an effect once a run has reached this size, so a very small rectangle can
// end with text that does not fit.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

// A word, a space or a line break, measured at its size.
struct Piece {
    std::string text;
    // Pixel size after scaling and clamping, not the run's own size.
    int size = 0;
    bool space = false;
    bool newline = false;
    // Filled in by renderBlock() after the split; it stays 0 for a line break.
    int w = 0;
};

// One laid-out line. Ascent and descent are both kept as positive pixel counts, the largest of the
// line's pieces, so mixed sizes share one baseline and the line's height is their sum.
struct Line {
    std::vector<Piece> pieces;
    int w = 0;
    int ascent = 0;
    int descent = 0;
};

// Scales each run and cuts it at blanks: "Go on\n" of size 20 at factor 1.5 gives "Go", " ", "on"
// and a line break, all at 30 pixels. A tab becomes one space. A word ends with its run, so a line
// may also wrap between two runs that have no space between them.
std::vector<Piece> split(const std::vector<TextRun>& runs, float factor) {
    std::vector<Piece> out;
    for (const TextRun& run : runs) {
        int size = std::clamp(int(std::lround(run.size * factor)), kMinPixelSize, kMaxPixelSize);
        std::string word;
        auto flush = [&] {
            if (!word.empty()) out.push_back({word, size, false, false, 0});
            word.clear();
        };
        // Going byte by byte is fine for UTF-8: the bytes of a multi-byte character are all 0x80
        // or higher, so none of them is mistaken for a blank or a line break.
        for (char c : run.text) {
            if (c == '\n') {
                flush();
                out.push_back({"", size, false, true, 0});
            } else if (c == ' ' || c == '\t') {
                flush();
                out.push_back({" ", size, true, false, 0});
            } else {
                word += c;
            }
        }
        flush();
    }
    return out;
}

// Straight-alpha "over" of one ARGB8888 surface onto another, with an extra opacity.
void blendOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, float opacity) {
    // A failed text render arrives here as null and simply leaves nothing on the block.
    if (!src) return;
    SDL_LockSurface(src);
    for (int y = 0; y < src->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                  std::ptrdiff_t(y) * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                            std::ptrdiff_t(ty) * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sp = s[x];
            float sa = float(sp >> 24) / 255.0f * opacity;
            if (sa <= 0.0f) continue;
            Uint32 dp = d[tx];
            float da = float(dp >> 24) / 255.0f;
            // Colours are stored unmultiplied, so they are weighted by alpha and divided by the
            // result's alpha. White at 0.5 over black at 0.5 gives alpha 0.75 and a channel of
            // 127.5 / 0.75 = 170. The skip of sa <= 0 above keeps this divisor from being zero.
            float oa = sa + da * (1.0f - sa);
            auto channel = [&](int shift) {
                float sc = float((sp >> shift) & 0xFF);
                float dc = float((dp >> shift) & 0xFF);
                float v = (sc * sa + dc * da * (1.0f - sa)) / oa;
                return Uint32(std::clamp(std::lround(v), 0L, 255L)) << shift;
            };
            d[tx] =
                (Uint32(std::lround(oa * 255.0f)) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    SDL_UnlockSurface(src);
}

// Takes over the surface it is given: it returns either that surface or a converted copy, and
// frees the original even when the conversion fails. The caller frees only what comes back.
SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

// Returns a font file's path, or an empty string when there is none. Fontconfig answers with the
// closest match, so the first query may already name another family; the second is asked only if
// the first gave no file.
std::string TextRenderer::FindBoldSansFont() {
#ifdef MT_BUNDLED_FONT
    // A build that ships its font (the web game, where no font library is to be asked).
    return MT_BUNDLED_FONT;
#else
    // A private configuration, released afterwards: the lookup leaves nothing behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string found;
    for (const char* query : {"DejaVu Sans:bold", "sans-serif:bold"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
        if (!pattern) continue;
        // Both substitutions have to come before FcFontMatch(), which expects a pattern completed
        // with the configuration's rules and the defaults.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The path belongs to the match, so it is copied before the match is destroyed.
            found = reinterpret_cast<const char*>(file);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (!found.empty()) break;
    }
    FcConfigDestroy(config);
    return found;
#endif
}

// A failure is reported on stderr and leaves fontPath_ empty instead of throwing, so the game runs
// on without text.
TextRenderer::TextRenderer(SDL_Renderer* renderer, DrawList& list, std::string fontPath)
    : renderer_(renderer),
      list_(list),
      fontPath_(fontPath.empty() ? FindBoldSansFont() : std::move(fontPath)) {
    if (TTF_Init() != 0) {
        std::cerr << "marbletrail: cannot start the font library (" << TTF_GetError()
                  << "); text will not be shown\n";
        fontPath_.clear();
        return;
    }
    // Set only after a successful start, so the destructor pairs TTF_Quit() with it.
    ttfStarted_ = true;
    if (fontPath_.empty()) {
        std::cerr << "marbletrail: no bold sans-serif font found through fontconfig; text will "
                     "not be shown\n";
        return;
    }
    // Opening the font now shows early whether it can be used. The probe is not thrown away: it
    // becomes the plain face, and font() resizes it on demand.
    TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), 16);
    if (!probe) {
        std::cerr << "marbletrail: cannot open the font " << fontPath_ << " (" << TTF_GetError()
                  << "); text will not be shown\n";
        fontPath_.clear();
        return;
    }
    TTF_SetFontHinting(probe, TTF_HINTING_LIGHT);
    faces_[0] = {probe, 16, 0};
}

// The renderer must still exist here, since SDL destroys a renderer's textures along with it. The
// fonts have to be closed before the library is shut down.
TextRenderer::~TextRenderer() {
    for (auto& [key, block] : cache_) SDL_DestroyTexture(block.texture);
    for (Face& face : faces_) {
        if (face.font) TTF_CloseFont(face.font);
    }
    if (ttfStarted_) TTF_Quit();
}

// Two open faces serve every size: slot 0 for plain letters and measuring, slot 1 for outlines, so
// alternating between them does not reset the outline each time. The returned font is shared, and
// a later call for the same slot may resize it, so use it before asking for another size. Null
// means that opening or resizing failed.
TTF_Font* TextRenderer::font(int pixelSize, int outline) {
    Face& face = faces_[outline > 0 ? 1 : 0];
    if (!face.font) {
        face.font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
        if (!face.font) return nullptr;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.size = pixelSize;
        face.outline = 0;
    }
    if (face.size != pixelSize) {
        // On failure the recorded size stays as it was, so the next call tries again.
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
    }
    return face.font;
}

// Lays the text out and paints it; the caller owns the returned surface. Limits are in logical
// units and 0 means no limit. Null comes back when there is nothing to show or no surface, and
// then the members it reports through may be left over from another block.
SDL_Surface* TextRenderer::renderBlock(const TextStyle& style, float maxW, float maxH,
                                       float scale) {
    if (!available() || style.runs.empty()) return nullptr;
    // A scale of zero would make factor / scale undefined further down.
    scale = std::max(scale, 0.05f);
    const int limitW = maxW > 0 ? int(maxW * scale) : 0;
    const int limitH = maxH > 0 ? int(maxH * scale) : 0;

    // The width of the run of same-size pieces from `i` as it is drawn, in one piece; moves `i`
    // past them.
    auto groupWidth = [this](const std::vector<Piece>& pieces, std::size_t& i) {
        std::string text;
        const int size = pieces[i].size;
        int measured = 0;
        while (i < pieces.size() && pieces[i].size == size) {
            text += pieces[i].text;
            measured += pieces[i].w;
            ++i;
        }
        TTF_Font* f = font(size, 0);
        int w = 0, h = 0;
        if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return measured;
        // Taking the larger width keeps the next group from being set over this one; if measuring
        // fails, the sum of the pieces stands in.
        return std::max(w, measured);
    };
    std::vector<Line> lines;
    int blockW = 0, blockH = 0;
    // Lay out at full size; text that does not fit its rectangle is made smaller, not cut.
    for (float factor = scale;; factor *= 0.9f) {
        std::vector<Piece> pieces = split(style.runs, factor);
        for (Piece& p : pieces) {
            TTF_Font* f = font(p.size, 0);
            int h = 0;
            if (f && !p.newline) TTF_SizeUTF8(f, p.text.c_str(), &p.w, &h);
        }
        lines.assign(1, Line{});
        for (const Piece& p : pieces) {
            Line& line = lines.back();
            if (p.newline) {
                lines.push_back({});
                // The line after a break starts with the ascent of the break's size, so a blank
                // line still takes up height.
                lines.back().ascent = TTF_FontAscent(font(p.size, 0));
                continue;
            }
            // A line's first word is not wrapped, however wide it is: moving it would only leave
            // an empty line behind. Such a word is made to fit by the shrinking instead.
            bool hasWords = std::any_of(line.pieces.begin(), line.pieces.end(),
                                        [](const Piece& q) { return !q.space; });
            if (style.wrap && limitW > 0 && !p.space && hasWords) {
                // The line as it would be drawn with this word: words drawn together can come out
                // wider than measured one by one, and a line that then overflows would make the
                // whole block smaller instead of breaking one word earlier.
                std::vector<Piece> trial = line.pieces;
                trial.push_back(p);
                int drawn = 0;
                for (std::size_t i = 0; i < trial.size();) drawn += groupWidth(trial, i);
                // With a limit of 300, a line of 250 and a word of 48 add up to 298, but if they
                // come out 303 wide when drawn together, the word goes to the next line.
                if (std::max(line.w + p.w, drawn) > limitW) lines.push_back({});
            }
            // Fetched again because push_back() may have moved the lines, which leaves the earlier
            // reference dangling.
            Line& target = lines.back();
            if (p.space && target.pieces.empty()) continue;  // no space starts a line
            target.pieces.push_back(p);
            target.w += p.w;
        }
        blockW = 0;
        blockH = 0;
        for (Line& line : lines) {
            // Spaces at the end of a line would shift centred and right-aligned text, so they are
            // dropped before the line is measured.
            while (!line.pieces.empty() && line.pieces.back().space) {
                line.w -= line.pieces.back().w;
                line.pieces.pop_back();
            }
            // Drawn together, neighbouring pieces of one size can come out wider than measured
            // one by one; the block is made as wide as what is drawn, so no letter is cut off.
            line.w = 0;
            for (std::size_t i = 0; i < line.pieces.size();) {
                line.w += groupWidth(line.pieces, i);
            }
            for (const Piece& p : line.pieces) {
                TTF_Font* f = font(p.size, 0);
                if (!f) continue;
                line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                // SDL_ttf gives the descent as a negative number below the baseline, hence the
                // sign change.
                line.descent = std::max(line.descent, -TTF_FontDescent(f));
            }
            // Words are measured one by one but drawn in runs; a run is a little wider than
            // its words added up, so the line is measured again as it is drawn.
            int drawn = 0;
            for (std::size_t i = 0; i < line.pieces.size();) {
                std::string text;
                const int size = line.pieces[i].size;
                int words = 0;
                while (i < line.pieces.size() && line.pieces[i].size == size) {
                    text += line.pieces[i].text;
                    words += line.pieces[i].w;
                    ++i;
                }
                int w = 0, h = 0;
                TTF_Font* f = font(size, 0);
                if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0)
                    drawn += std::max(w, words);
                else
                    drawn += words;
            }
            line.w = std::max(line.w, drawn);
            // This is a first line left empty, as when the text opens with a line break; it takes
            // its height from the first run.
            if (line.pieces.empty() && line.ascent == 0) {
                TTF_Font* f =
                    font(std::max(kMinPixelSize, int(style.runs.front().size * factor)), 0);
                if (f) {
                    line.ascent = TTF_FontAscent(f);
                    line.descent = -TTF_FontDescent(f);
                }
            }
            blockW = std::max(blockW, line.w);
            blockH += line.ascent + line.descent;
        }
        bool fits = (limitW <= 0 || blockW <= limitW) && (limitH <= 0 || blockH <= limitH);
        // 1 when the text fits at full size, 0.9 after one step of shrinking, 0 while it does not
        // fit.
        lastFit_ = fits ? factor / scale : 0.0f;
        // The factor falls by a tenth each time and drops under 0.35 of the scale at the tenth
        // step (0.9^10 is about 0.349). So there are at most eleven layouts, and the last one is
        // painted even if it is still too big.
        if (fits || factor < scale * 0.35f) break;
    }
    // Text made of spaces alone ends here with zero width.
    if (blockW <= 0 || blockH <= 0) return nullptr;

    int maxSize = 0;
    lastSmallest_ = 0;
    for (const Line& line : lines) {
        for (const Piece& p : line.pieces) {
            maxSize = std::max(maxSize, p.size);
            // Spaces do not count, and 0 means no word has been seen yet.
            if (!p.space && (lastSmallest_ == 0 || p.size < lastSmallest_)) lastSmallest_ = p.size;
        }
    }
    // The margins follow the largest letters, so the outline of any smaller piece fits inside them
    // too. At size 40 the outline is 4 pixels, the shadow drops 3 and the padding is 5.
    const int outline = style.hasOutline ? std::max(1, int(std::lround(maxSize * 0.09f))) : 0;
    const int shadowDy = std::max(1, int(std::lround(maxSize * 0.08f)));
    const int pad = outline + 1;
    // A last letter may reach past its advance (an italic-like "s" or "p" of a bold face); room
    // on the right keeps it whole.
    const int overhang = std::max(2, maxSize / 8);
    // With those margins and an overhang of 40 / 8 = 5, a layout of 200 by 50 needs a surface of
    // 215 by 63.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, blockW + pad * 2 + overhang, blockH + pad * 2 + shadowDy, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    // Where each line ends, for the letters' box of each line.
    lastLineEnds_.clear();
    for (int y = pad; const Line& line : lines) {
        y += line.ascent + line.descent;
        lastLineEnds_.push_back(y);
    }
    // The last band reaches the bottom of the surface, so an outline below the last descent still
    // counts as part of that line.
    if (!lastLineEnds_.empty()) lastLineEnds_.back() = out->h;

    // Painted opaque whatever the style's alpha is; draw() and drawAt() apply that to the whole
    // texture, so letters and outline fade as one.
    const SDL_Color fillColor{style.color.r, style.color.g, style.color.b, 255};
    const SDL_Color edgeColor{style.outline.r, style.outline.g, style.outline.b, 255};
    // Three passes: every shadow, then every outline, then the letters, so no word's edge
    // covers a neighbour's letters.
    for (int pass = 0; pass < 3; ++pass) {
        int y = pad;
        for (const Line& line : lines) {
            int x = pad;
            // Aligns the line against the widest line of the block; where the block itself goes is
            // decided when it is drawn.
            if (style.align == TextAlign::Center) x += (blockW - line.w) / 2;
            if (style.align == TextAlign::Right) x += blockW - line.w;
            int baseline = y + line.ascent;
            for (std::size_t i = 0; i < line.pieces.size();) {
                // Neighbouring pieces of one size are rendered together (kerning, speed).
                std::string text;
                int size = line.pieces[i].size;
                for (std::size_t j = i; j < line.pieces.size() && line.pieces[j].size == size; ++j)
                    text += line.pieces[j].text;
                // Moves i past the group, so its text has to be collected first. The pen advances
                // by the same width the layout used, which keeps the letters within blockW.
                const int w = groupWidth(line.pieces, i);
                TTF_Font* plain = font(size, 0);
                if (!plain) {
                    x += w;
                    continue;
                }
                int top = baseline - TTF_FontAscent(plain);
                // The shadow pass runs for every style, the outline pass only for outlined ones.
                // Without an outline the shadow is cast by the plain letters.
                if (pass < 2 && (style.hasOutline || pass == 0)) {
                    int o = style.hasOutline ? std::max(1, int(std::lround(size * 0.09f))) : 0;
                    TTF_Font* edge = o > 0 ? font(size, o) : plain;
                    SDL_Surface* s =
                        edge ? toArgb(TTF_RenderUTF8_Blended(edge, text.c_str(), edgeColor))
                             : nullptr;
                    int sd = std::max(1, int(std::lround(size * 0.08f)));
                    // An outlined render is o pixels larger on each side, so it is moved back by o
                    // to line up with the letters. At size 40 the shadow lands at x - 4, top - 4 +
                    // 3. A single shadow's alpha is about 0.45 * 255 = 115, under kInkAlpha.
                    if (pass == 0) blendOver(s, out, x - o, top - o + sd, 0.45f);
                    if (pass == 1) blendOver(s, out, x - o, top - o, 1.0f);
                    if (s) SDL_FreeSurface(s);
                } else if (pass == 2) {
                    SDL_Surface* s = toArgb(TTF_RenderUTF8_Blended(plain, text.c_str(), fillColor));
                    blendOver(s, out, x, top, 1.0f);
                    if (s) SDL_FreeSurface(s);
                }
                x += w;
            }
            y += line.ascent + line.descent;
        }
    }
    ++rendered_;
    return out;
}

namespace {
// The box of a block's letters between two rows: its pixels from kInkAlpha up (ARGB8888).
SDL_Rect InkOf(SDL_Surface* s, int fromRow, int toRow) {
    // The box starts inside out, so the first inked pixel sets all four sides; x1 still at -1
    // afterwards means there was none.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = std::max(0, fromRow); y < std::min(s->h, toRow); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          std::ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) < kInkAlpha) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, 0, 0};
    // Both ends are inclusive: columns 3 to 7 make a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

// Maps boxes from the block's pixels to where it is drawn. A block 200 pixels wide drawn 100 units
// wide halves everything: ink at 10 with width 50 lands at dst.x + 5 with width 25. The smallest
// letter size is turned into logical units, so 30 pixels at 1.5 pixels per unit reports 20.
TextPlacement TextRenderer::Placed(const Block& b, SDL_FRect dst, float pixelsPerLogical) {
    TextPlacement p;
    p.drawn = true;
    const float kx = b.w > 0 ? dst.w / float(b.w) : 0.0f;
    const float ky = b.h > 0 ? dst.h / float(b.h) : 0.0f;
    auto place = [&](const SDL_Rect& r) {
        return platform::Rect{dst.x + float(r.x) * kx, dst.y + float(r.y) * ky, float(r.w) * kx,
                              float(r.h) * ky};
    };
    p.ink = place(b.ink);
    for (const SDL_Rect& line : b.lines) p.lines.push_back(place(line));
    p.fit = b.fit;
    p.smallest = pixelsPerLogical > 0.0f ? float(b.smallest) / pixelsPerLogical : 0.0f;
    return p;
}

// Finds the block for this text, rendering it on a miss, and marks it as used in this frame. The
// pointer leads into the cache and endFrame() may erase its block, so don't keep it across frames.
// Null means there is no texture to draw.
TextRenderer::Block* TextRenderer::cached(const TextStyle& style, float maxW, float maxH,
                                          float scale) {
    std::string key;
    for (const TextRun& r : style.runs) {
        key += std::to_string(r.size);
        // The separators keep different runs from giving the same key: size 1 with "2a" and size
        // 12 with "a" would otherwise both read "12a".
        key += '\x1f';
        key += r.text;
        key += '\x1e';
    }
    auto q = [](float v) { return std::to_string(int(std::lround(v))); };
    // Rounding lets nearly equal requests share a texture: widths of 100 and 100.8 both give 50,
    // and the scale counts in hundredths. The block keeps the layout of whichever request came
    // first.
    key += q(maxW / 2) + ',' + q(maxH / 2) + ',' + q(scale * 100) + ',';
    // The text colour's alpha is left out on purpose of reuse: it is applied when drawing, so a
    // fading text keeps one texture. Anything else that changes the painted result has to be part
    // of the key.
    for (Color c : {style.color, style.outline}) {
        key += std::to_string(c.r) + '.' + std::to_string(c.g) + '.' + std::to_string(c.b) + '.';
    }
    key += std::to_string(int(style.outline.a)) + (style.hasOutline ? "o" : "-") +
           std::to_string(int(style.align)) + (style.wrap ? "w" : "n");

    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Block block;
        SDL_Surface* s = renderBlock(style, maxW, maxH, scale);
        if (s) {
            block.texture = SDL_CreateTextureFromSurface(renderer_, s);
            block.w = s->w;
            block.h = s->h;
            int from = 0;
            for (int end : lastLineEnds_) {
                const SDL_Rect line = InkOf(s, from, end);
                from = end;
                // Lines without visible letters are skipped, so the block may hold fewer boxes
                // than the text has lines.
                if (line.w <= 0 || line.h <= 0) continue;
                block.lines.push_back(line);
                if (block.ink.w <= 0) {
                    block.ink = line;
                } else {
                    SDL_UnionRect(&block.ink, &line, &block.ink);
                }
            }
            block.fit = lastFit_;
            block.smallest = lastSmallest_;
            if (block.texture) {
                SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
            }
            SDL_FreeSurface(s);
        }
        // A failed render is stored as well, without a texture, so the same text is not laid out
        // again on every frame.
        it = cache_.emplace(std::move(key), block).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

// Renders and caches the block just to learn its fit, so a draw() of the same style, size and
// scale, without grow, finds it ready. Returns 1 when there is no block to judge.
float TextRenderer::fitOf(const TextStyle& style, float w, float h, float scale) {
    if (!available()) return 1.0f;
    // A limit of 0 would mean no limit at all, so an empty rectangle is raised to 1 unit.
    const Block* b = cached(style, std::max(w, 1.0f), std::max(h, 1.0f), scale);
    return b ? b->fit : 1.0f;
}

// Fits the text into the rectangle and queues it. The rectangle is taken as already stretched by
// grow, while the layout uses the size before stretching.
TextPlacement TextRenderer::draw(const TextStyle& style, platform::Rect rect, float scale,
                                 platform::Vec2 grow) {
    if (!available() || style.color.a == 0) return {};
    // Laid out at the unscaled size, so a text that pops or squashes is not rendered anew.
    float gx = std::fabs(grow.x) > 1e-3f ? std::fabs(grow.x) : 1.0f;
    float gy = std::fabs(grow.y) > 1e-3f ? std::fabs(grow.y) : 1.0f;
    // A rectangle 240 wide with a grow of 1.2 is laid out at 200, the same cache entry as at rest.
    float w = rect.w / gx, h = rect.h / gy;
    Block* b = cached(style, std::max(w, 1.0f), std::max(h, 1.0f), scale);
    if (!b) return {};
    float bw = b->w / scale, bh = b->h / scale;
    float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
    float x = cx - bw * 0.5f;
    // The extra pixel takes back the one-pixel margin that renderBlock() leaves beyond the
    // outline.
    if (style.align == TextAlign::Left) x = cx - w * 0.5f - 1.0f / scale;
    if (style.align == TextAlign::Right) x = cx + w * 0.5f - bw + 1.0f / scale;
    float y = cy - bh * 0.5f;
    // Stretches about the rectangle's centre: an edge 50 units left of it moves to 60 at a grow of
    // 1.2.
    SDL_FRect dst{cx + (x - cx) * gx, cy + (y - cy) * gy, bw * gx, bh * gy};
    // White leaves the painted colours as they are; only the alpha has an effect.
    list_.copy(b->texture, nullptr, dst, {255, 255, 255, style.color.a});
    // Counts the vertical stretch in the reported letter size: 30 pixels at scale 1.5 and a grow
    // of 1.2 give 30 / 1.25 = 24 units.
    return Placed(*b, dst, scale / gy);
}

// Works on a copy, so the caller's alignment is left alone.
void TextRenderer::drawCentred(const TextStyle& style, platform::Vec2 centre,
                               float logicalPerPixel) {
    TextStyle centred = style;
    centred.align = TextAlign::Center;
    drawAt(centred, centre, logicalPerPixel);
}

// Draws text at a point with no size limit. It is rendered at scale 1 and stretched by
// logicalPerPixel, so changing the zoom reuses the same texture.
TextPlacement TextRenderer::drawAt(const TextStyle& style, platform::Vec2 point,
                                   float logicalPerPixel) {
    if (!available() || style.color.a == 0) return {};
    Block* b = cached(style, 0, 0, 1.0f);
    if (!b) return {};
    const SDL_FRect dst = RectAt(*b, style, point, logicalPerPixel);
    list_.copy(b->texture, nullptr, dst, {255, 255, 255, style.color.a});
    return Placed(*b, dst, logicalPerPixel > 0.0f ? 1.0f / logicalPerPixel : 1.0f);
}

// Gives the placement drawAt() would return, without queueing anything. The block is still
// rendered and cached, and counts as used.
TextPlacement TextRenderer::placeAt(const TextStyle& style, platform::Vec2 point,
                                    float logicalPerPixel) {
    if (!available() || style.color.a == 0) return {};
    Block* b = cached(style, 0, 0, 1.0f);
    if (!b) return {};
    return Placed(*b, RectAt(*b, style, point, logicalPerPixel),
                  logicalPerPixel > 0.0f ? 1.0f / logicalPerPixel : 1.0f);
}

// The point is the block's vertical middle and, by alignment, its left edge, centre or right edge.
// A block of 100 by 40 pixels at 0.5 units per pixel, placed at (200, 100), is 50 by 20 with its
// top at 90; its left side is at 200, 175 or 150.
SDL_FRect TextRenderer::RectAt(const Block& b, const TextStyle& style, platform::Vec2 point,
                               float logicalPerPixel) {
    const float bw = float(b.w) * logicalPerPixel, bh = float(b.h) * logicalPerPixel;
    float x = point.x - bw * 0.5f;
    if (style.align == TextAlign::Left) x = point.x;
    if (style.align == TextAlign::Right) x = point.x - bw;
    return {x, point.y - bh * 0.5f, bw, bh};
}

// Blocks used in the frame just ended have an age of 1 here, so their textures, which the draw
// list was handed as plain pointers, are not destroyed by this call.
void TextRenderer::endFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastFrame > kForgetAfterFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace mt::platform::sdl
