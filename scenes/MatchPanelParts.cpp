// What several panels of the match screen are built from.

#include <memory>
#include <utility>

#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/MatchPanels.h"
#include "scenes/PortraitBinding.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;

// A text that pops up in the middle of the screen and removes itself.
platform::Template EffectTextTemplate(int size, std::string text, platform::Color color) {
    return [size, text = std::move(text), color] {
        auto o = std::make_unique<Object>("Effect Text");
        Rect(*o, {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {900, 120});
        Text(*o, text, size, color);
        return o;
    };
}

// A panel: anchored at the bottom, hidden until its phase asks for it.
Object& Panel(Object& canvas, const std::string& name, Vec2 size) {
    Object& p = Child(canvas, name);
    Rect(p, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -16}, size);
    p.addComponent<PanelBehaviour>().panelName = name;
    p.setActive(false);
    return p;
}

// A portrait: the character's picture, chosen by the animator's "characterType".
Object& Portrait(Object& parent, const std::string& name, Vec2 anchor, Vec2 pos, float size) {
    Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, {size, size});
    Image(o, "character.0");
    o.addComponent<platform::Animator>().setGraph(CharacterTemplates::PieceAnimatorGraph());
    o.addComponent<PortraitBinding>();
    return o;
}

}  // namespace mt::scenes
