/*
 * Checks a frame's draw list for texts that are hard to read and words the findings for a report.
 * inspect() first decides which texts count as visible, then tests each of those alone, against
 * later pictures and against later texts. Position in the list is the drawing order, so a higher
 * index lies on top. Each finding passes isAllowed() before it is kept, which matches object paths
 * through PathMatches(). describe() and key() then turn a kept problem into a line to read and a
 * string to compare.
 */
#include "platform/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

namespace mt::platform {

namespace {

using Kind = LayoutProblem::Kind;

// Rectangles that lie apart give a zero size, not a negative one: spans 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and a width of 0.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A positive slack lets the inner rectangle stick out by that much on each side.
bool Contains(const Rect& outer, const Rect& inner, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

std::string RectText(const Rect& r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", double(r.x), double(r.y), double(r.w),
                  double(r.h));
    return buf;
}

std::string Quoted(const LaidOut& o) {
    std::string shown = o.text;
    for (char& c : shown) c = c == '\n' ? ' ' : c;
    // 57 characters and three dots make 60, so a shortened text is no longer than the longest one
    // shown whole.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return "'" + o.path + "'" + (o.kind == LaidOut::Kind::Image ? "" : " \"" + shown + "\"") + " " +
           RectText(o.rect);
}

bool IsText(const LaidOut& o) {
    return o.kind != LaidOut::Kind::Image;
}

// The rectangles a thing covers: a text's lines, or its one rectangle.
std::vector<Rect> Parts(const LaidOut& o) {
    if (!o.lines.empty()) return o.lines;
    return {o.rect};
}

}  // namespace

const char* LayoutProblemName(LayoutProblem::Kind kind) {
    switch (kind) {
        case Kind::Overlap:
            return "overlap";
        case Kind::Covered:
            return "covered";
        case Kind::OffScreen:
            return "off the screen";
        case Kind::DoesNotFit:
            return "does not fit";
        case Kind::Shrunk:
            return "made smaller";
        case Kind::TooSmall:
            return "too small";
    }
    return "?";
}

std::string LayoutProblem::describe() const {
    std::string line = std::string(LayoutProblemName(kind)) + ": " + Quoted(text);
    switch (kind) {
        case Kind::Overlap:
            return line + " over " + Quoted(other);
        case Kind::Covered:
            return line + " partly under " + Quoted(other);
        case Kind::DoesNotFit:
        case Kind::Shrunk: {
            char buf[48];
            std::snprintf(buf, sizeof buf, " at %.2f of its size in ", double(text.fit));
            return line + buf + RectText(text.box);
        }
        case Kind::TooSmall: {
            char buf[48];
            std::snprintf(buf, sizeof buf, ", letters of %.1f px", double(text.smallest));
            return line + buf;
        }
        case Kind::OffScreen:
            return line;
    }
    return line;
}

std::string LayoutProblem::key() const {
    // Holds no wording, size or position, so a text that changes or moves keeps its key. A problem
    // of one text ends in a bare "|", as its other path is empty.
    return std::string(LayoutProblemName(kind)) + "|" + text.path + "|" + other.path;
}

bool PathMatches(const std::string& pattern, const std::string& path) {
    // Greedy matching with a single backtrack point per '*', enough for paths.
    std::size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p;
            ++s;
        } else if (star != std::string::npos) {
            // The last '*' takes one more character and the pattern resumes just after it. Earlier
            // stars need no second try, since a later one can take up whatever lies between.
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over here means the path ended too soon, as with "a/b" against "a".
    return p == pattern.size();
}

bool LayoutCheck::isAllowed(const LayoutProblem& p) const {
    for (const LayoutAllowance& a : allowed) {
        if (a.kind != p.kind) continue;
        // An allowance without a second path excuses only problems without one, so it cannot
        // silence an overlap with a named object by accident.
        if (a.other.empty()) {
            if (p.other.path.empty() && PathMatches(a.text, p.text.path)) return true;
            continue;
        }
        if (PathMatches(a.text, p.text.path) && PathMatches(a.other, p.other.path)) return true;
        // Two texts over each other are allowed whichever is drawn last.
        if (p.kind == Kind::Overlap && PathMatches(a.text, p.other.path) &&
            PathMatches(a.other, p.text.path))
            return true;
    }
    return false;
}

std::vector<LayoutProblem> LayoutCheck::inspect(const std::vector<LaidOut>& frame) const {
    const std::size_t n = frame.size();
    // The shared area must exceed the slack both ways: with a slack of 2, a strip 100 wide and 2
    // high does not count, while 3 by 3 does.
    auto meets = [this](const Rect& a, const Rect& b) {
        const Rect i = Intersection(a, b);
        return i.w > slack && i.h > slack;
    };
    // A text hidden whole under a picture, or behind a panel's dimmed backdrop, is not looked
    // at: the player is not meant to read it now.
    std::vector<bool> looked(n, false);
    // Done for the whole list before any problem is sought, because the overlap search below also
    // asks about texts further on.
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsText(frame[i]) || frame[i].rect.w <= 0 || frame[i].rect.h <= 0) continue;
        bool away = false;
        for (std::size_t j = i + 1; j < n && !away; ++j) {
            const LaidOut& img = frame[j];
            if (IsText(img) || !Contains(img.rect, frame[i].rect, slack)) continue;
            // On a 1280 x 720 screen this takes a picture wider than 640 and higher than 360. At
            // alpha 0.5 such a picture puts away a text it contains; a small one of the same alpha
            // does not.
            const bool dims = img.rect.w > screen.w * 0.5f && img.rect.h > screen.h * 0.5f;
            away = img.alpha >= opaqueAlpha || (dims && img.alpha >= dimmerAlpha);
        }
        // Wholly past the edge: not on the screen at all.
        looked[i] = !away && meets(screen, frame[i].rect);
    }
    std::vector<LayoutProblem> out;
    auto add = [&](Kind kind, const LaidOut& text, const LaidOut* other) {
        LayoutProblem p;
        p.kind = kind;
        p.text = text;
        if (other) p.other = *other;
        if (!isAllowed(p)) out.push_back(std::move(p));
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!looked[i]) continue;
        const LaidOut& t = frame[i];
        const std::vector<Rect> parts = Parts(t);
        // A text wholly past the edge is not shown at all (a piece out of the view).
        if (meets(screen, t.rect) && !Contains(screen, t.rect, slack))
            add(Kind::OffScreen, t, nullptr);
        // A fit of 0 would also be below a positive minFit, so it is tested first and the text
        // gets one report, not two. Labels have no box to fit and skip both tests.
        if (t.kind == LaidOut::Kind::Text && t.fit <= 0.0f) {
            add(Kind::DoesNotFit, t, nullptr);
        } else if (t.kind == LaidOut::Kind::Text && t.fit < minFit) {
            add(Kind::Shrunk, t, nullptr);
        }
        // A size of 0, the default, means no letter size was given, so it is not taken for tiny
        // letters.
        if (t.smallest > 0.0f && t.smallest < minLetterPixels) add(Kind::TooSmall, t, nullptr);
        // Texts inside one opaque picture were dropped above, so what is found here is a picture
        // reaching over part of a text. Testing line by line ignores a picture that only touches
        // the empty space beside a short line. The first picture found is enough: one report per
        // text.
        for (std::size_t j = i + 1; j < n; ++j) {
            const LaidOut& img = frame[j];
            if (IsText(img) || img.alpha < opaqueAlpha) continue;
            bool under = false;
            for (const Rect& part : parts) under = under || meets(img.rect, part);
            if (!under) continue;
            add(Kind::Covered, t, &img);
            break;
        }
        // Texts drawn later over this one, unless a picture between them hides it there.
        for (std::size_t k = i + 1; k < n; ++k) {
            // Starting after i takes each pair once. The whole rectangles are compared first, to
            // spare the line-by-line work for texts far apart.
            if (!looked[k] || !IsText(frame[k]) || !meets(frame[k].rect, t.rect)) continue;
            bool shows = false;
            for (const Rect& upper : Parts(frame[k])) {
                for (const Rect& lower : parts) {
                    if (shows || !meets(upper, lower)) continue;
                    const Rect both = Intersection(upper, lower);
                    bool hidden = false;
                    for (std::size_t j = i + 1; j < k && !hidden; ++j) {
                        // Only the shared area has to be hidden. With an old text at 0, a button
                        // at 1 and its caption at 2, the button counts if it alone covers all of
                        // that area, with no slack; two pictures covering half each do not.
                        hidden = !IsText(frame[j]) && frame[j].alpha >= opaqueAlpha &&
                                 Contains(frame[j].rect, both, 0.0f);
                    }
                    shows = !hidden;
                }
            }
            // The later text goes in as the problem's text and the earlier one as the other, so
            // describe() reads "upper over lower".
            if (shows) add(Kind::Overlap, frame[k], &t);
        }
    }
    return out;
}

}  // namespace mt::platform
