#include "scenes/SeatNameTag.h"

#include "board/CharacterBehaviour.h"
#include "platform/Object.h"

namespace mt::scenes {

namespace {

// Average advance of the bold face per point of size, in hundredths of a world unit.
constexpr float kAdvancePerPoint = 0.58f;
constexpr int kSeatCount = 4;

}  // namespace

float SeatNameTag::EstimateTextWidth(const std::string& text, int fontSize) {
    int letters = 0;
    // Counts characters, not bytes: a continuation byte starts no new letter.
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++letters;
    }
    return float(letters) * kAdvancePerPoint * float(fontSize) * 0.01f;
}

std::string SeatNameTag::SeatPicture(int playerId) {
    if (playerId < 0 || playerId >= kSeatCount) return "";
    return "seat." + std::to_string(playerId);
}

void SeatNameTag::onCreate() {
    if (platform::Object* piece = object().parent()) {
        _character = piece->getComponent<CharacterBehaviour>();
    }
    if (object().childCount() > 0) _name = object().child(0).getComponent<platform::UiText>();
    if (platform::Object* badge = object().findChild("Seat Badge")) {
        _badge = badge->getComponent<platform::Sprite>();
    }
}

void SeatNameTag::onLateUpdate() {
    if (!_name) return;
    const std::string picture = SeatPicture(_character ? _character->playerId : -1);
    const bool withBadge = _badge && !picture.empty() && !_name->text.empty();
    platform::Object& name = _name->object();
    if (!withBadge) {
        if (_badge) _badge->color.a = 0;
        _name->align = platform::TextAlign::Center;
        name.localPosition.x = 0.0f;
        return;
    }
    const float badge = _badge->size.x;
    const float width = badge + gap + EstimateTextWidth(_name->plainText(), _name->fontSize);
    const float left = -0.5f * width;
    _badge->picture = picture;
    _badge->color.a = 255;
    _badge->object().localPosition.x = left + 0.5f * badge;
    _name->align = platform::TextAlign::Left;
    name.localPosition.x = left + badge + gap;
}

}  // namespace mt::scenes
