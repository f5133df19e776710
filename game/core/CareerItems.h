#pragma once
// What the player owns of each equipment row: a licence, an equipment tier,
// a building with its upgrade pieces. Each holds its catalogue row and a
// bought flag; rows of required level 1 are owned from the start. Tiers,
// buildings and pieces stand in the workshop scene, so they live with it
// (game/workshop/Building.h); licences stay here.

#include <memory>
#include <vector>

#include "game/catalogues/Equipment.h"
#include "game/workshop/Building.h"

namespace game {

class Licence {
public:
    explicit Licence(const LicenceData* data) : mData(data), mBought(data->mLevel == 1) {}
    void SetBought() { mBought = true; }

    const LicenceData* mData;
    bool mBought;
};

}  // namespace game
