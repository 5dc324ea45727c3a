/*
 * Fills a scene with fixed content in two passes: board objects placed in world units under the
 * camera, then a canvas whose nested rects are placed in pixels. Objects hang from the scene root
 * and refer to their pictures by name; nothing is drawn here. Among the board objects sortingOrder
 * rises from tile labels (1) through links (2) and decorations (3) to pieces and boss (4). The
 * demo scene test probes several of these positions by number, so moving a tile, a link, the boss
 * or the roll panel means changing that test too.
 */
#pragma once
// A small board scene for the drawing tests: a camera, tiles on a winding path with a ladder
// and a snake, pieces, decorations, and a canvas with seat cards, a panel, a button and text.

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Particles.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/WorldLink.h"
#include "platform/WorldText.h"

namespace mt::test::sdl {

// Adds to whatever the root already holds, so a second call on the same scene would build
// everything twice. It takes just the scene, which lets a test hand it straight to the harness as
// its loader.
inline void BuildDemoScene(platform::Scene& s) {
    using namespace mt::platform;
    auto& camObj = s.root().createChild("Main Camera");
    auto& cam = camObj.addComponent<Camera>();
    cam.orthographicSize = 5.0f;
    cam.background = {118, 178, 96, 255};
    camObj.localPosition = {0, 0.3f, 0};

    // One kind per tile, indexed by tile number; the loop below counts to 14 and would read past
    // the end of a shorter list.
    const char* kinds[] = {"start",      "normal", "normal", "ladder",  "normal",
                           "checkpoint", "snake",  "normal", "regroup", "normal",
                           "trap",       "normal", "normal", "finish"};
    auto& tiles = s.root().createChild("Tiles");
    for (int i = 0; i < 14; ++i) {
        // Seven tiles to a row: the lower row runs left to right and the upper one back again,
        // with odd columns half a unit higher. Tile 3 is row 0, column 3, at (0, -1.7); tile 9 is
        // row 1, column 2, at (2, 1.4); tile 13 ends at (-6, 1.4), straight above the start.
        int row = i / 7, col = i % 7;
        float x = row == 0 ? -6.0f + col * 2.0f : 6.0f - col * 2.0f;
        float y = row == 0 ? -2.2f + (col % 2) * 0.5f : 1.4f + (col % 2) * 0.5f;
        auto& t = tiles.createChild("Tile " + std::to_string(i));
        t.localPosition = {x, y, 0};
        auto& sp = t.addComponent<Sprite>();
        sp.picture = std::string("tile.") + kinds[i];
        sp.size = {1.5f, 1.5f};
        if (i == 13) sp.size = {1.9f, 1.9f};
        auto& label = t.addComponent<WorldText>();
        label.text = std::to_string(i);
        label.height = 0.5f;
        label.offset = {0, -0.05f};
        label.sortingOrder = 1;
    }
    auto& ladder = s.root().createChild("Ladder");
    auto& l = ladder.addComponent<WorldLink>();
    l.painter = "link.ladder";
    // The ends are tile centres written out by hand, here tiles 3 and 9, so they do not follow
    // when the path formula changes.
    l.from = {0.0f, -1.7f};
    l.to = {2.0f, 1.4f};
    l.sortingOrder = 2;
    auto& snake = s.root().createChild("Snake");
    auto& sn = snake.addComponent<WorldLink>();
    sn.painter = "link.snake";
    // From the centre of tile 11 down to that of tile 1; the head is drawn at the from end.
    sn.from = {-2.0f, 1.4f};
    sn.to = {-4.0f, -1.7f};
    sn.color = {120, 190, 80, 255};
    sn.width = 0.8f;
    sn.sortingOrder = 2;

    const char* decos[] = {"deco.tree", "deco.palm",   "deco.rock",
                           "deco.bush", "deco.flower", "deco.tree"};
    // These lists run in parallel with the names above, one entry per decoration, so a new one
    // needs an entry in all four and a higher loop bound.
    const float dx[] = {-7.6f, 7.7f, -1.0f, 4.6f, 1.1f, 3.2f};
    const float dy[] = {0.2f, -0.6f, -0.4f, -4.0f, -0.3f, 3.6f};
    const float sizes[] = {2.2f, 2.4f, 1.1f, 1.4f, 0.8f, 1.9f};
    for (int i = 0; i < 6; ++i) {
        auto& d = s.root().createChild("Deco " + std::to_string(i));
        d.localPosition = {dx[i], dy[i], 0};
        auto& sp = d.addComponent<Sprite>();
        sp.picture = decos[i];
        // Height as a share of the width: 0.75 for the rock and the bush, 1.33 for the flower,
        // 1.25 for the trees and the palm. The rock, 1.1 wide, comes out 0.825 high.
        float aspect = (i == 2 || i == 3) ? 0.75f : (i == 4 ? 1.33f : 1.25f);
        sp.size = {sizes[i], sizes[i] * aspect};
        // The pivot is the middle of the bottom edge, so the position is where the decoration
        // stands and its size grows upward.
        sp.pivot = {0.5f, 0.0f};
        sp.sortingOrder = 3;
    }
    for (int seat = 0; seat < 4; ++seat) {
        auto& p = s.root().createChild("Piece " + std::to_string(seat));
        // Two pairs: seats 0 and 1 stand at x -6.4 and -5.5, while seats 2 and 3 are shifted to
        // -2.0 and -1.1 and raised by 0.5.
        p.localPosition = {-6.4f + seat * 0.9f + (seat > 1 ? 2.6f : 0.0f),
                           -2.0f + (seat > 1 ? 0.5f : 0), 0};
        // A negative x scale mirrors the second pair, so the frame also covers flipped sprites.
        if (seat > 1) p.localScale = {-1.0f, 1.0f};
        auto& sp = p.addComponent<Sprite>();
        // Seats 0 to 3 take characters 0, 1, 4 and 5. The faces on the seat cards use the same
        // mapping and must stay in step with it.
        sp.picture = "character." + std::to_string(seat * 1 + (seat > 1 ? 2 : 0));
        sp.size = {1.3f, 1.3f};
        sp.pivot = {0.5f, 0.0f};
        sp.sortingOrder = 4;
    }
    auto& boss = s.root().createChild("Boss");
    boss.localPosition = {-6.0f, 1.6f, 0};
    auto& bs = boss.addComponent<Sprite>();
    bs.picture = "boss.0";
    bs.size = {2.1f, 2.1f};
    bs.pivot = {0.5f, 0.0f};
    bs.sortingOrder = 4;
    auto& sparkle = boss.createChild("Sparkle");
    // Relative to the boss, whose feet are at y 1.6, so the particles start at y 2.6, about the
    // middle of its body.
    sparkle.localPosition = {0, 1.0f, 0};
    sparkle.addComponent<Particles>();

    auto& canvasObj = s.root().createChild("Canvas");
    canvasObj.addComponent<Canvas>();
    const Color seatColors[4] = {
        {235, 85, 75, 255}, {70, 140, 235, 255}, {95, 190, 90, 255}, {250, 200, 50, 255}};
    for (int seat = 0; seat < 4; ++seat) {
        auto& card = canvasObj.createChild("Seat " + std::to_string(seat));
        auto& r = card.addComponent<UiRect>();
        // Cards are 300 wide at a pitch of 312, which leaves gaps of 12; the fourth spans 956 to
        // 1256 and still fits a screen 1280 wide.
        r.place({0, 0}, {0, 0}, {20.0f + seat * 312.0f, 12}, {300, 92});
        auto& img = card.addComponent<UiImage>();
        img.picture = "ui.panel";
        img.color = seat == 0 ? Color{255, 240, 190, 255} : Color{255, 255, 255, 255};
        auto& badge = card.createChild("Badge");
        badge.addComponent<UiRect>().place({0, 0.5f}, {0, 0.5f}, {12, 0}, {64, 64});
        badge.addComponent<UiImage>().picture = "seat." + std::to_string(seat);
        auto& face = card.createChild("Face");
        face.addComponent<UiRect>().place({0, 0.5f}, {0, 0.5f}, {78, -4}, {70, 70});
        face.addComponent<UiImage>().picture =
            "character." + std::to_string(seat + (seat > 1 ? 2 : 0));
        auto& name = card.createChild("Name");
        name.addComponent<UiRect>().place({0, 0}, {0, 0}, {150, 10}, {140, 36});
        auto& nt = name.addComponent<UiText>();
        nt.text = seat == 0 ? "You" : "CPU " + std::to_string(seat);
        nt.fontSize = 26;
        nt.align = TextAlign::Left;
        nt.color = seatColors[seat];
        auto& marbles = card.createChild("Marbles");
        marbles.addComponent<UiRect>().place({0, 0}, {0, 0}, {150, 48}, {32, 32});
        marbles.addComponent<UiImage>().picture = "icon.marble";
        auto& mt = card.createChild("MarbleCount");
        mt.addComponent<UiRect>().place({0, 0}, {0, 0}, {186, 46}, {50, 36});
        auto& mtt = mt.addComponent<UiText>();
        mtt.text = std::to_string(10 + seat * 7);
        mtt.fontSize = 22;
        mtt.align = TextAlign::Left;
        auto& hp = card.createChild("Heart");
        hp.addComponent<UiRect>().place({0, 0}, {0, 0}, {236, 48}, {30, 30});
        hp.addComponent<UiImage>().picture = "icon.heart";
    }
    auto& panel = canvasObj.createChild("Roll Panel");
    // Anchored to the bottom centre with y growing downward, so -16 lifts the panel off the lower
    // edge.
    panel.addComponent<UiRect>().place({0.5f, 1}, {0.5f, 1}, {0, -16}, {760, 150});
    panel.addComponent<UiImage>().picture = "ui.panel";
    auto& title = panel.createChild("Title");
    title.addComponent<UiRect>().place({0.5f, 0}, {0.5f, 0}, {0, 10}, {700, 40});
    auto& tt = title.addComponent<UiText>();
    // The inline size tag puts two text sizes on one line.
    tt.text = "Hold to roll! <size='20'>Let go in the green zone</size>";
    tt.fontSize = 30;
    tt.color = {255, 220, 90, 255};
    auto& meter = panel.createChild("Meter");
    meter.addComponent<UiRect>().place({0, 0}, {0, 0}, {30, 62}, {460, 60});
    meter.addComponent<UiImage>().picture = "ui.meter";
    const Color zones[3] = {{235, 90, 80, 255}, {250, 200, 60, 255}, {100, 200, 90, 255}};
    // The zones touch: 10 + 160 = 170, 170 + 150 = 320, and the last ends at 450, leaving the same
    // margin of 10 in the 460 wide meter.
    const float zx[3] = {10, 170, 320};
    const float zw[3] = {160, 150, 130};
    for (int z = 0; z < 3; ++z) {
        auto& zone = meter.createChild("Zone " + std::to_string(z));
        zone.addComponent<UiRect>().place({0, 0.5f}, {0, 0.5f}, {zx[z], 0}, {zw[z], 36});
        auto& zi = zone.addComponent<UiImage>();
        zi.color = zones[z];
    }
    auto& button = panel.createChild("Roll Button");
    button.addComponent<UiRect>().place({1, 0}, {1, 0}, {-24, 56}, {220, 76});
    auto& bi = button.addComponent<UiImage>();
    bi.picture = "ui.button";
    bi.color = {110, 200, 90, 255};
    button.addComponent<UiButton>();
    auto& label = button.createChild("Label");
    label.addComponent<UiRect>().stretch(0, 0, 0, 8);
    label.addComponent<UiText>().text = "Roll!";
    auto& dice = canvasObj.createChild("Dice");
    dice.addComponent<UiRect>().place({1, 1}, {1, 1}, {-30, -30}, {70, 70});
    dice.addComponent<UiImage>().picture = "dice.5";
    auto& dice2 = canvasObj.createChild("Dice2");
    // Ten pixels to the left of the first die and ten higher.
    dice2.addComponent<UiRect>().place({1, 1}, {1, 1}, {-110, -40}, {70, 70});
    dice2.addComponent<UiImage>().picture = "dice.1";
    auto& pause = canvasObj.createChild("Pause");
    // Starts at 120, below the seat cards, which end at 12 + 92 = 104; the last card would
    // otherwise lie under it.
    pause.addComponent<UiRect>().place({1, 0}, {1, 0}, {-20, 120}, {64, 64});
    auto& pb = pause.addComponent<UiImage>();
    pb.picture = "ui.button";
    pb.color = {250, 170, 70, 255};
    auto& pi = pause.createChild("Icon");
    pi.addComponent<UiRect>().stretch(12, 10, 12, 16);
    pi.addComponent<UiImage>().picture = "icon.pause";
}

}  // namespace mt::test::sdl
