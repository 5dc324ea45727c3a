/*
 * Turns picture names into textures and keeps them. A name leads to a recipe, the recipe is
 * painted into a surface in memory, and the surface is uploaded as a texture that stays cached
 * until the library goes; textures made under custom keys are swept when no longer asked for. The
 * painting step needs no renderer, so PicturePainter can run it ahead on its threads, while the
 * upload happens in the thread that asks the library. One mutex guards the painter's jobs and
 * queue, and one condition variable signals both new work and finished pictures.
 */
#include "platform/sdl/PictureLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "platform/Object.h"
#include "platform/PaintKit.h"
#include "platform/Sprite.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/sdl/BackendPictures.h"
#include "platform/sdl/TextRenderer.h"

namespace mt::platform::sdl {

using platform::PictureRecipe;

// The hash is 32-bit FNV-1a, so a name gets the same colour on every run.
PictureRecipe PictureLibrary::StandIn(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // A soft, saturated colour from the name's hash, dark enough for white letters.
    float hue = float(h % 360u);
    // Gives a channel from 90 to 210, following the hue round the colour wheel. For hue 0 the
    // offsets 5, 3 and 1 give v = 0, 1 and 1, so the colour is (90, 210, 210).
    auto channel = [hue](float offset) {
        float x = std::fmod(hue / 60.0f + offset, 6.0f);
        float v = std::clamp(std::min(x, 4.0f - x), 0.0f, 1.0f);
        return int(90 + 120 * v);
    };
    Rgba base = rgb(channel(5.0f), channel(3.0f), channel(1.0f));
    PictureRecipe recipe;
    recipe.width = 128;
    recipe.height = 128;
    recipe.slice = 30;
    recipe.paint = [base](Raster& r) {
        Shape panel = roundRect(50, 49, 44, 44, 14);
        kit::blob(r, panel, base, 3.0f);
        kit::sheen(r, panel, 0.25f);
    };
    return recipe;
}

// Works row by row in time proportional to the pixels, since each column enters and leaves the
// stack at most once a row. Formats that are not 4 bytes a pixel with an alpha mask give an empty
// rectangle.
SDL_Rect OpaqueCore(const SDL_Surface& surface) {
    if (!surface.format || surface.format->BytesPerPixel != 4 || surface.format->Amask == 0)
        return {};
    const Uint32 amask = surface.format->Amask;
    const int w = surface.w, h = surface.h;
    // The largest rectangle under the histogram of opaque runs ending at each row.
    std::vector<int> run(std::size_t(w) + 1, 0);
    // Columns whose runs may still extend to the right; their heights rise strictly from bottom to
    // top.
    std::vector<int> stack;
    long long bestArea = 0;
    SDL_Rect best{};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch);
        for (int x = 0; x < w; ++x)
            run[std::size_t(x)] = (row[x] & amask) == amask ? run[std::size_t(x)] + 1 : 0;
        stack.clear();
        // The extra column at x = w has height 0 and so closes every run still open at the row's
        // end.
        for (int x = 0; x <= w; ++x) {
            const int height = x < w ? run[std::size_t(x)] : 0;
            while (!stack.empty() && run[std::size_t(stack.back())] >= height) {
                const int top = run[std::size_t(stack.back())];
                stack.pop_back();
                // The popped run reaches left to just after the next lower column. With runs 2, 1,
                // 2 the two tall columns give an area of 2 each, and the run of 1 reaches from
                // column 0 to 2 for an area of 3, which wins.
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long long area = (long long)top * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - top + 1, x - left, top};
                }
            }
            stack.push_back(x);
        }
    }
    // A filtered sample at the rectangle's edge reads the texel beyond it.
    if (best.w <= 2 || best.h <= 2) return {};
    // A 10 x 8 rectangle at (4, 4) becomes 8 x 6 at (5, 5).
    return {best.x + 1, best.y + 1, best.w - 2, best.h - 2};
}

// Uses only its own locals, so several threads may be in it at once; a recipe's paint routine must
// allow that too. Gives null when SDL cannot make the surface.
SDL_Surface* PictureLibrary::PaintSurface(const PictureRecipe& recipe) {
    Raster raster(recipe.width, recipe.height, recipe.unitsW, recipe.unitsH);
    if (recipe.paint) recipe.paint(raster);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, raster.width(), raster.height(), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    std::vector<std::uint32_t> px = raster.argb();
    // Copied row by row because SDL may pad a row, making the pitch more than four bytes a pixel.
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                    &px[std::size_t(y) * s->w], std::size_t(s->w) * 4);
    }
    return s;
}

