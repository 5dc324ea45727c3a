#include "scenes/SeatNameTag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::scenes {

namespace {

// Average advance of the bold face per point of size, in hundredths of a world unit.
constexpr float kAdvancePerPoint = 0.58f;
constexpr int kSeatCount = 4;
// Tags closer than this in height share a row over the pieces' heads.
constexpr float kRowReach = 0.45f;

// A seat's piece with its tag, where it stands.
struct Peer {
    const SeatNameTag* tag;
    int seat;
    platform::Vec3 feet;
    float width;
};

bool Overlap(const Peer& a, const Peer& b) {
    return std::fabs(a.feet.x - b.feet.x) < 0.5f * (a.width + b.width) &&
           std::fabs(a.feet.y - b.feet.y) < kRowReach;
}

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

float SeatNameTag::FullWidth() const {
    if (!_name) return 0.0f;
    const float badge = _badge ? _badge->size.x + gap : 0.0f;
    if (_name->fontSize != _measuredSize || _name->text != _measuredText) {
        _measuredText = _name->text;
        _measuredSize = _name->fontSize;
        _measuredWidth = EstimateTextWidth(_name->plainText(), _name->fontSize);
    }
    return badge + _measuredWidth;
}

void SeatNameTag::onCreate() {
    if (platform::Object* piece = object().parent()) {
        _character = piece->getComponent<CharacterBehaviour>();
    }
    if (object().childCount() > 0) _name = object().child(0).getComponent<platform::UiText>();
    if (_name) _nameAlpha = _name->color.a;
    if (platform::Object* badge = object().findChild("Seat Badge")) {
        _badge = badge->getComponent<platform::Sprite>();
    }
    // Looked up once: the seats' pieces are made by the manager, which is there before them.
    _manager = scene().findComponent<CharacterManagerBehaviour>();
}

void SeatNameTag::onLateUpdate() {
    if (!_name) return;
    const int seat = _character ? _character->playerId : -1;
    const std::string picture = SeatPicture(seat);
    if (!_badge || picture.empty() || _name->text.empty()) {
        if (_badge) _badge->color.a = 0;
        _name->color.a = _nameAlpha;
        _name->align = platform::TextAlign::Center;
        _name->object().localPosition.x = 0.0f;
        _compact = false;
        return;
    }
    // The seats on the board, this one included.
    std::vector<Peer> peers;
    std::size_t self = 0;
    if (_manager) {
        for (CharacterBehaviour* piece : _manager->_characters) {
            if (!piece || !piece->_playerCanvas || !piece->object().activeInHierarchy()) continue;
            const auto* tag = piece->_playerCanvas->getComponent<SeatNameTag>();
            if (!tag || tag == this) continue;
            peers.push_back({tag, piece->playerId, piece->object().position(), tag->FullWidth()});
        }
    }
    self = peers.size();
    peers.push_back({this, seat, _character->object().position(), FullWidth()});
    // Everyone whose tag would run into this one, and into theirs, in turn.
    std::vector<bool> inGroup(peers.size(), false);
    inGroup[self] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            if (inGroup[i]) continue;
            for (std::size_t j = 0; j < peers.size() && !inGroup[i]; ++j) {
                if (inGroup[j] && Overlap(peers[i], peers[j])) inGroup[i] = grew = true;
            }
        }
    }
    std::vector<Peer> group;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (inGroup[i]) group.push_back(peers[i]);
    }
    if (group.size() == 1) {
        LayOutFull(picture);
        return;
    }
    std::sort(group.begin(), group.end(), [](const Peer& a, const Peer& b) {
        return a.feet.x != b.feet.x ? a.feet.x < b.feet.x : a.seat < b.seat;
    });
    // Each badge over its own piece where there is room, pushed apart where there is not.
    const float spacing = _badge->size.x + gap;
    std::vector<float> x;
    float top = group.front().feet.y;
    for (const Peer& p : group) {
        x.push_back(p.feet.x);
        top = std::max(top, p.feet.y);
    }
    for (int pass = 0; pass < 12; ++pass) {
        for (std::size_t i = 1; i < x.size(); ++i) {
            const float short_ = spacing - (x[i] - x[i - 1]);
            if (short_ > 0.0f) {
                x[i - 1] -= 0.5f * short_;
                x[i] += 0.5f * short_;
            }
        }
    }
    const platform::Vec3 own = _character->object().position();
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i].tag == this) LayOutCompact(picture, x[i] - own.x, top - own.y);
    }
}

void SeatNameTag::LayOutFull(const std::string& picture) {
    const float badge = _badge->size.x;
    const float left = -0.5f * FullWidth();
    _badge->picture = picture;
    _badge->color.a = 255;
    _badge->object().localPosition = {left + 0.5f * badge, 0.0f, 0.0f};
    _name->color.a = _nameAlpha;
    _name->align = platform::TextAlign::Left;
    _name->object().localPosition.x = left + badge + gap;
    _compact = false;
}

void SeatNameTag::LayOutCompact(const std::string& picture, float x, float y) {
    _badge->picture = picture;
    _badge->color.a = 255;
    _badge->object().localPosition = {x, y, 0.0f};
    _name->color.a = 0;
    _compact = true;
}

}  // namespace mt::scenes
