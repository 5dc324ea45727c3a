#include "progression/ResultScreenBehaviour.h"

namespace mt {

int ResultScreenBehaviour::playerOrder = 0;
int ResultScreenBehaviour::gamePerfectCount = 0;
int ResultScreenBehaviour::mapRewardCoin = 10000;

}  // namespace mt
