#include "app/Simulator.h"

#include <iostream>

namespace mt::app {

int RunSimulation(const content::GameContent& content, int mapIndex, int matches,
                  unsigned long long seed) {
    (void)content;
    (void)mapIndex;
    (void)matches;
    (void)seed;
    std::cerr << "marbletrail: --simulate needs the battles (not built yet)\n";
    return 1;
}

}  // namespace mt::app
