#pragma once
// A character's level record lives in core, where the match set-up keeps each seat's levels.

#include "core/CharacterLevel.h"
