/*
 * Turns a scene into an ordered list of drawing commands, and into a layout record when one is
 * asked for. One walk of the object tree sorts its components into a Frame; the world, its
 * particles and its labels are then recorded through the camera, and the canvases over them. These
 * steps share the letterbox, the shake, the text size and the picture library, so begin must run
 * before them. World sizes are divided by the camera's units per pixel to give logical pixels,
 * while the letterbox scale leads on to output pixels. Recording and drawing are separate: draw
 * does both, compose only passes on to the list.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Particles.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "platform/WorldLink.h"
#include "platform/WorldText.h"
#include "platform/sdl/BackendPictures.h"

namespace mt::platform::sdl {

using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Texture pixels per world unit for links.
constexpr float kLinkPixelsPerUnit = 72.0f;
constexpr int kLinkMaxPixels = 2048;
// The keyboard focus ring's bright band, in logical pixels (with a dark edge either side).
constexpr int kFocusRingWidth = 6;

// Something of the world drawn in sorting order.
struct WorldItem {
    // The component is borrowed from the tree and lives no longer than its object, so items are
    // good only for the frame being recorded. Its kind() says which cast drawWorld may make.
    int order;
    std::size_t seq;
    platform::Component* component;
};

// Each step can be undone (a shift folded in by xor, or a multiplication by an odd number), so two
// different inputs never give the same output. Zero stays zero.
std::uint32_t mixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A stable pseudo-random 0-1 per burst and particle: drawing never draws the game's numbers.
float hashUnit(std::uintptr_t seed, int i, int salt) {
    // The salt gives one particle several unrelated numbers, such as its speed and its size. Only
    // the low 24 bits are kept, as a float holds those exactly; both 0 and 1 can come out.
    std::uint32_t x =
        mixBits(std::uint32_t(seed) ^ mixBits(std::uint32_t(i * 7919 + salt * 104729)));
    return float(x & 0xFFFFFF) / float(0xFFFFFF);
}

SDL_Color sdlColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The clamp comes before the conversion because a float outside 0-255 has no defined value as a
// byte. At k = 0.86 a channel of 200 becomes 172; alpha changes only through alphaK.
Color scaled(Color c, float k, float alphaK = 1.0f) {
    auto f = [k](std::uint8_t v) { return std::uint8_t(std::clamp(v * k, 0.0f, 255.0f)); };
    return {f(c.r), f(c.g), f(c.b), std::uint8_t(std::clamp(c.a * alphaK, 0.0f, 255.0f))};
}

// A button that cannot be pressed: its colour drained most of the way to grey and faded, so it
// reads as switched off, not merely darker.
Color greyed(Color c) {
    // Weighted by how bright each channel looks to the eye. Pure red (255, 0, 0) has a grey of
    // 76.5 and comes out as about (94, 44, 44), with alpha 178.
    const float grey = 0.3f * float(c.r) + 0.59f * float(c.g) + 0.11f * float(c.b);
    auto f = [grey](std::uint8_t v) {
        return std::uint8_t(std::clamp((0.25f * float(v) + 0.75f * grey) * 0.78f, 0.0f, 255.0f));
    };
    return {f(c.r), f(c.g), f(c.b), std::uint8_t(float(c.a) * 0.7f)};
}

// Draws a picture stretched into a rectangle, keeping its border unstretched when it has one.
// `scale`: output pixels per logical pixel. A sliced picture's nine pieces meet on whole output
// pixels: pieces ending and starting at a fraction of a pixel are each rounded on their own,
// which leaves a seam of what is below between them (a line across a panel on a small screen).
void drawPicture(DrawList& list, const Picture& p, SDL_FRect dst, Color color, float scale,
                 bool flipX = false) {
    if (!p.texture || dst.w <= 0 || dst.h <= 0) return;
    if (p.slice <= 0) {
        list.copyOver(p.texture, p.width, p.height, nullptr, dst, sdlColor(color), p.opaque,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    float b = float(p.slice);
    // Shrinks the border when the rectangle is too small for two of them. With a slice of 20 and a
    // height to spare, a width of 30 gives k = 0.75, so each border is 15 wide and they meet in
    // the middle.
    float k = std::min({1.0f, dst.w / (2.0f * b), dst.h / (2.0f * b)});
    float bd = b * k;
    const float sx[4] = {0, b, float(p.width) - b, float(p.width)};
    const float sy[4] = {0, b, float(p.height) - b, float(p.height)};
    const float k1 = scale > 0.0f ? scale : 1.0f;
    auto pixel = [k1](float v) { return std::round(v * k1); };
    // Neighbouring pieces take their shared edge from the same rounded entry, so one ends exactly
    // where the next begins. The values are whole output pixels here and are divided by the scale
    // again below.
    const float dx[4] = {pixel(dst.x), pixel(dst.x + bd), pixel(dst.x + dst.w - bd),
                         pixel(dst.x + dst.w)};
    const float dy[4] = {pixel(dst.y), pixel(dst.y + bd), pixel(dst.y + dst.h - bd),
                         pixel(dst.y + dst.h)};
    // A quarter pixel in, so a renderer that cuts the fraction off and one that rounds it both
    // land on the pixel meant.
    constexpr float kIn = 0.25f;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{int(sx[i]), int(sy[j]), int(sx[i + 1] - sx[i]), int(sy[j + 1] - sy[j])};
            SDL_FRect to{(dx[i] + kIn) / k1, (dy[j] + kIn) / k1, (dx[i + 1] - dx[i] + kIn) / k1,
                         (dy[j + 1] - dy[j] + kIn) / k1};
            // Tested on the rounded edges, not on the rectangle: the added quarter pixel would
            // give a collapsed piece a width above zero. The middle column collapses like this
            // when the borders use up the whole width.
            if (dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            list.copyOver(p.texture, p.width, p.height, &src, to, sdlColor(color), p.opaque);
        }
    }
}

// Walks the tree depth-first and sorts what can be drawn into the lists, in tree order, which the
// stable sorts later rely on for ties. An inactive or destroyed object takes its whole subtree
// out. inCanvas is passed by value, so a canvas affects its own descendants and not its siblings.
void collect(platform::Object& o, bool inCanvas, std::vector<WorldItem>& world,
             std::vector<platform::UiText*>& labels, std::vector<platform::Particles*>& bursts,
             std::vector<platform::Canvas*>& canvases, platform::Camera*& camera) {
    if (!o.activeSelf() || o.destroyed()) return;
    inCanvas = inCanvas || o.getComponent<platform::Canvas>() != nullptr;
    using platform::ComponentKind;
    for (const auto& c : o.components()) {
        platform::Component* comp = c.get();
        switch (comp->kind()) {
            case ComponentKind::Sprite:
                world.push_back(
                    {static_cast<platform::Sprite*>(comp)->sortingOrder, world.size(), comp});
                break;
            case ComponentKind::WorldLink:
                world.push_back(
                    {static_cast<platform::WorldLink*>(comp)->sortingOrder, world.size(), comp});
                break;
            case ComponentKind::WorldText:
                world.push_back(
                    {static_cast<platform::WorldText*>(comp)->sortingOrder, world.size(), comp});
                break;
            case ComponentKind::UiText:
                // Text under a canvas is left to drawInterface, which reaches it through its
                // rectangle; collected here too, it would be drawn twice.
                if (!inCanvas) labels.push_back(static_cast<platform::UiText*>(comp));
                break;
            case ComponentKind::Particles:
                bursts.push_back(static_cast<platform::Particles*>(comp));
                break;
            case ComponentKind::Canvas:
                canvases.push_back(static_cast<platform::Canvas*>(comp));
                break;
            case ComponentKind::Camera: {
                // Every camera sees the logical screen.
                auto* cam = static_cast<platform::Camera*>(comp);
                cam->pixelWidth = kLogicalWidth;
                cam->pixelHeight = kLogicalHeight;
                // The first camera in tree order is the one drawn through. Later ones still get
                // their pixel size set above.
                if (!camera) camera = cam;
                break;
            }
            default:
                break;
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collect(o.child(i), inCanvas, world, labels, bursts, canvases, camera);
}

// Rectangles that only share an edge do not meet. clearOf depends on this, since its moves put a
// label edge to edge with what it leaves. Widths and heights must not be negative.
bool meets(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// How far to move a label's rectangle `r` so that it meets none of `away` and stays on the
// screen: the shortest of the moves out of what it meets, and out of what that move meets in
// turn, that leaves it clear of everything. None clear: only onto the screen.
Vec2 clearOf(Rect r, const std::vector<Rect>& away) {
    const Rect screen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    const Vec2 start{r.x, r.y};
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, screen.w - r.w));
    r.y = std::clamp(r.y, 0.0f, std::max(0.0f, screen.h - r.h));
    auto onScreen = [&screen](const Rect& c) {
        return c.x >= 0 && c.y >= 0 && c.x + c.w <= screen.w && c.y + c.h <= screen.h;
    };
    auto clear = [&away](const Rect& c) {
        return std::none_of(away.begin(), away.end(), [&c](const Rect& a) { return meets(c, a); });
    };
    // The move is measured from where the label began, so it includes whatever the clamp onto the
    // screen already did.
    if (clear(r)) return {r.x - start.x, r.y - start.y};
    // The four ways out of each rectangle `c` meets.
    auto movesOut = [&away](const Rect& c) {
        std::vector<Rect> out;
        for (const Rect& a : away) {
            if (!meets(c, a)) continue;
            out.push_back({a.x - c.w, c.y, c.w, c.h});
            out.push_back({a.x + a.w, c.y, c.w, c.h});
            out.push_back({c.x, a.y - c.h, c.w, c.h});
            out.push_back({c.x, a.y + a.h, c.w, c.h});
        }
        return out;
    };
    // Measured from the clamped place, along the axes. A label at (100, 100) sized 50 by 20 that
    // meets a rectangle at (120, 90) sized 100 by 40 can go left to x = 70, right to x = 220, up
    // to y = 70 or down to y = 130. Three of these cost 30, and left wins because it is tried
    // first and a tie does not replace it.
    auto distance = [&r](const Rect& c) { return std::fabs(c.x - r.x) + std::fabs(c.y - r.y); };
    float best = -1.0f;
    Rect found = r;
    auto consider = [&](const Rect& c) {
        if (!onScreen(c) || !clear(c) || (best >= 0 && distance(c) >= best)) return false;
        best = distance(c);
        found = c;
        return true;
    };
    for (const Rect& once : movesOut(r)) {
        // Only a place that is on the screen but still blocked is worth a second move. One that is
        // already clear was either taken or is no shorter than the best so far, and moving on from
        // it is not tried.
        if (!onScreen(once) || consider(once) || clear(once)) continue;
        for (const Rect& twice : movesOut(once)) consider(twice);
    }
    return {found.x - start.x, found.y - start.y};
}

// The rectangles below `o` that keep labels out, on the logical screen (`k` and `origin` fit
// the canvas into it).
void collectKeepOuts(const platform::Object& o, float k, Vec2 origin, std::vector<Rect>& out) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (auto* rect = o.getComponent<platform::UiRect>(); rect && rect->keepsLabelsOut) {
        Rect r = rect->screenRect();
        // A rectangle with a negative size is turned the right way round first, covering the same
        // area, because meets would misjudge it.
        if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
        if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
        // A little room between a label and the panel's edge.
        constexpr float kRoom = 3.0f;
        out.push_back({origin.x + r.x * k - kRoom, origin.y + r.y * k - kRoom, r.w * k + 2 * kRoom,
                       r.h * k + 2 * kRoom});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) collectKeepOuts(o.child(i), k, origin, out);
}

}  // namespace

// What one recording gathers and passes between the drawing steps; it owns none of the objects it
// points at. The camera may be null, and toScreen does not check, so only the steps that
// recordScene runs behind its camera test may call it.
struct SceneRenderer::Frame {
    platform::Scene& scene;
    double time;
    platform::Camera* camera = nullptr;
    std::vector<WorldItem> world;
    std::vector<platform::UiText*> labels;
    std::vector<platform::Particles*> bursts;
    std::vector<platform::Canvas*> canvases;

    Vec2 toScreen(Vec2 world, Vec2 shake) const {
        Vec2 s = camera->worldToScreen(world);
        return {s.x + shake.x, s.y + shake.y};
    }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const platform::PictureRegistry& pictures,
                             std::string fontPath, bool paintAllPictures)
    : renderer_(renderer),
      text_(std::make_unique<TextRenderer>(renderer, list_, std::move(fontPath))),
      pictures_(
          std::make_unique<PictureLibrary>(renderer, pictures, text_.get(), paintAllPictures)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(platform::Engine& engine, int outputW, int outputH) {
    record(engine, outputW, outputH);
    list_.drawAll(renderer_);
}

bool SceneRenderer::compose(bool force) {
    return list_.compose(renderer_, force);
}

// Sets the letterbox and opens the list for this output size. Every recording starts here, because
// the drawing steps read box_.scale to choose text sizes and to place sliced pictures on whole
// pixels.
void SceneRenderer::begin(int outputW, int outputH) {
    box_ = Letterbox::fit(outputW, outputH);
    SDL_Rect viewport{int(box_.offsetX), int(box_.offsetY),
                      int(std::lround(kLogicalWidth * box_.scale)),
                      int(std::lround(kLogicalHeight * box_.scale))};
    list_.begin(outputW, outputH, viewport, box_.scale, kLogicalWidth, kLogicalHeight);
}

void SceneRenderer::record(platform::Engine& engine, int outputW, int outputH) {
    // Taken once for each recording, so drawInterface can find the focused button by comparing
    // pointers. Without a scene the list is still begun at the new size, but nothing is recorded
    // into it.
    focus_ = engine.ui().focused();
    if (engine.scene()) {
        recordScene(*engine.scene(), engine.time().time, outputW, outputH);
        return;
    }
    begin(outputW, outputH);
}

void SceneRenderer::recordScene(platform::Scene& scene, double time, int outputW, int outputH) {
    begin(outputW, outputH);
    // Cleared for each scene recorded, so the entries describe one frame only. layout_ may be
    // null, and then the drawing steps skip their entries.
    if (layout_) layout_->clear();
    Frame frame{scene, time, nullptr, {}, {}, {}, {}};
    collect(scene.root(), false, frame.world, frame.labels, frame.bursts, frame.canvases,
            frame.camera);

    // A scene with no camera gets this plain colour and no world, particles or labels, but its
    // canvases are still drawn. The alpha is forced to 255 below, so a see-through background
    // colour fills solidly.
    Color bg = frame.camera ? frame.camera->background : Color{70, 130, 90, 255};
    SDL_FRect all{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    list_.fill(all, {bg.r, bg.g, bg.b, 255});

    if (frame.camera) {
        drawWorld(frame);
        drawParticles(frame);
        drawLabels(frame);
    }
    list_.nextSection();
    drawInterface(frame);
    // Both come after the last drawing step, when this frame has asked for all the text and custom
    // pictures it uses.
    text_->endFrame();
    pictures_->sweepCustom();
}

void SceneRenderer::drawWorld(Frame& frame) {
    // Lower orders go first and so lie underneath. Equal orders keep the order of the tree, which
    // a sort that is not stable could change from frame to frame and make overlapping pictures
    // flicker.
    std::stable_sort(frame.world.begin(), frame.world.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    const platform::Camera& cam = *frame.camera;
    const float upp = cam.unitsPerPixel();
    // Sizes below are divided by this to get logical pixels: at 0.02 units per pixel, a sprite 2
    // units wide covers 100.
    if (upp <= 0.0f) return;
    for (const WorldItem& item : frame.world) {
        platform::Object& o = item.component->object();
        Vec3 p = o.position();
        const platform::ComponentKind kind = item.component->kind();
        if (kind == platform::ComponentKind::Sprite) {
            auto* s = static_cast<platform::Sprite*>(item.component);
            if (s->picture.empty() || s->color.a == 0) continue;
            const Picture& pic = pictures_->get(s->picture);
            if (!pic.texture) continue;
            float sx = o.localScale.x, sy = o.localScale.y;
            float w = std::fabs(s->size.x * sx) / upp, h = std::fabs(s->size.y * sy) / upp;
            Vec2 at = frame.toScreen({p.x + s->offset.x, p.y + s->offset.y}, shake_);
            // A negative scale mirrors the picture about its pivot, as a flip of the object.
            float px = sx < 0 ? 1.0f - s->pivot.x : s->pivot.x;
            // The pivot's y counts from the bottom of the picture and the screen's from the top.
            // With a pivot y of 0 and a height of 100, py is 1 and the picture stands above its
            // point; a negative scale makes py 0 and it hangs below.
            float py = sy < 0 ? s->pivot.y : 1.0f - s->pivot.y;
            SDL_FRect dst{at.x - px * w, at.y - py * h, w, h};
            // The test uses the rectangle before rotation, so a margin of the longer side leaves
            // room for a turned picture to reach past it.
            float reach = std::max(w, h);
            if (dst.x > kLogicalWidth + reach || dst.y > kLogicalHeight + reach ||
                dst.x + dst.w < -reach || dst.y + dst.h < -reach) {
                continue;
            }
            // A mirroring scale and flipX cancel each other out when both are set.
            int flip = ((sx < 0) != s->flipX) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
            if (sy < 0) flip |= SDL_FLIP_VERTICAL;
            if (pic.slice > 0 && s->rotationDegrees == 0.0f) {
                drawPicture(list_, pic, dst, s->color, box_.scale, flip & SDL_FLIP_HORIZONTAL);
            } else if (s->rotationDegrees == 0.0f) {
                list_.copyOver(pic.texture, pic.width, pic.height, nullptr, dst, sdlColor(s->color),
                               pic.opaque, SDL_RendererFlip(flip));
            } else {
                // The pivot measured from the corner of dst, which puts it at the object's own
                // point on the screen, so the picture turns about that point.
                SDL_FPoint centre{px * w, py * h};
                list_.copy(pic.texture, nullptr, dst, sdlColor(s->color), -s->rotationDegrees,
                           &centre, SDL_RendererFlip(flip));
            }
        } else if (kind == platform::ComponentKind::WorldLink) {
            auto* l = static_cast<platform::WorldLink*>(item.component);
            Vec2 a{p.x + l->from.x, p.y + l->from.y}, b{p.x + l->to.x, p.y + l->to.y};
            float length = std::hypot(b.x - a.x, b.y - a.y);
            // Also keeps the division by length further down away from zero.
            if (length < 1e-3f || l->width <= 0.0f) continue;
            // Painted once per shape: lengths are rounded to a twentieth of a unit.
            float qLength = std::max(0.05f, std::round(length * 20.0f) / 20.0f);
            float qWidth = std::max(0.05f, std::round(l->width * 20.0f) / 20.0f);
            // Links of up to about 28 units, width included, get the full 72 pixels per unit.
            // Longer ones get fewer: at 40 units it is 51.2, which holds the texture near 2048
            // pixels wide.
            float ppu = std::min(kLinkPixelsPerUnit, kLinkMaxPixels / (qLength + qWidth));
            const platform::LinkPainter* painter = pictures_->linkPainter(l->painter);
            if (!painter) continue;
            // The key must name everything that changes the painted pixels, or two different links
            // would share one picture. Alpha is left out because it is applied when the picture is
            // drawn, so a fading link is not painted again.
            std::string key = l->painter + ":" + std::to_string(qLength) + ":" +
                              std::to_string(qWidth) + ":" + std::to_string(l->color.r) + "," +
                              std::to_string(l->color.g) + "," + std::to_string(l->color.b);
            PictureRecipe recipe;
            recipe.width = int(std::ceil((qLength + qWidth) * ppu));
            recipe.height = int(std::ceil(qWidth * ppu));
            recipe.unitsW = (qLength + qWidth) * 100.0f;
            recipe.unitsH = qWidth * 100.0f;
            Rgba body = rgb(l->color.r, l->color.g, l->color.b);
            // The sizes and the colour are captured by value, so the recipe does not refer to this
            // loop's variables. The painter is captured as a pointer, and what it points at must
            // still exist when paint runs.
            recipe.paint = [=](Raster& r) {
                (*painter)(r, qLength * 100.0f, qWidth * 100.0f, body);
            };
            const Picture& pic = pictures_->custom(key, recipe);
            if (!pic.texture) continue;
            Vec2 sa = frame.toScreen(a, shake_), sb = frame.toScreen(b, shake_);
            float screenLen = std::hypot(sb.x - sa.x, sb.y - sa.y);
            float scale = screenLen / length;  // screen pixels per world unit along the link
            // The true length and width are used here, not the rounded ones, so the ends stay on
            // their points. The picture runs half a width past each end: a link of 3 by 0.4 units
            // at 50 pixels per unit is drawn 170 by 20.
            float w = (length + l->width) * scale, h = l->width * scale;
            Vec2 mid{(sa.x + sb.x) * 0.5f, (sa.y + sb.y) * 0.5f};
            SDL_FRect dst{mid.x - w * 0.5f, mid.y - h * 0.5f, w, h};
            // Both ends are already in screen coordinates, so the angle needs no change of sign.
            double angle = std::atan2(sb.y - sa.y, sb.x - sa.x) * 180.0 / kPi;
            list_.copy(pic.texture, nullptr, dst, {255, 255, 255, l->color.a}, angle);
        } else if (kind == platform::ComponentKind::WorldText) {
            auto* t = static_cast<platform::WorldText*>(item.component);
            if (t->text.empty() || t->height <= 0.0f) continue;
            float onScreen = t->height / upp * box_.scale;
            // Rendered at a size rounded to 8 pixels, so a zoom does not re-render every frame.
            int px = std::clamp(int(std::lround(onScreen / 8.0f)) * 8, 8, 240);
            TextStyle style;
            style.runs = {{t->text, px}};
            style.color = t->color;
            style.outline = t->outline;
            style.hasOutline = t->hasOutline;
            style.wrap = false;
            Vec2 at = frame.toScreen({p.x + t->offset.x, p.y + t->offset.y}, shake_);
            text_->drawCentred(style, at, (t->height / upp) / float(px));
        }
    }
}

void SceneRenderer::drawParticles(Frame& frame) {
    const platform::Camera& cam = *frame.camera;
    const float upp = cam.unitsPerPixel();
    if (upp <= 0.0f) return;
    for (platform::Particles* burst : frame.bursts) {
        double age = burst->age();
        // A burst whose age is negative is not shown, and a duration of zero would divide by zero.
        // Past its duration t stays at 1, where every particle has faded to nothing.
        if (age < 0.0 || burst->duration <= 0.0) continue;
        float t = float(std::clamp(age / burst->duration, 0.0, 1.0));
        Vec3 p = burst->object().position();
        // The address serves as the seed: it stays the same while the burst lives, so each
        // particle keeps to its path from frame to frame, and two bursts alive together differ.
        auto seed = reinterpret_cast<std::uintptr_t>(burst);
        const std::string& preset = burst->preset;
        // Stars are the fallback for a preset not named below. "hit" keeps them and changes only
        // their number.
        const char* picture = "fx.star";
        int count = 12;
        if (preset == "confetti") {
            picture = "fx.confetti";
            count = 26;
        } else if (preset == "dust" || preset == "smoke" || preset == "puff") {
            picture = "fx.puff";
            count = 8;
        } else if (preset == "heal" || preset == "hearts" || preset == "heart") {
            picture = "fx.heart";
            count = 7;
        } else if (preset == "hit") {
            count = 9;
        }
        const Picture& pic = pictures_->get(picture);
        if (!pic.texture) continue;
        if (preset == "hit") {
            // A quick flash behind the stars.
            const Picture& dot = pictures_->get("fx.dot");
            // The flash grows from 0.4 to 1.3 world units in radius over the burst, but its alpha
            // reaches zero at t = 0.625.
            float r = (0.4f + 0.9f * t) / upp;
            Vec2 c = frame.toScreen({p.x, p.y}, shake_);
            SDL_FRect d{c.x - r, c.y - r, r * 2, r * 2};
            list_.copy(dot.texture, nullptr, d,
                       sdlColor(scaled(burst->color, 1.0f, std::max(0.0f, 1.0f - t * 1.6f))));
        }
        static const Color confetti[5] = {{240, 90, 90, 255},
                                          {90, 160, 240, 255},
                                          {250, 210, 60, 255},
                                          {110, 200, 100, 255},
                                          {200, 120, 230, 255}};
        for (int i = 0; i < count; ++i) {
            // Each particle has its own slice of the circle and strays over at most 0.8 of it, so
            // the burst spreads all round without looking regular. With 12 particles a slice is 30
            // degrees and the stray at most 24.
            float a = 2.0f * kPi * (i + hashUnit(seed, i, 1) * 0.8f) / count;
            float speed = 0.6f + 0.8f * hashUnit(seed, i, 2);
            float size = 0.3f + 0.2f * hashUnit(seed, i, 3);
            float spin = (hashUnit(seed, i, 4) - 0.5f) * 720.0f;
            // Fast at first, then slowing: half way through the time, three quarters of the way is
            // covered.
            float ease = 1.0f - (1.0f - t) * (1.0f - t);
            float x = p.x, y = p.y, alpha = 1.0f - t * t;
            Color c = burst->color;
            if (preset == "confetti") {
                x += std::cos(a) * speed * 1.3f * ease;
                // The last two terms are a throw and its fall, added to the spread: highest at
                // about t = 0.31, a quarter of a unit up, and one unit below the start at the end.
                y += std::sin(a) * speed * 0.8f * ease + 1.6f * t - 2.6f * t * t;
                c = confetti[i % 5];
                size *= 0.8f;
            } else if (picture == std::string("fx.puff")) {
                x += std::cos(a) * speed * 0.7f * ease;
                y += std::fabs(std::sin(a)) * 0.25f * ease;
                size *= 1.4f + 1.2f * t;
                alpha = (1.0f - t) * 0.8f;
                spin *= 0.2f;
            } else if (picture == std::string("fx.heart")) {
                x += (hashUnit(seed, i, 5) - 0.5f) * 1.0f + 0.12f * std::sin(t * 9.0f + i);
                y += (0.3f + speed) * 1.2f * t;
                spin = 0.0f;
            } else {
                float reach = preset == "hit" ? 1.4f : 1.0f;
                x += std::cos(a) * speed * reach * ease;
                y += std::sin(a) * speed * reach * ease;
                size *= 1.0f - 0.4f * t;
            }
            float s = size / upp;
            Vec2 at = frame.toScreen({x, y}, shake_);
            SDL_FRect d{at.x - s * 0.5f, at.y - s * 0.5f, s, s};
            list_.copy(pic.texture, nullptr, d, sdlColor(scaled(c, 1.0f, std::max(0.0f, alpha))),
                       spin * t);
        }
    }
}

void SceneRenderer::drawLabels(Frame& frame) {
    const float upp = frame.camera->unitsPerPixel();
    if (upp <= 0.0f) return;
    // Bigger words over smaller ones (news rising over a piece reads over a neighbour's name),
    // and otherwise in the order of the tree.
    std::stable_sort(frame.labels.begin(), frame.labels.end(),
                     [](const platform::UiText* a, const platform::UiText* b) {
                         return a->fontSize < b->fontSize;
                     });
    // Labels keep clear of the panels that stay over the board and of each other, and stay on
    // the screen; one wholly out of view stays where it is, out of view.
    std::vector<Rect> away;
    for (const platform::Canvas* canvas : frame.canvases) {
        const Vec2 ref = canvas->referenceResolution;
        if (ref.x <= 0 || ref.y <= 0) continue;
        // Must be the same fit as in drawInterface, or labels would avoid places where the panels
        // are not drawn.
        const float k = std::min(kLogicalWidth / ref.x, kLogicalHeight / ref.y);
        collectKeepOuts(canvas->object(), k,
                        {(kLogicalWidth - ref.x * k) * 0.5f, (kLogicalHeight - ref.y * k) * 0.5f},
                        away);
    }
    const Rect screen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    for (platform::UiText* label : frame.labels) {
        if (label->text.empty() || label->fontSize <= 0 || label->color.a == 0) continue;
        platform::Object& o = label->object();
        float grow = std::fabs(o.localScale.y);
        float worldHeight = label->fontSize * kWorldLabelUnitsPerPoint * grow;
        // Followed at the camera's zoom, but never so small that it cannot be read.
        float logical = std::max(worldHeight / upp, kWorldLabelMinPixels) * textScale_;
        float onScreen = logical * box_.scale;
        int px = std::clamp(int(std::lround(onScreen / 4.0f)) * 4, 8, 240);
        // Turns font sizes into rendered pixels, keeping the runs in proportion. With a font size
        // of 20 rendered at 28, k is 1.4 and a run of size 15 becomes 21.
        float k = float(px) / float(label->fontSize);
        TextStyle style;
        style.runs = label->runs();
        for (platform::TextRun& run : style.runs) {
            run.size = std::max(6, int(std::lround(run.size * k)));
        }
        style.color = label->color;
        style.outline = label->outline;
        style.hasOutline = label->hasOutline;
        style.align = label->align;
        style.wrap = false;
        Vec3 p = o.position();
        Vec2 at = frame.toScreen({p.x, p.y}, shake_);
        // Measures where the ink would fall. drawAt below must get the same style and scale, or
        // the place cleared for the label would not fit it.
        const TextPlacement where = text_->placeAt(style, at, logical / float(px));
        if (!where.drawn) continue;
        // A label outside the screen must not reach clearOf, which would pull it in to the edge.
        // It is not added to the rectangles others avoid either.
        if (meets(where.ink, screen)) {
            const Vec2 shift = clearOf(where.ink, away);
            at = {at.x + shift.x, at.y + shift.y};
            // The moved ink joins the list, so each later label keeps clear of this one.
            away.push_back(
                {where.ink.x + shift.x, where.ink.y + shift.y, where.ink.w, where.ink.h});
        }
        const TextPlacement placed = text_->drawAt(style, at, logical / float(px));
        if (layout_ && placed.drawn) {
            platform::LaidOut item;
            item.kind = platform::LaidOut::Kind::Label;
            item.path = o.path();
            item.rect = placed.ink;
            item.lines = placed.lines;
            // A label has no box of its own, so its ink stands in for one.
            item.box = placed.ink;
            item.fit = placed.fit;
            item.smallest = placed.smallest;
            item.text = label->plainText();
            layout_->push_back(std::move(item));
        }
    }
}

void SceneRenderer::drawInterface(Frame& frame) {
    // Canvases with a higher order are drawn later and so lie on top; equal ones keep the order of
    // the tree.
    std::stable_sort(frame.canvases.begin(), frame.canvases.end(),
                     [](const platform::Canvas* a, const platform::Canvas* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (platform::Canvas* canvas : frame.canvases) {
        Vec2 ref = canvas->referenceResolution;
        if (ref.x <= 0 || ref.y <= 0) continue;
        // A canvas made for another resolution is fitted into the logical screen.
        float k = std::min(kLogicalWidth / ref.x, kLogicalHeight / ref.y);
        Vec2 origin{(kLogicalWidth - ref.x * k) * 0.5f, (kLogicalHeight - ref.y * k) * 0.5f};
        auto place = [&](Rect r) {
            return SDL_FRect{origin.x + r.x * k, origin.y + r.y * k, r.w * k, r.h * k};
        };
        // Depth-first in tree order: parents under their children, earlier siblings first.
        auto visit = [&](auto&& self, platform::Object& o) -> void {
            if (!o.activeSelf() || o.destroyed()) return;
            // A canvas inside another draws in its own turn, by its own sorting order.
            if (&o != &canvas->object() && o.getComponent<platform::Canvas>()) return;
            auto* rect = o.getComponent<platform::UiRect>();
            if (rect) {
                Rect r = rect->screenRect();
                // Noted before the width is made positive, which loses the sign. A negative height
                // is only turned the right way round; it does not flip the picture.
                bool flipX = r.w < 0;
                if (r.w < 0) {
                    r.x += r.w;
                    r.w = -r.w;
                }
                if (r.h < 0) {
                    r.y += r.h;
                    r.h = -r.h;
                }
                SDL_FRect dst = place(r);
                auto* image = o.getComponent<platform::UiImage>();
                auto* button = o.getComponent<platform::UiButton>();
                if (image || button) {
                    Color c = image ? image->color : Color{255, 255, 255, 255};
                    if (button && !button->interactable) c = greyed(c);
                    if (button && button->pressed()) {
                        c = scaled(c, 0.86f);
                        // The text further down starts from this same dst, so a caption on the
                        // button's own object sinks with it. Child objects use their own
                        // rectangles and stay put.
                        dst.y += 3.0f * k;
                    }
                    std::string name =
                        image ? (image->picture.empty() ? kPlainPicture : image->picture)
                              : platform::UiButton::kDefaultPicture;
                    const Picture& pic = pictures_->get(name);
                    float fill = image ? std::clamp(image->fill, 0.0f, 1.0f) : 1.0f;
                    if (pic.texture && c.a > 0 && fill > 0.0f) {
                        if (fill < 1.0f) {
                            // A partly filled image is drawn at full size and cut off, not
                            // squeezed: 200 wide at a fill of 0.25 shows its left 50. The clip is
                            // rounded outwards to whole pixels and must be lifted right after, or
                            // it would cut everything drawn next.
                            SDL_Rect clip{int(std::floor(dst.x)), int(std::floor(dst.y)),
                                          int(std::ceil(dst.w * fill)), int(std::ceil(dst.h)) + 1};
                            list_.setClip(&clip);
                        }
                        drawPicture(list_, pic, dst, c, box_.scale, flipX);
                        if (fill < 1.0f) list_.setClip(nullptr);
                        if (layout_) {
                            platform::LaidOut item;
                            item.kind = platform::LaidOut::Kind::Image;
                            item.path = o.path();
                            item.rect = {dst.x, dst.y, dst.w * fill, dst.h};
                            item.alpha = float(c.a) / 255.0f;
                            layout_->push_back(std::move(item));
                        }
                    }
                    if (button && button == focus_) {
                        // A thick bright ring edged in near-black on both sides, so the
                        // keyboard's place reads on light and dark backgrounds alike; it
                        // breathes a little in brightness, never in strength.
                        const float pulse = 0.5f + 0.5f * float(std::sin(frame.time * 5.0));
                        const SDL_Color ringColor{255, Uint8(200 + 40 * pulse), 0, 255};
                        const SDL_Color edgeColor{16, 12, 28, 255};
                        // Ten outlines, each one step further out: the first two and the last two
                        // are dark and the six between them bright. The innermost lies 2 canvas
                        // units outside the button.
                        for (int i = 0; i < kFocusRingWidth + 4; ++i) {
                            const bool edge = i < 2 || i >= kFocusRingWidth + 2;
                            const float g = (2.0f + float(i)) * k;
                            SDL_FRect ring{dst.x - g, dst.y - g, dst.w + 2 * g, dst.h + 2 * g};
                            list_.outline(ring, edge ? edgeColor : ringColor);
                        }
                    }
                }
                if (auto* text = o.getComponent<platform::UiText>()) {
                    TextStyle style;
                    style.runs = text->runs();
                    // The sizes as set are kept aside because sizedRuns may run up to three times.
                    // Each run then starts from them, where scaling the last result again would
                    // pile up the factors and the rounding.
                    const std::vector<platform::TextRun> setRuns = style.runs;
                    auto sizedRuns = [&](float by) {
                        style.runs = setRuns;
                        if (by == 1.0f) return;
                        for (platform::TextRun& run : style.runs)
                            run.size = std::max(1, int(std::lround(run.size * by)));
                    };
                    sizedRuns(k * textScale_);
                    style.color = text->color;
                    if (button && !button->interactable)
                        style.color = scaled(style.color, 0.75f, 0.6f);
                    style.outline = text->outline;
                    style.hasOutline = text->hasOutline;
                    style.align = text->align;
                    style.wrap = text->wrap;
                    SDL_FRect t = dst;
                    Rect tr{t.x, t.y, t.w, t.h};
                    // A larger text size that its box would make smaller than the set size
                    // (another wrapping of its words) is drawn at the set size instead, when
                    // that comes out larger.
                    float drawnScale = textScale_;
                    if (textScale_ > 1.0f) {
                        // The object's scale goes to draw separately, so the fit is tested in the
                        // box as it is before that scale. A scale close to zero counts as 1 to
                        // avoid dividing by it.
                        const float gx =
                            std::fabs(o.localScale.x) > 1e-3f ? std::fabs(o.localScale.x) : 1.0f;
                        const float gy =
                            std::fabs(o.localScale.y) > 1e-3f ? std::fabs(o.localScale.y) : 1.0f;
                        const float w = tr.w / gx, h = tr.h / gy;
                        // The size that would result, relative to the set size. At a text size of
                        // 1.5 a fit of 0.6 gives 0.9, smaller than if nothing had been enlarged;
                        // the set size is then used if its own fit is better than 0.9, and
                        // otherwise the larger runs are put back.
                        const float grown = text_->fitOf(style, w, h, box_.scale) * textScale_;
                        if (grown < 0.999f) {
                            sizedRuns(k);
                            if (text_->fitOf(style, w, h, box_.scale) > grown) {
                                drawnScale = 1.0f;
                            } else {
                                sizedRuns(k * textScale_);
                            }
                        }
                    }
                    const TextPlacement placed =
                        text_->draw(style, tr, box_.scale, {o.localScale.x, o.localScale.y});
                    if (layout_ && placed.drawn) {
                        platform::LaidOut item;
                        item.path = o.path();
                        item.rect = placed.ink;
                        item.lines = placed.lines;
                        item.box = tr;
                        // Against the size asked for, the text size included.
                        item.fit = placed.fit * drawnScale / textScale_;
                        item.smallest = placed.smallest;
                        item.text = text->plainText();
                        layout_->push_back(std::move(item));
                    }
                }
            }
            for (std::size_t i = 0; i < o.childCount(); ++i) self(self, o.child(i));
        };
        visit(visit, canvas->object());
    }
}

}  // namespace mt::platform::sdl
