/*
 * Maps a phase to its log name through a table indexed by the enum's number.
 */
#include "core/GameplayPhase.h"

namespace mt {

const char* GameplayPhaseName(GameplayPhase phase) {
    // The order must follow the enum's values: RollDice_Move is 5, so its name is the sixth entry.
    // A phase added to the enum needs its name at the same place and a larger kGameplayPhaseCount;
    // with too few names the last entries would be null.
    static const char* const kNames[kGameplayPhaseCount] = {"CheckStates",
                                                            "UseCard",
                                                            "UseCard_SelectTarget",
                                                            "UseCard_Action",
                                                            "RollDice",
                                                            "RollDice_Move",
                                                            "CheckBattle",
                                                            "CheckBattle_Battle",
                                                            "CheckTeleport",
                                                            "CheckTeleport_Move",
                                                            "CheckCheckpoint",
                                                            "CheckKO",
                                                            "CheckRollDicePair",
                                                            "TakeCard",
                                                            "DiscardCard",
                                                            "NextPlayer",
                                                            "Win"};
    int i = static_cast<int>(phase);
    // A cast can produce a phase that has no enumerator, so both ends are tested before indexing.
    return i >= 0 && i < kGameplayPhaseCount ? kNames[i] : "?";
}

}  // namespace mt
