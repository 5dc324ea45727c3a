#pragma once
// Draws the engine's active scene: world sprites, links and texts through the first active
// camera in sorting order (ties in tree order), then particle bursts, then the world's labels,
// then every active canvas in its sorting order with its images, buttons and texts in tree
// order. A UiText with no Canvas above it is a label in the world (a name over a piece, a
// floating text): drawn at its object's position over every sprite, its fontSize counting
// hundredths of a world unit, aligned on that point by its alignment.

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/LayoutCheck.h"
#include "platform/Math.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PictureLibrary.h"
#include "platform/sdl/TextRenderer.h"

namespace mt::platform {
class Engine;
class Scene;
class Camera;
class UiButton;
}  // namespace mt::platform

namespace mt::platform::sdl {

class SceneRenderer {
public:
    // World units of letter size per font size point of a world label.
    static constexpr float kWorldLabelUnitsPerPoint = 0.01f;
    // A label zoomed out further than this stays this many logical pixels tall.
    static constexpr float kWorldLabelMinPixels = 14.0f;

    // Opens the font and paints the picture library for this renderer from the game's
    // `pictures` (which must outlive it): all pictures now, or each when first drawn.
    SceneRenderer(SDL_Renderer* renderer, const platform::PictureRegistry& pictures,
                  std::string fontPath = "", bool paintAllPictures = true);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output and draws the engine's scene letterboxed into outputW x outputH pixels.
    void draw(platform::Engine& engine, int outputW, int outputH);

    // A window's way: records the frame (more may be drawn into it through text() before the
    // compose), then brings the output up to it, drawing only where it changed. Compose is
    // false when the frame looks as the one before and nothing was copied to the output (it
    // need not be presented); `force` copies it all the same (a screenshot, an uncovered
    // window).
    void record(platform::Engine& engine, int outputW, int outputH);
    bool compose(bool force);
    // Draws the recorded frame whole into the output.
    void drawRecorded() { list_.drawAll(renderer_); }
    void setOutputKeepsPixels(bool keeps) { list_.setOutputKeepsPixels(keeps); }
    // The next compose draws everything.
    void invalidate() { list_.invalidate(); }

    // Moves the world (not the interface) by this many logical pixels: the view's shake.
    void setShake(platform::Vec2 offset) { shake_ = offset; }
    float textScale() const { return textScale_; }
    const Letterbox& letterbox() const { return box_; }
    // Set: each frame recorded writes into `log` (cleared first) every text and interface
    // picture it draws, in drawing order, for the layout check. Null: nothing is written.
    void setLayoutLog(std::vector<platform::LaidOut>* log) { layout_ = log; }
    // Every text (interface and world) is drawn at this many times its set size: the layout
    // check's way of asking how a screen holds larger text, and the player's text size (the
    // window follows the display's textScale). 1 by default.
    void setTextScale(float scale) { textScale_ = scale > 0.0f ? scale : 1.0f; }
    // The parts it draws with.
    PictureLibrary& pictures() { return *pictures_; }
    TextRenderer& text() { return *text_; }
    // The frame's draw commands (more may be added between record and compose).
    DrawList& list() { return list_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct Frame;
    // The layers of a frame, in drawing order.
    void drawWorld(Frame& frame);
    void drawParticles(Frame& frame);
    void drawLabels(Frame& frame);
    void drawInterface(Frame& frame);
    // Starts the list of a frame letterboxed into the output.
    void begin(int outputW, int outputH);
    void recordScene(platform::Scene& scene, double time, int outputW, int outputH);

    SDL_Renderer* renderer_;
    DrawList list_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<PictureLibrary> pictures_;
    Letterbox box_;
    platform::Vec2 shake_;
    std::vector<platform::LaidOut>* layout_ = nullptr;
    float textScale_ = 1.0f;
    // The button the keyboard acts on, drawn with a ring; null when none.
    const platform::UiButton* focus_ = nullptr;
};

}  // namespace mt::platform::sdl
