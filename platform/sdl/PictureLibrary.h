#pragma once
// Textures of the named pictures: the game's (from its registry) and the backend's own, each
// painted once. A name nobody registered is an error: thrown in builds with assertions,
// reported once on stderr in release builds, where a readable stand-in is drawn (a rounded panel
// in the name's own colour, labelled when a font exists).

#include <SDL.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/PictureRegistry.h"
#include "platform/UnknownName.h"

namespace mt::platform {
class Object;
}

namespace mt::platform::sdl {

class TextRenderer;

// Paints pictures on threads of its own ahead of their first show (while a window starts,
// say), so that showing them only uploads their pixels. The pixels are the same as those
// painted one after another.
class PicturePainter {
public:
    // Paints on up to `threads` threads (at least one).
    explicit PicturePainter(int threads);
    // Waits for the pictures being painted; those still queued are dropped.
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    // Queues a recipe under a key; pictures are painted in the order queued. A key queued
    // before is left as it is.
    void paint(const std::string& key, const platform::PictureRecipe& recipe);
    // The pixels painted under this key as a surface the caller frees: waits while they are
    // being painted, paints them here when no thread has started on them yet, and gives null
    // for a key never queued (or already taken).
    SDL_Surface* take(std::string_view key);

private:
    struct Job {
        platform::PictureRecipe recipe;
        enum class State { Queued, Painting, Done } state = State::Queued;
        SDL_Surface* surface = nullptr;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Job, std::less<>> jobs_;
    std::vector<std::string> queue_;
    std::size_t next_ = 0;
    bool quit_ = false;
    std::size_t maxThreads_;
    std::vector<std::thread> threads_;
};

// One painted picture as a texture.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Border in pixels that keeps its size when the picture is stretched.
    int slice = 0;
    bool fallback = false;
    // A rectangle of texels (empty when none is worth it) that a filtered sample anywhere in
    // it reads only fully opaque texels from: drawn there at full alpha, the picture needs no
    // blending (which costs a software rasteriser several times a plain copy).
    SDL_Rect opaque{};
};

// The largest rectangle of `surface` (32 bits a pixel, alpha in `alphaMask`) whose texels are
// all fully opaque, less one texel on each side (what a filtered sample next to it reads);
// empty when there is none.
SDL_Rect OpaqueCore(const SDL_Surface& surface);

class PictureLibrary {
public:
    // Paints every known picture into textures of `renderer` now, or, with `paintNow` false,
    // each one when it is first asked for (tools and tests that show a few). The game's
    // `pictures` must outlive the library; their names must not clash with the backend's own.
    PictureLibrary(SDL_Renderer* renderer, const platform::PictureRegistry& pictures,
                   TextRenderer* labels = nullptr, bool paintNow = true);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // The picture of this name, painted once. An unknown name throws UnknownNameError or, when
    // reported, is given its stand-in.
    const Picture& get(std::string_view name);
    // Whether the picture of this name has been made already (its texture exists).
    bool made(std::string_view name) const { return pictures_.find(name) != pictures_.end(); }
    // True for a name a painter exists for (no stand-in needed).
    bool knows(std::string_view name) const;
    // Every name a painter exists for.
    std::vector<std::string> names() const;
    // The recipe of a name, or null.
    const platform::PictureRecipe* recipe(std::string_view name) const;
    // The painter of links of this name. An unknown name throws or, when reported, gives null.
    const platform::LinkPainter* linkPainter(std::string_view name);
    // A texture made outside the registries (one link's shape), cached under `key`.
    const Picture& custom(const std::string& key, const platform::PictureRecipe& recipe);
    // Drops custom textures not asked for since the last call.
    void sweepCustom();
    // Pictures painted here since start (not taken from the painter), links included.
    long long painted() const { return paintedHere_; }
    // What an unknown name does (by default: thrown with assertions, else reported).
    void setUnknownPolicy(platform::UnknownNamePolicy policy) { policy_ = policy; }
    // Takes pictures from `painter` (which must outlive the library) when they are first shown,
    // instead of painting them then; names it was not given are painted as before.
    void takePaintedFrom(PicturePainter* painter) { painter_ = painter; }

    // The names of the pictures the active objects under `root` show (sprites, images,
    // buttons), each once, in the order met.
    static std::vector<std::string> PicturesShownUnder(const platform::Object& root);
    // Pixels of a painted recipe as a surface the caller frees (tests, screenshots of pictures).
    static SDL_Surface* PaintSurface(const platform::PictureRecipe& recipe);
    // The stand-in for a name no painter knows: a rounded panel in a colour made from the name.
    static platform::PictureRecipe StandIn(const std::string& name);

private:
    // Paints a recipe into a texture (or uploads the pixels already `painted`, which it frees),
    // with a label written on stand-ins.
    Picture make(const platform::PictureRecipe& recipe, bool fallback, const std::string& label,
                 SDL_Surface* painted = nullptr);
    // Throws for an unknown name, or says once on stderr that it is missing and what happens
    // `instead`.
    void unknown(std::string_view kind, std::string_view name, std::string_view instead);

    SDL_Renderer* renderer_;
    const platform::PictureRegistry& game_;
    platform::PictureRegistry own_;
    TextRenderer* labels_;
    PicturePainter* painter_ = nullptr;
    platform::UnknownNamePolicy policy_ = platform::kDefaultUnknownNamePolicy;
    std::set<std::string, std::less<>> reported_;
    std::map<std::string, Picture, std::less<>> pictures_;
    struct Custom {
        Picture picture;
        bool used = true;
    };
    std::map<std::string, Custom, std::less<>> custom_;
    long long paintedHere_ = 0;
};

}  // namespace mt::platform::sdl
