#pragma once
// A frame's drawing kept as a list of commands in logical pixels instead of drawn at once, so a
// frame can be held against the one on screen: a frame that looks the same is not drawn again,
// and one that changed is drawn again only inside the rectangles where it changed, into a kept
// picture of the whole output that is then copied to the screen.
//
// A texture the list refers to must live until a later frame has been recorded without it
// (the text and picture caches only let go of textures the last frame did not use).

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace mt::platform::sdl {

class DrawList {
public:
    enum class Kind : std::uint8_t { Copy, Fill, Outline };
    struct Command {
        Kind kind = Kind::Copy;
        std::uint8_t flip = SDL_FLIP_NONE;
        bool hasSrc = false;
        bool hasCentre = false;
        bool hasClip = false;
        // Every texel the copy samples is fully opaque and so is its modulation: drawn
        // without blending, the same pixels.
        bool opaque = false;
        // The section of the frame it belongs to (see nextSection).
        std::uint8_t section = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_FPoint centre{};
        // The texture's colour and alpha modulation, or the colour of a fill or outline.
        SDL_Color color{255, 255, 255, 255};
        // The clip the command is drawn in (logical pixels), when it has one.
        SDL_Rect clip{};
        // Logical pixels the command can touch, margin included.
        SDL_FRect bounds{};
    };

    // What the last compose did, for tests and frame figures.
    struct Composed {
        bool drawn = false;        // the kept picture changed
        bool whole = false;        // ...and was drawn whole
        int rects = 0;             // ...else in this many rectangles
        double area = 0.0;         // the share of the logical screen drawn again
        std::size_t commands = 0;  // commands replayed
    };

    // Starts a frame for an output of this many pixels, the logical screen of logicalW x
    // logicalH drawn into `viewport` at `scale` output pixels per logical pixel.
    void begin(int outputW, int outputH, SDL_Rect viewport, float scale, int logicalW,
               int logicalH);
    // A texture (all of it, or `src`) stretched into `dst`, modulated by `color`, turned by
    // `angle` degrees clockwise about `centre` (the middle of `dst` when null), flipped.
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color color,
              double angle = 0.0, const SDL_FPoint* centre = nullptr,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    // A copy as above, unturned, of a texture whose texels in `opaque` (texel coordinates, of
    // a texture `textureW` x `textureH`) are all fully opaque to a filtered sample: at full
    // alpha, the part of `dst` they cover is drawn without blending, the rest around it blended
    // (the same pixels; a blended pixel costs a software rasteriser several plain ones).
    void copyOver(SDL_Texture* texture, int textureW, int textureH, const SDL_Rect* src,
                  const SDL_FRect& dst, SDL_Color color, const SDL_Rect& opaque,
                  SDL_RendererFlip flip = SDL_FLIP_NONE);
    // An opaque part smaller than this many logical pixels is not worth its own draws (each
    // one has a cost of its own), unless it is the whole copy.
    static constexpr float kMinOpaqueArea = 4096.0f;
    // A filled rectangle, blended.
    void fill(const SDL_FRect& rect, SDL_Color color);
    // A rectangle's one-pixel outline, blended.
    void outline(const SDL_FRect& rect, SDL_Color color);
    // The commands that follow are a section of their own (the interface after the world):
    // frames are held against each other section by section, so commands that come or go in
    // one section leave the others' held one to one.
    void nextSection() {
        if (section_ < 255) ++section_;
    }
    // The number of commands recorded in this frame so far.
    std::size_t recorded() const { return next_.size(); }
    // The clip for the commands that follow (logical pixels); null for none.
    void setClip(const SDL_Rect* clip);

    // Draws the recorded frame whole into the renderer's current target.
    void drawAll(SDL_Renderer* renderer);
    // Brings the output up to the recorded frame, drawing only what changed: straight onto an
    // output that keeps its pixels, else into the kept picture, which is then copied over.
    // False when nothing changed and `force` is not set: the screen already shows this frame
    // and need not be presented again.
    bool compose(SDL_Renderer* renderer, bool force);
    // The next compose draws everything (the output was lost or replaced).
    void invalidate() { valid_ = false; }
    // Whether the output still holds the last frame when the next one starts (a screen that
    // keeps its pixels after a present): changes are then drawn straight onto it, and no
    // picture of the whole output is kept and copied. Set anew, it draws everything next.
    void setOutputKeepsPixels(bool keeps) {
        if (keeps != outputKeeps_) valid_ = false;
        outputKeeps_ = keeps;
    }
    bool outputKeepsPixels() const { return outputKeeps_; }
    // Lets go of the kept picture (before its renderer is destroyed).
    void release();
    ~DrawList();

    const Composed& composed() const { return composed_; }
    // Whether the recorded frame starts with an opaque fill of the whole output (a background),
    // which drawing it whole starts with a clear to that colour instead.
    bool startsWithGround() const { return !next_.empty() && coversOutput(next_.front()); }

    // Whether two commands draw the same pixels, to the output pixel.
    static bool Same(const Command& a, const Command& b, float scale);
    // Whether two commands are the same to the bit.
    static bool Exact(const Command& a, const Command& b);
    // Frames a change of less than half a pixel may wait before it is shown: slow drifts and
    // the end of an easing are drawn a little later, in fewer frames, but always end exact.
    static constexpr int kSettleFrames = 6;

private:
    struct Frame {
        int outputW = 0, outputH = 0;
        SDL_Rect viewport{};
        float scale = 1.0f;
        int logicalW = 0, logicalH = 0;
        bool operator==(const Frame& o) const {
            return outputW == o.outputW && outputH == o.outputH && viewport.x == o.viewport.x &&
                   viewport.y == o.viewport.y && viewport.w == o.viewport.w &&
                   viewport.h == o.viewport.h && scale == o.scale && logicalW == o.logicalW &&
                   logicalH == o.logicalH;
        }
    };
    void push(Command c);
    void rectangle(Kind kind, const SDL_FRect& rect, SDL_Color color);
    // The rectangles (logical, whole pixels) where `next_` differs from `shown_`; `visible`
    // tells whether any of it differs by half an output pixel or more.
    std::vector<SDL_Rect> damage(bool& visible) const;
    void replay(SDL_Renderer* renderer, const Command& c, const SDL_Rect* within);
    // Draws the recorded frame again inside these rectangles only (apart from each other).
    void drawRects(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects, double area);
    void setup(SDL_Renderer* renderer) const;
    // Whether a command is an opaque fill of the whole output, unclipped (a background).
    bool coversOutput(const Command& c) const;

    Frame frame_;
    Frame shownFrame_;
    std::vector<Command> next_;
    std::vector<Command> shown_;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    std::uint8_t section_ = 0;
    SDL_Texture* kept_ = nullptr;
    SDL_Renderer* keptFor_ = nullptr;
    bool valid_ = false;
    bool outputKeeps_ = false;
    // Frames since the last one drawn in which only changes under half a pixel waited.
    int waited_ = 0;
    Composed composed_;
};

}  // namespace mt::platform::sdl
