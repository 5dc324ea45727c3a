/*
 * Turns enumeration values into fixed text by using the integer value as a table index. Each table
 * must keep the order of its enumeration in the header, and its bound must grow with it.
 */
#include "core/Types.h"

namespace mt {

const char* TileTypeName(TileType t) {
    static const char* const kNames[] = {"Normal",  "Checkpoint", "Ladder", "Snake",
                                         "Regroup", "Trap",       "Finish"};
    // A value outside the table, such as 7 from a bad cast, gives "?" instead of reading past the
    // end.
    int i = static_cast<int>(t);
    return i >= 0 && i < 7 ? kNames[i] : "?";
}

const char* AnimationTypeName(AnimationType a) {
    static const char* const kNames[] = {"Idle",     "Run",           "Ladder",    "Snake",
                                         "Win",      "Lose",          "TakePoint", "TakeCard",
                                         "Overluck", "UseCard",       "Skipped",   "Heal",
                                         "Stolen",   "MultiplySpeed", "Hit",       "CardLoss"};
    int i = static_cast<int>(a);
    return i >= 0 && i < 16 ? kNames[i] : "?";
}

const char* RollDiceOutputTypeName(RollDiceOutputType r) {
    static const char* const kNames[] = {"Random", "Unlucky", "Perfect", "None"};
    // None is a real entry here (3), so it prints as "None" and not as "?".
    int i = static_cast<int>(r);
    return i >= 0 && i < 4 ? kNames[i] : "?";
}

}  // namespace mt
