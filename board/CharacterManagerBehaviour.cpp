/*
 * Fills the four seats from character templates, then answers the board's questions about who
 * stands where, who is knocked out and who is nearest. InstantiateInitialCharacter must run before
 * GetCharacter or SetCharacterToPosition, since an empty seat makes both throw; the list queries
 * simply pass over empty seats. Those queries compare each piece's `position`, a track index, and
 * ignore where the piece is drawn in the world.
 */
#include "board/CharacterManagerBehaviour.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "board/MapTileBehaviour.h"
#include "core/MatchSetup.h"
#include "platform/Object.h"

namespace mt {

void CharacterManagerBehaviour::InstantiateInitialCharacter(
    const std::array<platform::Template, MAX_PLAYER>& characters,
    const std::array<int, MAX_PLAYER>& levels) {
    for (int i = 0; i < MAX_PLAYER; ++i) {
        const platform::Template& make = characters[std::size_t(i)];
        if (!make)
            throw std::logic_error("seat " + std::to_string(i) + " has no character template");
        std::unique_ptr<platform::Object> tree = make();
        // The template's own placement is a world placement; keep it under the manager.
        const platform::Vec3 world = tree->localPosition;
        const platform::Vec3 base = object().position();
        // Takes the manager's own place out of the template's, so the piece lands where the
        // template says: a template at x 5 under a manager at x 2 gets local x 3.
        tree->localPosition = {world.x - base.x, world.y - base.y, world.z - base.z};
        platform::Object& copy = scene().instantiate(std::move(tree), &object());
        auto* piece = copy.getComponent<CharacterBehaviour>();
        if (!piece)
            throw std::logic_error("seat " + std::to_string(i) + "'s template is no character");
        // Seats are registered one by one, so if a later seat throws, the earlier ones keep their
        // pieces.
        _characters[std::size_t(i)] = piece;
        piece->playerId = i;
        piece->ChangeCharacterLevel(levels[std::size_t(i)]);
        piece->SetPlayerNameText(setup().playerName[std::size_t(i)]);
    }
}

void CharacterManagerBehaviour::SetCharacterToPosition(const MapTileBehaviour& mapTile) {
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object& piece = GetCharacter(i).object();
        const platform::Vec3 slot = mapTile.GetCharacterSlot(i).position();
        // Only x and y come from the slot; the piece keeps its own depth.
        piece.setPosition({slot.x, slot.y, piece.position().z});
    }
}

std::vector<CharacterBehaviour*> CharacterManagerBehaviour::GetListCharactersInTile(
    const MapTileBehaviour& mapTile, const CharacterBehaviour* exceptionCharacter) const {
    std::vector<CharacterBehaviour*> out;
    for (CharacterBehaviour* piece : _characters) {
        if (piece && piece != exceptionCharacter && piece->position == mapTile.tileId)
            out.push_back(piece);
    }
    return out;
}

std::vector<CharacterBehaviour*> CharacterManagerBehaviour::GetListKOCharacters() const {
    std::vector<CharacterBehaviour*> out;
    for (CharacterBehaviour* piece : _characters) {
        if (piece && piece->currentHP <= 0) out.push_back(piece);
    }
    return out;
}

// Two passes: the first finds the nearest tile, the second collects everyone on it. From tile 10
// with seat 1 on 7 and seat 2 on 13, both are 3 away; the comparison is strict, so tile 7 stays
// and seat 2 is left out. If there is no other piece, the result is empty.
std::vector<CharacterBehaviour*> CharacterManagerBehaviour::GetClosestCharacters(
    const CharacterBehaviour& fromCharacter) const {
    // Wide arithmetic: the "nothing found yet" mark is the largest int.
    const long long from = fromCharacter.position;
    long long best = INT_MAX;
    for (int i = 0; i < MAX_PLAYER; ++i) {
        const CharacterBehaviour* piece = _characters[std::size_t(i)];
        // The asking piece is left out by its seat number, so one with playerId -1 excludes
        // nobody.
        if (!piece || i == fromCharacter.playerId) continue;
        if (std::llabs(from - piece->position) < std::llabs(from - best)) best = piece->position;
    }
    std::vector<CharacterBehaviour*> out;
    for (int i = 0; i < MAX_PLAYER; ++i) {
        CharacterBehaviour* piece = _characters[std::size_t(i)];
        if (piece && i != fromCharacter.playerId && piece->position == best) out.push_back(piece);
    }
    return out;
}

void CharacterManagerBehaviour::NextPlayerIdTurn() {
    // The turn moves on by exactly one seat; stamina and states are not looked at here.
    currentPlayer = (currentPlayer + 1) % MAX_PLAYER;
}

CharacterBehaviour& CharacterManagerBehaviour::GetCharacter(int playerId) const {
    if (playerId < 0 || playerId >= MAX_PLAYER) {
        throw std::out_of_range("seat " + std::to_string(playerId) + " is not 0-3");
    }
    CharacterBehaviour* piece = _characters[std::size_t(playerId)];
    if (!piece) throw std::logic_error("seat " + std::to_string(playerId) + " has no piece yet");
    return *piece;
}

}  // namespace mt
