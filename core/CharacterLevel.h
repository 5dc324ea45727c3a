#pragma once
// One of a character's four levels: what it costs, what gates it and what it gives.

#include <string>

namespace mt {

// A plain record; the upgrade screens compare and buy with it, the piece takes stamina from it.
class CharacterLevel {
public:
    std::string levelItemName;
    int mapIdRequirement = 0;
    int coinRequirement = 0;
    int maxHP = 1;
    std::string specialDesc;

    // The item the level stands for, as the upgrade screens name it.
    const std::string& GetLevelItemName() const { return levelItemName; }
    // The campaign map index that gates buying this level.
    int GetMapIdRequirement() const { return mapIdRequirement; }
    // The price of this level in coins.
    int GetCoinRequirement() const { return coinRequirement; }
    // Stamina limit at this level.
    int GetMaxHP() const { return maxHP; }
    // The special move's text at this level.
    const std::string& GetSpecialDesc() const { return specialDesc; }
};

}  // namespace mt
