#include "board/StateSkipBehaviour.h"
