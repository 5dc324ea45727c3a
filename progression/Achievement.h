#pragma once
// What the match tells the game-services platform: ten outright unlocks and two incremental
// achievements driven by the profile's match counter.

#include "platform/GameServices.h"

namespace mt {

// Class-wide reporting hooks the match calls at fixed moments; nothing here waits for answers.
class Achievement {
public:
    // Binds the platform every report goes to; it must outlive its use here.
    static void SetServices(platform::GameServices& services);
    // Unbinds the platform: reports are then lost, as they are when signed out.
    static void UnbindServices();
    // The bound platform, or null.
    static platform::GameServices* GetServices();

    // Match start: the campaign unlock, or one more free-play match counted and reported.
    static void UpdateGameStats();
    // A finished roll: a pair rolled by the campaign's human unlocks its achievement.
    static void UpdateRollDiceStats(int playerId, bool isPaired);
    // Match end: win or loss in the campaign, and fast or long in any match.
    static void UpdateWinStats(bool isWin, int turnCount);
    // A card played by a seat: a human's special move of certain card types unlocks one each.
    static void UpdateCardUsed(int playerId, int cardType, bool isUseSpecial);
    // The same, read from the user's piece and the card record.
    template <class Character, class Card>
    requires requires(const Character& c, const Card& k) {
        c.playerId;
        k.cardType;
    }
    static void UpdateCardUsed(const Character& character, const Card& card, bool isUseSpecial) {
        UpdateCardUsed(character.playerId, card.cardType, isUseSpecial);
    }

private:
    // Brings an incremental achievement's progress up to `value`; it never runs backwards.
    static void ReportProgress(const char* id, int value);
};

}  // namespace mt
