#include "cards/PanelDeckDetailBehaviour.h"

#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelDeckDetailBehaviour::onCreate() {
    platform::Object* frame = object().findChild("Frame");
    if (frame && frame->childCount() > 0 && frame->child(0).childCount() > 0)
        _content = &frame->child(0).child(0);
    _cardDetail = _content ? _content->findChild("Card Detail") : nullptr;
}

void PanelDeckDetailBehaviour::onActivate() {}

void PanelDeckDetailBehaviour::CloseButton() {
    object().setActive(false);
}

}  // namespace mt