PictureLibrary::PictureLibrary(SDL_Renderer* renderer, const platform::PictureRegistry& pictures,
                               TextRenderer* labels, bool paintNow)
    : renderer_(renderer), game_(pictures), labels_(labels) {
    RegisterBackendPictures(own_);
    // Names are looked up among the backend's own first, so a clash would silently hide the game's
    // picture.
    for (const std::string& name : own_.names()) {
        if (game_.knows(name))
            throw std::logic_error("the picture '" + name + "' is the backend's own");
    }
    if (!paintNow) return;
    for (const std::string& name : names()) pictures_[name] = make(*recipe(name), false, "");
}

PictureLibrary::~PictureLibrary() {
    for (auto& [name, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    for (auto& [key, c] : custom_) {
        if (c.picture.texture) SDL_DestroyTexture(c.picture.texture);
    }
}

// Without a surface the result has no texture and zero size, and callers cache it like any other,
// so the painting is not tried again.
Picture PictureLibrary::make(const PictureRecipe& recipe, bool fallback, const std::string& label,
                             SDL_Surface* painted) {
    Picture p;
    if (!painted) ++paintedHere_;
    p.fallback = fallback;
    p.slice = recipe.slice;
    SDL_Surface* s = painted ? painted : PaintSurface(recipe);
    if (!s) return p;
    if (!label.empty() && labels_ && labels_->available()) {
        // The stand-in says which picture is missing, so a wrong name is easy to spot.
        TextStyle style;
        style.runs = {{label, 18}};
        style.color = {255, 255, 255, 255};
        SDL_Surface* text = labels_->renderBlock(style, float(s->w - 12), float(s->h - 12), 1.0f);
        if (text) {
            SDL_Rect dst{(s->w - text->w) / 2, (s->h - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, s, &dst);
            SDL_FreeSurface(text);
        }
    }
    p.width = s->w;
    p.height = s->h;
    // Measured while the pixels are still in memory and after the label is on them; the surface is
    // freed below.
    p.opaque = OpaqueCore(*s);
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(s);
    return p;
}

// The returned reference stays good for the library's life: map entries do not move and nothing
// erases from pictures_.
const Picture& PictureLibrary::get(std::string_view name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    std::string key(name);
    if (const PictureRecipe* known = recipe(name)) {
        // May wait for a thread in the middle of this picture. Null, for a name not queued, makes
        // the call below paint it here.
        SDL_Surface* painted = painter_ ? painter_->take(name) : nullptr;
        return pictures_[key] = make(*known, false, "", painted);
    }
    unknown("picture", name, "a stand-in is drawn");
    // The label is the part after the last dot: "a.b.gold" is labelled "gold". A name ending in a
    // dot leaves nothing, so the whole name is used.
    std::string label =
        key.substr(key.find_last_of('.') == std::string::npos ? 0 : key.find_last_of('.') + 1);
    return pictures_[key] = make(StandIn(key), true, label.empty() ? key : label);
}

bool PictureLibrary::knows(std::string_view name) const {
    return recipe(name) != nullptr;
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out = own_.names();
    for (std::string& name : game_.names()) out.push_back(std::move(name));
    std::sort(out.begin(), out.end());
    return out;
}

const PictureRecipe* PictureLibrary::recipe(std::string_view name) const {
    const PictureRecipe* own = own_.find(name);
    return own ? own : game_.find(name);
}

const platform::LinkPainter* PictureLibrary::linkPainter(std::string_view name) {
    if (const platform::LinkPainter* painter = game_.findLink(name)) return painter;
    unknown("link painter", name, "the link is not drawn");
    return nullptr;
}

void PictureLibrary::unknown(std::string_view kind, std::string_view name,
                             std::string_view instead) {
    if (policy_ == platform::UnknownNamePolicy::Throw) throw platform::UnknownNameError(kind, name);
    // The kind is part of the key, so one name missing both as a picture and as a link painter is
    // reported once for each.
    if (reported_.insert(std::string(kind) + ":" + std::string(name)).second) {
        std::cerr << "PictureLibrary: " << platform::UnknownNameError(kind, name).what() << "; "
                  << instead << "\n";
    }
}

// Only the key is compared: a different recipe under a key already cached returns the old picture,
// so the key must hold whatever changes the look. The reference lasts until a sweep drops the
// entry.
const Picture& PictureLibrary::custom(const std::string& key, const PictureRecipe& recipe) {
    auto it = custom_.find(key);
    if (it == custom_.end()) it = custom_.emplace(key, Custom{make(recipe, false, ""), true}).first;
    it->second.used = true;
    return it->second.picture;
}

// Each sweep clears the marks that custom() sets. A picture last asked for before one sweep
// survives it and is destroyed by the next.
void PictureLibrary::sweepCustom() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (!it->second.used) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = custom_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

namespace {
// An inactive or destroyed object ends the walk there, so its children are skipped too. An image
// hides the button on the same object, whose default picture counts only when there is no image.
void CollectShown(const platform::Object& o, std::vector<std::string>& out,
                  std::set<std::string, std::less<>>& seen) {
    if (!o.activeSelf() || o.destroyed()) return;
    auto note = [&](const std::string& name) {
        if (seen.insert(name).second) out.push_back(name);
    };
    if (auto* s = o.getComponent<platform::Sprite>(); s && !s->picture.empty()) note(s->picture);
    if (auto* image = o.getComponent<platform::UiImage>()) {
        note(image->picture.empty() ? kPlainPicture : image->picture);
    } else if (o.getComponent<platform::UiButton>()) {
        note(platform::UiButton::kDefaultPicture);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) CollectShown(o.child(i), out, seen);
}
}  // namespace

std::vector<std::string> PictureLibrary::PicturesShownUnder(const platform::Object& root) {
    std::vector<std::string> out;
    std::set<std::string, std::less<>> seen;
    CollectShown(root, out, seen);
    return out;
}

PicturePainter::PicturePainter(int threads) : maxThreads_(std::size_t(std::max(1, threads))) {}

// Queued jobs are abandoned, but join waits for a picture in progress. Surfaces nobody took still
// belong to the painter and are freed only after the threads have ended.
PicturePainter::~PicturePainter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
    for (auto& [key, job] : jobs_) {
        if (job.surface) SDL_FreeSurface(job.surface);
    }
}

void PicturePainter::paint(const std::string& key, const PictureRecipe& recipe) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!jobs_.emplace(key, Job{recipe}).second) return;
        queue_.push_back(key);
        // A thread for each picture queued, up to the most allowed.
        if (threads_.size() < maxThreads_) threads_.emplace_back([this] { work(); });
    }
    changed_.notify_one();
}

