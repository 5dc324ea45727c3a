#include <cmath>

#include "art/Art.h"
#include "art/Painters.h"
#include "platform/PaintKit.h"

namespace mt::art {

using namespace platform;

namespace {

// The game's icon: a marble rolling along a trail of tiles towards the finish star, on a green
// rounded square. Drawn in design units, so one painter gives every icon size; the shapes stay
// few and bold enough to read at 48 pixels.
void appIcon(Raster& r) {
    Shape back = roundRect(50, 50, 46, 46, 20);
    r.fill(back, Paint(rgb(120, 205, 110), rgb(55, 150, 90), 4, 96));
    r.fill(back.grown(-3.0f) - back.grown(-5.0f), Rgba{1, 1, 1, 0.35f});
    kit::sheen(r, back.grown(-6.0f), 0.18f);

    // The trail curls from the marble round to the finish star.
    const Vec2 stops[] = {{66, 80}, {81, 57}, {68, 34}};
    const Vec2 from{36, 68}, to{36, 26};
    Rgba path{1, 1, 1, 0.5f};
    r.fill(capsule(from, stops[0], 3.0f), path);
    for (int i = 0; i < 2; ++i) r.fill(capsule(stops[i], stops[i + 1], 3.0f), path);
    r.fill(capsule(stops[2], to, 3.0f), path);
    for (const Vec2& p : stops) {
        Shape step = circle(p.x, p.y, 9.0f);
        r.shadow(step, 0, 1.5f, 1.5f, 0.3f);
        r.fill(step.grown(2.2f), kit::ink());
        r.fill(step, Paint(rgb(255, 242, 205), rgb(240, 200, 130), p.y - 9.0f, p.y + 9.0f));
    }
    Shape goal = star(to.x, to.y, 17, 8, 5).grown(1.5f);
    kit::blob(r, goal, rgb(255, 205, 60), 2.4f);
    kit::sheen(r, goal, 0.3f);

    // The marble, as on the board.
    Shape m = circle(from.x, from.y, 23);
    kit::blob(r, m, rgb(70, 150, 235), 2.6f);
    Shape swirl = (circle(from.x + 4, from.y + 4, 15.5f) - circle(from.x, from.y - 2, 14.0f)) &
                  m.grown(-2.5f);
    r.fill(swirl, rgb(255, 220, 80, 0.9f));
    r.fill(ellipse(from.x - 8, from.y - 10, 7.5f, 4.2f), Rgba{1, 1, 1, 0.75f}, 1.2f);
    r.fill(circle(from.x + 9, from.y + 10, 2.6f), Rgba{1, 1, 1, 0.35f}, 0.8f);
}

}  // namespace

void RegisterAppIconPicture(PictureRegistry& registry) {
    registry.add(kAppIconPicture, 256, 256, 100, 100, appIcon);
}

}  // namespace mt::art
