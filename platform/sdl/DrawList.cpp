#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

namespace mt::platform::sdl {

namespace {

// More separate rectangles than this are drawn as the one around them all.
constexpr std::size_t kMaxRects = 8;
// Rectangles this close (logical pixels) are drawn as one.
constexpr float kMergeGap = 8.0f;
// When this share of the screen changed, the whole frame is drawn.
constexpr double kWholeShare = 0.5;

constexpr SDL_Color kBlack{0, 0, 0, 255};

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Empty rectangles overlap nothing, and edges that merely touch do not count without a gap. With a
// gap of 8, spans 0..10 and 17..30 meet, while 0..10 and 18..30 do not.
bool overlaps(const SDL_FRect& a, const SDL_FRect& b, float gap = 0.0f) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w + gap &&
           b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect toF(const SDL_Rect& r) {
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}

// The box around a rectangle turned by `angle` degrees about `pivot` (either way round).
SDL_FRect turnedBox(const SDL_FRect& r, double angle, SDL_FPoint pivot) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    float x0 = r.x, y0 = r.y, x1 = r.x, y1 = r.y;
    // The first turned corner replaces the starting values; otherwise the unturned top-left corner
    // would stay in the box. A 40 x 20 rectangle at (0, 0) turned 90 degrees about (20, 10) gives
    // x 10..30 and y -10..30.
    bool first = true;
    for (double sign : {1.0, -1.0}) {
        for (auto [px, py] : {std::pair{r.x, r.y}, std::pair{r.x + r.w, r.y},
                              std::pair{r.x, r.y + r.h}, std::pair{r.x + r.w, r.y + r.h}}) {
            const double dx = px - pivot.x, dy = py - pivot.y;
            const float x = float(pivot.x + dx * c - dy * s * sign);
            const float y = float(pivot.y + dx * s * sign + dy * c);
            if (first) {
                x0 = x1 = x;
                y0 = y1 = y;
                first = false;
            }
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DrawList::~DrawList() {
    release();
}

// Clearing `valid_` makes the next compose draw everything, since the pixels `shown_` describes
// are gone. The pointers are nulled, so a second call does nothing more.
void DrawList::release() {
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    keptFor_ = nullptr;
    valid_ = false;
}

void DrawList::begin(int outputW, int outputH, SDL_Rect viewport, float scale, int logicalW,
                     int logicalH) {
    frame_ = {outputW, outputH, viewport, scale, logicalW, logicalH};
    next_.clear();
    clipOn_ = false;
    section_ = 0;
}

void DrawList::push(Command c) {
    // Filtering may reach a pixel past the edge, at the output's size or the screen's.
    const float margin = 2.0f + 2.0f / std::max(frame_.scale, 0.01f);
    SDL_FRect b = c.bounds;
    b = {b.x - margin, b.y - margin, b.w + 2 * margin, b.h + 2 * margin};
    c.hasClip = clipOn_;
    c.section = section_;
    if (clipOn_) {
        c.clip = clip_;
        const SDL_FRect k = toF(clip_);
        const float x0 = std::max(b.x, k.x), y0 = std::max(b.y, k.y);
        const float x1 = std::min(b.x + b.w, k.x + k.w), y1 = std::min(b.y + b.h, k.y + k.h);
        b = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    c.bounds = b;
    next_.push_back(c);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                    SDL_Color color, double angle, const SDL_FPoint* centre,
                    SDL_RendererFlip flip) {
    if (!texture || dst.w <= 0 || dst.h <= 0) return;
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    c.hasSrc = src != nullptr;
    if (src) c.src = *src;
    c.dst = dst;
    c.color = color;
    c.angle = angle;
    c.hasCentre = centre != nullptr;
    if (centre) c.centre = *centre;
    c.flip = std::uint8_t(flip);
    c.bounds = dst;
    if (angle != 0.0) {
        // The centre is given relative to the corner of `dst`, as SDL expects it, while the bounds
        // need the pivot in screen coordinates.
        const SDL_FPoint pivot = centre ? SDL_FPoint{dst.x + centre->x, dst.y + centre->y}
                                        : SDL_FPoint{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
        c.bounds = turnedBox(dst, angle, pivot);
    }
    push(c);
}

void DrawList::copyOver(SDL_Texture* texture, int textureW, int textureH, const SDL_Rect* src,
                        const SDL_FRect& dst, SDL_Color color, const SDL_Rect& opaque,
                        SDL_RendererFlip flip) {
    const SDL_Rect from = src ? *src : SDL_Rect{0, 0, textureW, textureH};
    SDL_Rect core{};
    if (!texture || dst.w <= 0 || dst.h <= 0 || from.w <= 0 || from.h <= 0 || color.a != 255 ||
        !SDL_IntersectRect(&from, &opaque, &core)) {
        copy(texture, src, dst, color, 0.0, nullptr, flip);
        return;
    }
    const float kx = dst.w / float(from.w), ky = dst.h / float(from.h);
    const bool whole = core.x == from.x && core.y == from.y && core.w == from.w && core.h == from.h;
    if (!whole && float(core.w) * kx * float(core.h) * ky < kMinOpaqueArea) {
        copy(texture, src, dst, color, 0.0, nullptr, flip);
        return;
    }
    // Texel columns and rows cut at the core's edges: left band, core, right band.
    const int xs[4] = {from.x, core.x, core.x + core.w, from.x + from.w};
    const int ys[4] = {from.y, core.y, core.y + core.h, from.y + from.h};
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    // Where a texel edge lands on the output (a flip mirrors it within `dst`), on a whole
    // output pixel, so that no renderer leaves a seam between the pieces: as the pieces of a
    // sliced picture, each starts a quarter pixel in and ends a quarter pixel on.
    const float k = std::max(frame_.scale, 0.01f);
    constexpr float kIn = 0.25f;
    auto span = [&](int t0, int t1, int first, int count, float at, float size, bool flipped) {
        auto land = [&](int t) {
            const float f = float(t - first) / float(count);
            return std::floor((at + size * (flipped ? 1.0f - f : f)) * k + kIn);
        };
        const float a = std::min(land(t0), land(t1)), b = std::max(land(t0), land(t1));
        return std::pair{(a + kIn) / k, (b - a + kIn) / k};
    };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // The bands above and below go across whole; those beside the core only beside it.
            if (j != 1 && i != 0) continue;
            const int x0 = j == 1 ? xs[i] : xs[0], x1 = j == 1 ? xs[i + 1] : xs[3];
            if (x1 <= x0 || ys[j + 1] <= ys[j]) continue;
            const SDL_Rect piece{x0, ys[j], x1 - x0, ys[j + 1] - ys[j]};
            const auto [ax, w] = span(x0, x1, from.x, from.w, dst.x, dst.w, flipX);
            const auto [ay, h] = span(ys[j], ys[j + 1], from.y, from.h, dst.y, dst.h, flipY);
            if (w <= kIn / k || h <= kIn / k) continue;
            const SDL_FRect to{ax, ay, w, h};
            const std::size_t before = next_.size();
            copy(texture, &piece, to, color, 0.0, nullptr, flip);
            if (i == 1 && j == 1 && next_.size() > before) next_.back().opaque = true;
        }
    }
}

void DrawList::rectangle(Kind kind, const SDL_FRect& rect, SDL_Color color) {
    Command c;
    c.kind = kind;
    c.dst = rect;
    c.color = color;
    c.bounds = rect;
    push(c);
}

void DrawList::fill(const SDL_FRect& rect, SDL_Color color) {
    if (rect.w > 0 && rect.h > 0) rectangle(Kind::Fill, rect, color);
}

void DrawList::outline(const SDL_FRect& rect, SDL_Color color) {
    rectangle(Kind::Outline, rect, color);
}

void DrawList::setClip(const SDL_Rect* clip) {
    clipOn_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

bool DrawList::Same(const Command& a, const Command& b, float scale) {
    if (a.kind != b.kind || a.texture != b.texture || a.flip != b.flip || a.hasSrc != b.hasSrc ||
        a.opaque != b.opaque || a.hasCentre != b.hasCentre || a.hasClip != b.hasClip ||
        !sameColor(a.color, b.color)) {
        return false;
    }
    if (a.hasSrc && !sameRect(a.src, b.src)) return false;
    if (a.hasClip && !sameRect(a.clip, b.clip)) return false;
    // To the output pixel: a move of less than half a pixel is not worth a new picture.
    auto px = [scale](float v) { return std::lround(double(v) * scale); };
    if (px(a.dst.x) != px(b.dst.x) || px(a.dst.y) != px(b.dst.y) ||
        px(a.dst.x + a.dst.w) != px(b.dst.x + b.dst.w) ||
        px(a.dst.y + a.dst.h) != px(b.dst.y + b.dst.h)) {
        return false;
    }
    if (a.hasCentre && (px(a.centre.x) != px(b.centre.x) || px(a.centre.y) != px(b.centre.y)))
        return false;
    return std::lround(a.angle * 10.0) == std::lround(b.angle * 10.0);
}

bool DrawList::Exact(const Command& a, const Command& b) {
    return a.kind == b.kind && a.texture == b.texture && a.flip == b.flip && a.hasSrc == b.hasSrc &&
           a.opaque == b.opaque && a.hasCentre == b.hasCentre && a.hasClip == b.hasClip &&
           sameColor(a.color, b.color) && (!a.hasSrc || sameRect(a.src, b.src)) &&
           (!a.hasClip || sameRect(a.clip, b.clip)) && a.dst.x == b.dst.x && a.dst.y == b.dst.y &&
           a.dst.w == b.dst.w && a.dst.h == b.dst.h && a.angle == b.angle &&
           (!a.hasCentre || (a.centre.x == b.centre.x && a.centre.y == b.centre.y));
}

std::vector<SDL_Rect> DrawList::damage(bool& visible) const {
    const float scale = frame_.scale;
    visible = false;
    // What changed, each with its place in the new frame's drawing order (one of the old frame
    // only: the place where the new frame's changed run starts).
    struct Change {
        std::size_t at;
        SDL_FRect bounds;
    };
    std::vector<Change> changes;
    const std::size_t n = next_.size(), m = shown_.size();
    std::vector<bool> changed(n, false);
    // Two runs of commands held against each other: the same commands at their ends, and in
    // between most often the same ones, some of them moved, when there are as many.
    auto diff = [&](std::size_t nb, std::size_t ne, std::size_t mb, std::size_t me) {
        std::size_t head = 0;
        while (nb + head < ne && mb + head < me && Exact(next_[nb + head], shown_[mb + head]))
            ++head;
        std::size_t tail = 0;
        while (nb + head + tail < ne && mb + head + tail < me &&
               Exact(next_[ne - 1 - tail], shown_[me - 1 - tail])) {
            ++tail;
        }
        const std::size_t a = nb + head, b = ne - tail, c = mb + head, d = me - tail;
        if (b - a == d - c) {
            for (std::size_t k = a, j = c; k < b; ++k, ++j) {
                if (Exact(next_[k], shown_[j])) continue;
                if (!Same(next_[k], shown_[j], scale)) visible = true;
                changed[k] = true;
                changes.push_back({k, next_[k].bounds});
                changes.push_back({k, shown_[j].bounds});
            }
            return;
        }
        visible = true;
        for (std::size_t k = a; k < b; ++k) {
            changed[k] = true;
            changes.push_back({k, next_[k].bounds});
        }
        for (std::size_t j = c; j < d; ++j) changes.push_back({a, shown_[j].bounds});
    };
    // Section by section (the world apart from the interface over it, say), so that what came
    // or went in one does not make the others count as changed.
    std::size_t nb = 0, mb = 0;
    while (nb < n || mb < m) {
        const std::uint8_t section = nb < n && (mb >= m || next_[nb].section <= shown_[mb].section)
                                         ? next_[nb].section
                                         : shown_[mb].section;
        std::size_t ne = nb, me = mb;
        while (ne < n && next_[ne].section == section) ++ne;
        while (me < m && shown_[me].section == section) ++me;
        diff(nb, ne, mb, me);
        nb = ne;
        mb = me;
    }

    std::vector<SDL_FRect> raw;
    raw.reserve(changes.size());
    for (const Change& c : changes) raw.push_back(c.bounds);

    // Close or overlapping rectangles become one, and too many become the one around them.
    std::vector<SDL_FRect> merged;
    for (const SDL_FRect& r : raw) {
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_FRect grown = r;
        for (bool again = true; again;) {
            again = false;
            for (std::size_t i = 0; i < merged.size(); ++i) {
                if (!overlaps(merged[i], grown, kMergeGap)) continue;
                grown = unite(grown, merged[i]);
                merged.erase(merged.begin() + std::ptrdiff_t(i));
                again = true;
                break;
            }
        }
        merged.push_back(grown);
    }
    if (merged.size() > kMaxRects) {
        SDL_FRect all = merged.front();
        for (const SDL_FRect& r : merged) all = unite(all, r);
        merged = {all};
    }
    std::vector<SDL_Rect> out;
    for (const SDL_FRect& r : merged) {
        const int x0 = std::max(0, int(std::floor(r.x)));
        const int y0 = std::max(0, int(std::floor(r.y)));
        const int x1 = std::min(frame_.logicalW, int(std::ceil(r.x + r.w)));
        const int y1 = std::min(frame_.logicalH, int(std::ceil(r.y + r.h)));
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return out;
}

void DrawList::setup(SDL_Renderer* renderer) const {
    // The viewport is in output pixels only while the scale is one.
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, &frame_.viewport);
    SDL_RenderSetScale(renderer, frame_.scale, frame_.scale);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void DrawList::replay(SDL_Renderer* renderer, const Command& c, const SDL_Rect* within) {
    SDL_Rect clip{};
    bool clipped = false;
    if (within) {
        clip = *within;
        clipped = true;
        if (c.hasClip && !SDL_IntersectRect(within, &c.clip, &clip)) return;
    } else if (c.hasClip) {
        clip = c.clip;
        clipped = true;
    }
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    switch (c.kind) {
        case Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.opaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
            if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE && !c.hasCentre) {
                SDL_RenderCopyF(renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            } else {
                SDL_RenderCopyExF(renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle,
                                  c.hasCentre ? &c.centre : nullptr, SDL_RendererFlip(c.flip));
            }
            if (c.opaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            break;
        case Kind::Fill:
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            // An opaque fill replaces what is under it: drawn without blending, the same pixels.
            if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer, &c.dst);
            if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            break;
        case Kind::Outline:
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderDrawRectF(renderer, &c.dst);
            break;
    }
}

bool DrawList::coversOutput(const Command& c) const {
    const SDL_Rect& v = frame_.viewport;
    return c.kind == Kind::Fill && c.color.a == 255 && !c.hasClip && c.dst.x <= 0.0f &&
           c.dst.y <= 0.0f && c.dst.x + c.dst.w >= float(frame_.logicalW) &&
           c.dst.y + c.dst.h >= float(frame_.logicalH) && v.x <= 0 && v.y <= 0 &&
           v.x + v.w >= frame_.outputW && v.y + v.h >= frame_.outputH;
}

void DrawList::drawAll(SDL_Renderer* renderer) {
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // A frame that starts with an opaque fill of the whole output (the background) starts with
    // a clear to that colour instead: the same pixels, without the black under it or a blended
    // pass over every pixel (on a software rasteriser that pass costs as much as a clear and a
    // whole board of pictures together).
    std::size_t first = 0;
    SDL_Color ground = kBlack;
    if (startsWithGround()) {
        ground = next_.front().color;
        first = 1;
    }
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer);
    setup(renderer);
    for (std::size_t i = first; i < next_.size(); ++i) replay(renderer, next_[i], nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::drawRects(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects, double area) {
    setup(renderer);
    composed_ = {true, false, int(rects.size()), area, 0};
    const bool ground = startsWithGround();
    for (const SDL_Rect& r : rects) {
        const SDL_FRect f = toF(r);
        // What was there goes, down to the black under everything (or the background that
        // replaces it).
        SDL_RenderSetClipRect(renderer, &r);
        if (!ground) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, kBlack.r, kBlack.g, kBlack.b, kBlack.a);
            SDL_RenderFillRectF(renderer, &f);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        for (const Command& c : next_) {
            if (!overlaps(c.bounds, f)) continue;
            replay(renderer, c, &r);
            ++composed_.commands;
        }
    }
}

bool DrawList::compose(SDL_Renderer* renderer, bool force) {
    composed_ = {};
    const bool sized =
        frame_.outputW == shownFrame_.outputW && frame_.outputH == shownFrame_.outputH;
    if (keptFor_ != renderer || !sized || (outputKeeps_ && kept_)) release();
    if (!outputKeeps_ && !kept_ && frame_.outputW > 0 && frame_.outputH > 0) {
        kept_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  frame_.outputW, frame_.outputH);
        keptFor_ = renderer;
        valid_ = false;
        if (kept_) {
            SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
        }
    }
    auto drawWhole = [&] {
        drawAll(renderer);
        composed_ = {true, true, 0, 1.0, next_.size()};
    };
    if (outputKeeps_) {
        keptFor_ = renderer;
    } else if (!kept_ || SDL_SetRenderTarget(renderer, kept_) != 0) {
        // No picture to keep: every frame is drawn whole, as without the list.
        release();
        drawWhole();
        return true;
    }

    const bool whole = !valid_ || !(frame_ == shownFrame_);
    std::vector<SDL_Rect> rects;
    double area = 1.0;
    if (!whole) {
        bool visible = false;
        rects = damage(visible);
        // Only moves under half a pixel: shown a few frames later, or now when asked to.
        if (!visible && !rects.empty() && !force && ++waited_ < kSettleFrames) rects.clear();
        double changed = 0.0;
        for (const SDL_Rect& r : rects) changed += double(r.w) * double(r.h);
        area = changed / std::max(1.0, double(frame_.logicalW) * double(frame_.logicalH));
    }
    if (!whole && rects.empty()) {
        if (kept_) SDL_SetRenderTarget(renderer, nullptr);
        if (!force) return false;
    } else if (whole || area > kWholeShare) {
        drawWhole();
    } else {
        drawRects(renderer, rects, area);
    }
    if (composed_.drawn) {
        waited_ = 0;
        SDL_RenderSetClipRect(renderer, nullptr);
        if (kept_) SDL_SetRenderTarget(renderer, nullptr);
        shown_.swap(next_);
        shownFrame_ = frame_;
        valid_ = true;
    }
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // The kept picture onto the output, pixel for pixel.
    if (kept_) SDL_RenderCopy(renderer, kept_, nullptr, nullptr);
    return true;
}

}  // namespace mt::platform::sdl