void PicturePainter::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return quit_ || next_ < queue_.size(); });
        if (quit_) break;
        // The reference into the queue is used only under the lock, as a later push_back may move
        // the strings.
        const std::string& key = queue_[next_++];
        auto it = jobs_.find(key);
        // take() may have removed the job to paint it itself; its key stays in the queue and is
        // passed over here.
        if (it == jobs_.end() || it->second.state != Job::State::Queued) continue;
        // This reference outlives the unlock below: map entries do not move, and take() does not
        // erase a job being painted until it is Done.
        Job& job = it->second;
        job.state = Job::State::Painting;
        const PictureRecipe recipe = job.recipe;
        lock.unlock();
        SDL_Surface* surface = PictureLibrary::PaintSurface(recipe);
        lock.lock();
        job.surface = surface;
        job.state = Job::State::Done;
        // Wakes all, because idle threads wait on the same variable and a single wake could go to
        // one of them instead of to take().
        changed_.notify_all();
    }
    lock.unlock();
    // What SDL keeps for this thread (its error text) goes with it.
    SDL_TLSCleanup();
}

SDL_Surface* PicturePainter::take(std::string_view key) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(key);
    if (it == jobs_.end()) return nullptr;
    if (it->second.state == Job::State::Queued) {
        // No thread has got to it: painting it here is quicker than waiting in line.
        const PictureRecipe recipe = it->second.recipe;
        // Erased before unlocking, so no thread can start on the same picture while it is painted
        // here.
        jobs_.erase(it);
        lock.unlock();
        return PictureLibrary::PaintSurface(recipe);
    }
    changed_.wait(lock, [&] { return it->second.state == Job::State::Done; });
    SDL_Surface* surface = it->second.surface;
    jobs_.erase(it);
    return surface;
}

}  // namespace mt::platform::sdl
