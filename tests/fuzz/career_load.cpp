// "Career.dat" on any bytes: the selections stay in their ranges, every free
// row stays owned, and what was loaded survives a save and a second load.

#include <cstdint>
#include <vector>

#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Career;

namespace {

// Flattens the career into one list of numbers in a fixed order, with bought flags as 0 or 1, so a
// single == covers every selection, purchase and the bonus.
std::vector<int> State() {
    std::vector<int> s{
        Career::mWorkshopSet,      Career::mToolboxSet,    Career::mVulcanizationSet, Career::mDoorSetW1,
        Career::mFloorSetW1,       Career::mWallSetW1,     Career::mCeilingSetW1,     Career::mCabinetsSetW1,
        Career::mVentilationSetW1, Career::mDoorSetW2,     Career::mFloorSetW2,       Career::mWallSetW2,
        Career::mCeilingSetW2,     Career::mCabinetsSetW2, Career::mVentilationSetW2, game::Player::mWorkshopBonus};
    for (auto& l : Career::mLicences) s.push_back(l->mBought);
    for (auto& t : Career::mTools) s.push_back(t->mBought);
    for (auto& b : Career::mBuildings) {
        s.push_back(b->mBought);
        for (auto* list : {&b->mDoor, &b->mFloor, &b->mWalls, &b->mCeiling, &b->mCabinets, &b->mVentilation})
            for (auto& e : *list) s.push_back(e->mBought);
    }
    return s;
}

// Rules that must hold after any load, whether the file was damaged or has just been saved.
void CheckInvariants() {
    bhfuzz::Check(Career::mWorkshopSet >= 1 && Career::mWorkshopSet <= 2, "workshop choice out of range");
    for (int v : {Career::mToolboxSet, Career::mVulcanizationSet, Career::mDoorSetW1, Career::mFloorSetW1,
                  Career::mWallSetW1, Career::mCeilingSetW1, Career::mCabinetsSetW1, Career::mVentilationSetW1,
                  Career::mDoorSetW2, Career::mFloorSetW2, Career::mWallSetW2, Career::mCeilingSetW2,
                  Career::mCabinetsSetW2, Career::mVentilationSetW2})
        bhfuzz::Check(v >= 1 && v <= 3, "a grade or tier choice out of range: " + std::to_string(v));
    // Level 1 marks what is free. The condition reads as "if level 1, then bought": a level 2 row
    // may be either, a level 1 row that is not bought fails.
    for (auto& l : Career::mLicences) bhfuzz::Check(l->mData->mLevel != 1 || l->mBought, "a free licence lost");
    for (auto& t : Career::mTools) bhfuzz::Check(t->mData->mLevel != 1 || t->mBought, "a free tool tier lost");
    for (auto& b : Career::mBuildings) {
        bhfuzz::Check(b->mData->mLevel != 1 || b->mBought, "the free building lost");
        for (auto* list : {&b->mDoor, &b->mFloor, &b->mWalls, &b->mCeiling, &b->mCabinets, &b->mVentilation})
            for (auto& e : *list) bhfuzz::Check(e->mData->mLevel != 1 || e->mBought, "a free piece lost");
    }
    // The bonus is kept apart from the selections it is computed from, so a load has to bring it
    // up to date as well.
    bhfuzz::Check(game::Player::mWorkshopBonus == Career::GetWorkshopBonus(), "the bonus does not follow the file");
}

void Fresh() {
    Career::Reset();
    Career::Init();
    // Cleared by hand because it belongs to Player; a value left from an earlier load could
    // otherwise hide one that was not set.
    game::Player::mWorkshopBonus = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::PrepareGame();
    game::Data::Reset();
    Fresh();
    bhfuzz::WriteFile("Career.dat", bhfuzz::Bytes(data, size));
    Career::Load();
    CheckInvariants();
    // The reference is what the first load made of the bytes, not the bytes themselves.
    const std::vector<int> loaded = State();

    Career::Save();
    // Wipes the career between saving and loading, so the second state can only match if the file
    // carried it.
    Fresh();
    Career::Load();
    CheckInvariants();
    bhfuzz::Check(State() == loaded, "the career reads back otherwise after a save");
    return 0;
}
