#pragma once

#include "core/Enums.h"

class Image;
class ProgressBar;
class Text;
struct EnergyData;

// One kind of energy drink, as the player has it.
struct Drink {
    ATTRIBUTE_TYPE _attribute = ATTRIBUTE_TYPE::NORMAL;
    UPGRADE_TYPE _upgrade = UPGRADE_TYPE::POWER;
    int _star = 1;

    const EnergyData& Data() const;
    int Level() const;
    int Count() const;
    bool HasEnoughForLevel() const;
    // Whether the tutorial is waiting for this drink's level-up.
    bool IsTutorialTask() const;

    // Fills what both the overview's cell and the detail show of it.
    void Show(Image& icon, Image& stars, Text& level, Text& count, ProgressBar& progress) const;

    bool operator==(const Drink&) const = default;
};
