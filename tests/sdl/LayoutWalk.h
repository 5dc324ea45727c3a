#pragma once
// Watches a game being played (by the autopilot, or a test's own taps) and, on every screen it
// settles on, draws the frame offscreen at each output size asked for and runs the layout check
// (platform/LayoutCheck.h) over what was drawn. Each problem is kept once per output size, with
// the scene and frame it was first seen in; with MT_LAYOUT_SHOTS set to a folder, a picture of
// that frame is written there too.
//
// Larger text: `textScale` draws every text that many times its set size (the renderer's
// setTextScale), so a screen can be checked at 125 % or 150 %; with `check.minFit = 1` a text
// the renderer had to make smaller counts as a problem too.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/LayoutCheck.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace mt::test::sdl {

struct LayoutFinding {
    platform::LayoutProblem problem;
    std::string scene;
    long long frame = 0;
    int width = 0, height = 0;
    std::string describe() const {
        return scene + " frame " + std::to_string(frame) + " at " + std::to_string(width) + "x" +
               std::to_string(height) + ": " + problem.describe();
    }
};

class LayoutWalk {
public:
    struct Options {
        // The output sizes each settled screen is drawn at.
        std::vector<std::pair<int, int>> outputs = {{1280, 800}, {800, 600}};
        float textScale = 1.0f;
        // At most this many screens are drawn and checked (each at every output size).
        int screenLimit = 800;
        // The walk's name, which starts the names of its pictures.
        std::string name = "layout";
    };

    LayoutWalk(platform::Engine& engine, const platform::PictureRegistry& pictures,
               platform::LayoutCheck check, Options options)
        : engine_(engine), check_(std::move(check)), options_(std::move(options)) {
        for (const auto& [w, h] : options_.outputs) {
            renderers_.push_back(
                std::make_unique<platform::sdl::OffscreenRenderer>(pictures, w, h));
            renderers_.back()->scene().setTextScale(options_.textScale);
        }
        if (const char* dir = std::getenv("MT_LAYOUT_SHOTS"); dir && *dir) shots_ = dir;
        engine_.display().textScale = options_.textScale;
    }

    // Call after every frame: checks the screen once it has settled on something not seen yet.
    // A screen has settled when the same texts have been shown for a while and nothing has
    // moved for a few frames, or the same texts for long enough that what still moves is a
    // loop (a breathing hint, a bobbing arrow).
    void watch() {
        if (++frame_ % kSampleEvery != 0) return;
        platform::Scene* scene = engine_.scene();
        if (!scene) return;
        std::string what, where;
        sign(scene->root(), false, what, where);
        what = scene->name() + "\n" + what;
        if (what != what_) {
            what_ = what;
            whatFor_ = 0;
        }
        whatFor_ += kSampleEvery;
        if (where != where_) {
            where_ = where;
            whereFor_ = 0;
        }
        whereFor_ += kSampleEvery;
        const bool still = whatFor_ >= kSameTexts && whereFor_ >= kStillFrames;
        const bool looping = whatFor_ >= kLoopingFrames;
        if (!still && !looping) return;
        if (!checked_.insert(what + "\n" + (still ? where : std::string("looping"))).second) return;
        checkNow();
    }

    // Draws the screen as it is now at every output size and checks it.
    void checkNow() {
        if (screens_ >= options_.screenLimit) return;
        ++screens_;
        for (std::size_t i = 0; i < renderers_.size(); ++i) {
            platform::sdl::OffscreenRenderer& out = *renderers_[i];
            std::vector<platform::LaidOut> laidOut;
            out.scene().setLayoutLog(&laidOut);
            out.draw(engine_);
            out.scene().setLayoutLog(nullptr);
            const auto [w, h] = options_.outputs[i];
            for (const platform::LaidOut& t : laidOut) {
                if (t.kind == platform::LaidOut::Kind::Image || t.smallest <= 0.0f) continue;
                if (smallest_.path.empty() || t.smallest < smallest_.smallest) smallest_ = t;
            }
            for (platform::LayoutProblem& p : check_.inspect(laidOut)) {
                if (!seen_.insert(std::to_string(w) + "x" + std::to_string(h) + p.key()).second)
                    continue;
                LayoutFinding f{std::move(p), engine_.scene()->name(), engine_.time().frameCount, w,
                                h};
                if (!shots_.empty()) {
                    std::string error;
                    out.savePng(shots_ + "/" + options_.name + "-" +
                                    std::to_string(findings_.size()) + "-f" +
                                    std::to_string(f.frame) + "-" + std::to_string(w) + "x" +
                                    std::to_string(h) + ".png",
                                error);
                }
                findings_.push_back(std::move(f));
            }
        }
    }

    // With MT_LAYOUT_SHOTS set: the screen last checked, as drawn at each size, saved as
    // NAME-WxH.png there.
    void savePictures(const std::string& name) const {
        if (shots_.empty()) return;
        for (std::size_t i = 0; i < renderers_.size(); ++i) {
            std::string error;
            renderers_[i]->savePng(shots_ + "/" + name + "-" +
                                       std::to_string(options_.outputs[i].first) + "x" +
                                       std::to_string(options_.outputs[i].second) + ".png",
                                   error);
        }
    }

    const std::vector<LayoutFinding>& findings() const { return findings_; }
    // The text with the smallest letters drawn on any screen checked, at any size (its letters'
    // size in design pixels).
    const platform::LaidOut& smallestText() const { return smallest_; }
    int screensChecked() const { return screens_; }
    std::string report() const {
        std::string out;
        for (const LayoutFinding& f : findings_) out += f.describe() + "\n";
        return out;
    }

private:
    static constexpr int kSampleEvery = 3;
    static constexpr int kSameTexts = 12;
    static constexpr int kStillFrames = 9;
    static constexpr int kLoopingFrames = 45;

    // What the screen shows (`what`: the texts shown and the pictures' paths) and where it is
    // (`where`: their rectangles to the pixel), of the interface and the world's labels.
    static void sign(platform::Object& o, bool inCanvas, std::string& what, std::string& where) {
        if (!o.activeSelf() || o.destroyed()) return;
        inCanvas = inCanvas || o.getComponent<platform::Canvas>() != nullptr;
        auto* text = o.getComponent<platform::UiText>();
        if (text && !text->text.empty() && text->color.a > 0) {
            what += text->text;
            what += '|';
        }
        if (inCanvas &&
            (text || o.getComponent<platform::UiImage>() || o.getComponent<platform::UiButton>())) {
            if (auto* rect = o.getComponent<platform::UiRect>()) {
                what += o.name();
                what += ';';
                const platform::Rect r = rect->screenRect();
                for (float v : {r.x, r.y, r.w, r.h}) where += std::to_string(int(v)) + ',';
            }
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) sign(o.child(i), inCanvas, what, where);
    }

    platform::Engine& engine_;
    platform::LayoutCheck check_;
    Options options_;
    std::vector<std::unique_ptr<platform::sdl::OffscreenRenderer>> renderers_;
    std::string shots_;
    long long frame_ = 0;
    std::string what_, where_;
    int whatFor_ = 0, whereFor_ = 0;
    std::set<std::string> checked_;
    std::set<std::string> seen_;
    std::vector<LayoutFinding> findings_;
    platform::LaidOut smallest_;
    int screens_ = 0;
};

}  // namespace mt::test::sdl
