/*
 * Answers, from the scene as it stands now, which seat may act and which side of a duel a seat or
 * a pressed button belongs to, and boils the match down to one number for comparing devices. Each
 * call looks its behaviours up afresh and nothing is kept between calls. SeatMayAct leans on
 * DuelSide during a battle, because there the turn does not decide who chooses.
 */
#include "app/OnlineSeats.h"

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "core/MatchSetup.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiSystem.h"

namespace mt::app {

namespace {
// Takes each value as eight bytes, lowest first, whatever the machine's byte order. The result
// depends on the order of the add calls, and the multiplication wraps at 64 bits.
class Fnv {
public:
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xff;
            h_ *= 1099511628211ULL;
        }
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ULL;
};
}  // namespace

int DuelSide(platform::Scene& scene, int seat) {
    auto* duel = scene.findComponent<PhaseCheckBattleBattleBehaviour>();
    // A duel object that is there but inactive counts as no duel.
    if (!duel || !duel->object().activeInHierarchy()) return 0;
    if (duel->_challenger && duel->_challenger->playerId == seat) return 1;
    // In a boss battle the challenged side belongs to no seat, so only the challenger can get an
    // answer other than 0.
    if (duel->_challenged && !duel->GetIsBossBattle() && duel->_challenged->playerId == seat)
        return 2;
    return 0;
}

int PressSide(platform::Engine& engine, platform::Scene& scene, float x, float y) {
    const platform::UiButton* button = engine.ui().buttonAt(scene, {x, y});
    if (!button) return 0;
    // The duel's own buttons of each side are named for the side ("Player 1 Choice 2").
    const std::string& name = button->object().name();
    // The space after the digit is part of the match, so a name starting "Player 12" is neither
    // side.
    if (name.starts_with("Player 1 ")) return 1;
    if (name.starts_with("Player 2 ")) return 2;
    return 0;
}

bool SeatMayAct(platform::Scene& scene, int seat) {
    auto* manager = scene.findComponent<GameplayManagerBehaviour>();
    auto* seats = scene.findComponent<CharacterManagerBehaviour>();
    if (!manager || !seats || seat < 0) return false;
    switch (manager->GetCurrentPhase()) {
        case GameplayPhase::UseCard:
        case GameplayPhase::UseCard_SelectTarget:
        case GameplayPhase::RollDice:
        case GameplayPhase::DiscardCard:
            return seats->GetCurrentPlayer() == seat;
        // Both fighters may act here, whoever's turn it is.
        case GameplayPhase::CheckBattle_Battle:
            return DuelSide(scene, seat) != 0;
        default:
            return false;
    }
}

// Adds in a fixed order that all devices must share. With no scene the number covers the random
// draws alone.
std::uint64_t MatchStateHash(platform::Engine& engine) {
    Fnv h;
    h.add(engine.random().draws());
    platform::Scene* scene = engine.scene();
    if (!scene) return h.value();
    if (auto* manager = scene->findComponent<GameplayManagerBehaviour>())
        h.add(std::uint64_t(manager->GetCurrentPhase()));
    auto* seats = scene->findComponent<CharacterManagerBehaviour>();
    if (!seats) return h.value();
    h.add(std::uint64_t(seats->GetCurrentPlayer()));
    // Who plays each seat: a seat handed to the computer is handed over on every device.
    for (bool bot : setup().playerIsBot) h.add(bot ? 1 : 0);
    for (const CharacterBehaviour* piece : seats->_characters) {
        // An empty entry adds nothing to the number.
        if (!piece) continue;
        h.add(std::uint64_t(piece->position));
        h.add(std::uint64_t(piece->currentHP));
        h.add(std::uint64_t(piece->currentPoint));
        const platform::Object* cards = piece->GetCards();
        // No card object and an empty one both count as 0 cards.
        h.add(cards ? cards->childCount() : 0);
    }
    return h.value();
}

}  // namespace mt::app
