#pragma once
// Text in the game's bold sans face (found through fontconfig): rich-text runs of several
// sizes, word wrapping, alignment, an outline and a soft drop shadow. Rendered blocks are
// kept as textures and reused while the same text is shown.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/UiText.h"
#include "platform/sdl/DrawList.h"

namespace mt::platform::sdl {

// What to render: the runs and their look.
struct TextStyle {
    std::vector<platform::TextRun> runs;
    platform::Color color{255, 255, 255, 255};
    platform::Color outline{40, 30, 30, 255};
    bool hasOutline = true;
    platform::TextAlign align = platform::TextAlign::Center;
    bool wrap = true;
};

// Where a block of text was drawn, in logical pixels, for the layout check.
struct TextPlacement {
    bool drawn = false;
    // The letters with their outline (the soft shadow left out).
    platform::Rect ink;
    // The same for each line with letters, top to bottom.
    std::vector<platform::Rect> lines;
    // As lastFitFactor(), for this block.
    float fit = 1.0f;
    // The smallest letters' size as drawn, in logical pixels.
    float smallest = 0.0f;
};

class TextRenderer {
public:
    // Uses the font file at `fontPath`; an empty path looks one up through fontconfig.
    // A missing font prints one line to stderr; text is then left out, nothing fails.
    // Text is drawn into `list` (which must outlive it).
    TextRenderer(SDL_Renderer* renderer, DrawList& list, std::string fontPath = "");
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font could be opened (text is then left out).
    bool available() const { return !fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }
    // The system's bold sans-serif font file, or empty when there is none.
    static std::string FindBoldSansFont();

    // Renders a block of text fitted into maxW x maxH logical pixels (0: no limit), drawn at
    // `scale` output pixels per logical pixel. The caller frees the surface; null when empty.
    SDL_Surface* renderBlock(const TextStyle& style, float maxW, float maxH, float scale);
    // How much the last rendered block was made smaller to fit its rectangle: 1 when it fitted
    // at its set size (tests check that every text fits its box).
    float lastFitFactor() const { return lastFit_; }
    // Draws text inside a logical rectangle, aligned, vertically centred; alpha from the colour.
    // `grow` scales the finished block about the rectangle's centre (pops without re-rendering).
    // Says where the letters went.
    TextPlacement draw(const TextStyle& style, platform::Rect rect, float scale,
                       platform::Vec2 grow = {1.0f, 1.0f});
    // How much a block would be made smaller to fit w x h logical pixels (1: not at all), as
    // draw() would render it (the block is kept for that draw).
    float fitOf(const TextStyle& style, float w, float h, float scale);
    // Draws a block centred on a logical point; the runs' sizes are rendered pixels, each
    // drawn `logicalPerPixel` logical pixels wide (world texts zoom without re-rendering).
    void drawCentred(const TextStyle& style, platform::Vec2 centre, float logicalPerPixel);
    // The same, on a point the block starts at (Left), ends at (Right) or is centred on,
    // as the style's alignment says; vertically centred.
    TextPlacement drawAt(const TextStyle& style, platform::Vec2 point, float logicalPerPixel);
    // Where drawAt would put the letters, without drawing them.
    TextPlacement placeAt(const TextStyle& style, platform::Vec2 point, float logicalPerPixel);
    // Forgets blocks not drawn for a while; call once per frame.
    void endFrame();
    // Rendered blocks kept for reuse.
    std::size_t cachedBlocks() const { return cache_.size(); }
    // Blocks rendered since start (tests check that unchanged text is not rendered again).
    long long blocksRendered() const { return rendered_; }

private:
    // The face at a pixel size, with an outline of that many pixels (0: none), valid until the
    // next call for another size. Two faces are opened, the letters' and the edges', and set to
    // the size asked: a face opened for each size would have the font analysed again for each
    // (a few milliseconds on the first glyph).
    TTF_Font* font(int pixelSize, int outline);
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long long lastFrame = 0;
        // The letters' box inside the block, in its pixels; the fit and the smallest size
        // (in output pixels) it was rendered at.
        SDL_Rect ink{0, 0, 0, 0};
        std::vector<SDL_Rect> lines;
        float fit = 1.0f;
        int smallest = 0;
    };
    // The rectangle drawAt draws a block into.
    static SDL_FRect RectAt(const Block& b, const TextStyle& style, platform::Vec2 point,
                            float logicalPerPixel);
    // Where a block drawn into `dst` put its letters; `pixelsPerLogical` of the block's pixels.
    static TextPlacement Placed(const Block& b, SDL_FRect dst, float pixelsPerLogical);
    // The texture of a block, rendered on first use; null when it renders to nothing.
    Block* cached(const TextStyle& style, float maxW, float maxH, float scale);

    SDL_Renderer* renderer_;
    DrawList& list_;
    std::string fontPath_;
    bool ttfStarted_ = false;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };
    Face faces_[2];
    std::map<std::string, Block> cache_;
    long long frame_ = 0;
    long long rendered_ = 0;
    float lastFit_ = 1.0f;
    int lastSmallest_ = 0;
    std::vector<int> lastLineEnds_;
};

}  // namespace mt::platform::sdl
