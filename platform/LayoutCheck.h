#pragma once
// Looks at what a frame drew and finds texts a player cannot read whole: texts over other
// texts, texts partly under a picture drawn after them, texts past the screen's edge, texts that
// do not fit their box or come out too small. The renderer writes the frame as a list of
// `LaidOut` things in drawing order (platform/sdl/SceneRenderer::setLayoutLog); overlaps a
// screen means to have are allowed by name, each with its reason.

#include <string>
#include <vector>

#include "platform/Math.h"

namespace mt::platform {

// One thing a frame drew, in logical pixels of the design screen (1280 x 720).
struct LaidOut {
    enum class Kind {
        Text,   // a text of the interface
        Label,  // a text in the world (a name over a piece, a floating text)
        Image,  // a picture or button of the interface
    };
    Kind kind = Kind::Text;
    // The object's path in its scene.
    std::string path;
    // A text: where its letters are (outline included, shadow left out). An image: where it is.
    Rect rect;
    // A text: the same for each of its lines (overlaps are looked for line by line).
    std::vector<Rect> lines;
    // A text of the interface: the rectangle it is fitted into.
    Rect box;
    // 0-1: how much of what is below shows through (an image's colour; 1 for a text).
    float alpha = 1.0f;
    // A text: 1 when drawn at its set size, less when made smaller to fit, 0 when it does not fit.
    float fit = 1.0f;
    // A text: the size of its smallest letters as drawn, in logical pixels.
    float smallest = 0.0f;
    // A text: what it says, without its size tags.
    std::string text;
};

struct LayoutProblem {
    enum class Kind {
        Overlap,     // a text over another text
        Covered,     // a text partly under a picture drawn after it
        OffScreen,   // a text past the edge of the screen
        DoesNotFit,  // a text that does not fit its box even made smaller
        Shrunk,      // a text made smaller than the check allows to fit its box
        TooSmall,    // letters smaller than the check allows
    };
    Kind kind = Kind::Overlap;
    LaidOut text;
    // Overlap: the other text; Covered: the picture. Empty path otherwise.
    LaidOut other;
    // One line: what is wrong, with both paths, texts and rectangles.
    std::string describe() const;
    // The same problem seen again (another frame, other words): the kind and both paths.
    std::string key() const;
};

const char* LayoutProblemName(LayoutProblem::Kind kind);

// An overlap a screen means to have. Paths are matched whole; '*' stands for any run of
// characters. `other` empty: the problem of one text (off the screen, too small...).
struct LayoutAllowance {
    LayoutProblem::Kind kind = LayoutProblem::Kind::Overlap;
    std::string text;
    std::string other;
    std::string reason;
};

// True when `path` matches `pattern` ('*' any run of characters, everything else itself).
bool PathMatches(const std::string& pattern, const std::string& path);

class LayoutCheck {
public:
    // Letters smaller than this many logical pixels are too small.
    float minLetterPixels = 12.0f;
    // A text made smaller than this to fit its box is reported (0: only one that does not fit).
    float minFit = 0.0f;
    // Rectangles meeting by no more than this many pixels each way do not overlap (outlines
    // and rounding); a text may reach this far past the screen's edge.
    float slack = 2.0f;
    // An image at least this opaque hides what is below it.
    float opaqueAlpha = 0.9f;
    // An image at least this opaque over a text whole, and wider and taller than half the
    // screen, dims the screen behind a panel: the texts below it are background.
    float dimmerAlpha = 0.3f;
    Rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
    std::vector<LayoutAllowance> allowed;

    // The problems of one frame's list, allowed ones left out.
    std::vector<LayoutProblem> inspect(const std::vector<LaidOut>& frame) const;

private:
    bool isAllowed(const LayoutProblem& p) const;
};

}  // namespace mt::platform
