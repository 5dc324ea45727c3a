/*
 * Closes a match by ranking the pieces and publishing the outcome. Activation first fills
 * characterOrder, which then drives the animations, the result screen's values and the reasons
 * given by GetPlaceReason. In a normal win the current player takes first place outright; with
 * winnerByRanking set, tile and Marbles decide that place too. The result goes into values held by
 * ResultScreenBehaviour.
 */
#include "match/PhaseWinBehaviour.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "core/MatchLog.h"
#include "core/TextFill.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "progression/Achievement.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/ResultScreenBehaviour.h"

namespace mt {

namespace {

// A piece without an AudioSource is simply left alone.
void Silence(CharacterBehaviour& piece) {
    if (auto* source = piece.object().getComponent<platform::AudioSource>()) source->setMute(true);
}

}  // namespace

void PhaseWinBehaviour::onCreate() {
    _audioManager = &requireComponent<AudioManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _rollDice = &requireComponent<PhaseRollDiceBehaviour>();
    _nextPlayer = &requireComponent<PhaseNextPlayerBehaviour>();
}

void PhaseWinBehaviour::onActivate() {
    _audioManager->SetAudioSourceMute(true);
    // The ranking has to come first because the next two calls read characterOrder, and the win
    // statistics come last because they read the playerOrder that the hand-over stores.
    AssignCharacterOrder();
    HandleCharacterAnimation();
    HandleResultScreenVariable();
    const int turnCount = _nextPlayer ? _nextPlayer->GetTurnCount() : 1;
    Achievement::UpdateWinStats(ResultScreenBehaviour::playerOrder() == 0, turnCount);
}

void PhaseWinBehaviour::AssignCharacterOrder() {
    characterOrder.fill(nullptr);
    std::size_t placed = 0;
    // Stays null when the ranking decides, so no piece is placed ahead of the walk over the tiles.
    CharacterBehaviour* winner = nullptr;
    if (!winnerByRanking) {
        winner = &_characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
        MatchLog::Write("win seat " + std::to_string(winner->playerId));
        characterOrder[placed++] = winner;
    }
    for (int tile = _map->GetMapTileCount() - 1; tile >= 0 && placed < characterOrder.size();
         --tile) {
        auto here = _characterManager->GetListCharactersInTile(_map->GetMapTile(tile), winner);
        // Pieces are met from the Finish backwards, so sorting within one tile is enough to order
        // them all. Equal Marbles keep the order in which the tile's list gave them.
        std::stable_sort(here.begin(), here.end(),
                         [](const CharacterBehaviour* a, const CharacterBehaviour* b) {
                             return a->currentPoint > b->currentPoint;
                         });
        for (CharacterBehaviour* piece : here) {
            if (placed < characterOrder.size()) characterOrder[placed++] = piece;
        }
    }
    // A piece standing off the track is never met on a tile; it still takes a place, last.
    for (int seat = 0; seat < MAX_PLAYER && placed < characterOrder.size(); ++seat) {
        CharacterBehaviour* piece = &_characterManager->GetCharacter(seat);
        // Slots not yet filled are null and match no piece, so the search finds just those already
        // ranked and nobody is placed twice. Pieces added here follow seat order.
        if (std::find(characterOrder.begin(), characterOrder.end(), piece) ==
            characterOrder.end()) {
            characterOrder[placed++] = piece;
        }
    }
    if (winnerByRanking)
        MatchLog::Write("win seat " + std::to_string(characterOrder[0]->playerId) + " by ranking");
    // Reads four places without a null check, relying on the loop over the seats to have filled
    // what the tiles left open.
    MatchLog::Write("rank " + std::to_string(characterOrder[0]->playerId) + " " +
                    std::to_string(characterOrder[1]->playerId) + " " +
                    std::to_string(characterOrder[2]->playerId) + " " +
                    std::to_string(characterOrder[3]->playerId));
}

std::string PhaseWinBehaviour::GetPlaceReason(int place) const {
    if (place < 0 || place >= MAX_PLAYER) return "";
    const CharacterBehaviour* piece = characterOrder[std::size_t(place)];
    if (!piece) return "";
    if (place == 0 && !winnerByRanking) return beatBossStr;
    const int tiles = _map ? _map->GetMapTileCount() : 0;
    // Without a board the tile count is 0, so every position counts as off the track.
    if (piece->position < 0 || piece->position >= tiles) return offTrackStr;
    std::string reason = piece->position == tiles - 1
                             ? onFinishStr
                             : FillIn(onTileStr, {{"n", std::to_string(piece->position)}});
    // Marbles only decide between places on one tile; the boss's beater is not among them.
    const int first = winnerByRanking ? 0 : 1;
    // Looking at direct neighbours is enough, because the ranking puts pieces of one tile next to
    // each other. Places outside the ranked range count as not sharing.
    auto shares = [&](int other) {
        if (other < first || other >= MAX_PLAYER) return false;
        const CharacterBehaviour* o = characterOrder[std::size_t(other)];
        return o && o->position == piece->position;
    };
    const bool above = shares(place - 1);
    const bool below = shares(place + 1);
    if (!above && !below) return reason;
    const CharacterBehaviour* next = below ? characterOrder[std::size_t(place) + 1] : nullptr;
    const CharacterBehaviour* prev = above ? characterOrder[std::size_t(place - 1)] : nullptr;
    // The place below is preferred for the comparison, the one above serves the last piece on the
    // tile. For Marbles of 30, 20 and 10 the middle piece is compared with 10 and reads "more
    // Marbles", the last with 20 and reads "fewer Marbles".
    const CharacterBehaviour* other = next ? next : prev;
    if (other->currentPoint == piece->currentPoint) return reason + sameMarblesStr;
    return reason + (piece->currentPoint > other->currentPoint ? moreMarblesStr : fewerMarblesStr);
}

void PhaseWinBehaviour::HandleCharacterAnimation() {
    // The board may have no boss, in which case only the ranked pieces are handled.
    if (CharacterBehaviour* boss = _map->GetBossCharacter()) {
        boss->SetAnimation(AnimationType::Lose);
        Silence(*boss);
    }
    for (std::size_t i = 0; i < characterOrder.size(); ++i) {
        CharacterBehaviour* piece = characterOrder[i];
        if (!piece) continue;
        Silence(*piece);
        piece->SetAnimation(i == 0 ? AnimationType::Win : AnimationType::Lose);
    }
}

void PhaseWinBehaviour::HandleResultScreenVariable() {
    ResultScreenBehaviour::mapRewardCoin() = _map->GetMapRewardCoin();
    const int owner = setup().playerIdTurn;
    const bool ownerSeated = owner >= 0 && owner < MAX_PLAYER;
    // The counters are indexed by seat, so a device owner without a valid seat gets 0 instead of
    // an access outside the array.
    ResultScreenBehaviour::gamePerfectCount() =
        ownerSeated ? _rollDice->GetPlayersPerfectCount()[std::size_t(owner)] : 0;
    for (std::size_t i = 0; i < characterOrder.size(); ++i) {
        // The place stored is zero-based; 0 means first, which is what onActivate tests for a win.
        if (ownerSeated && characterOrder[i] && characterOrder[i]->playerId == owner) {
            ResultScreenBehaviour::playerOrder() = int(i);
        }
    }
    // The places as the result screen lists them: who, with which character, where, and with
    // how many Marbles.
    auto& standings = ResultScreenBehaviour::standings();
    for (std::size_t i = 0; i < characterOrder.size() && i < standings.size(); ++i) {
        const CharacterBehaviour* piece = characterOrder[i];
        ResultStanding& place = standings[i];
        // Cleared before the null check, so a place without a piece keeps nothing from an earlier
        // result.
        place = {};
        if (!piece) continue;
        place.taken = true;
        if (piece->playerId >= 0 && piece->playerId < MAX_PLAYER)
            place.playerName = setup().playerName[std::size_t(piece->playerId)];
        place.characterName = piece->GetCharacterName();
        place.characterType = piece->GetCharacterType();
        place.tile = piece->position;
        place.finishTile = _map->GetMapTileCount() - 1;
        place.marbles = piece->currentPoint;
    }
}

}  // namespace mt
