// The player's two files on any bytes (the first byte splits the input
// between "Version.dat" and "Main.dat"): the load keeps every setting in its
// range, and what it loaded survives a save and a second load.

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "game/core/Data.h"
#include "game/core/Player.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Player;

namespace {

// The tuple holds copies, so a snapshot outlives the Reset that follows it. The two volumes are
// left out because they are floats compared with a tolerance, while everything here must match
// exactly.
auto State() {
    return std::make_tuple(Player::mCash, Player::mCoins, Player::mLevel, Player::mPoints, Player::mPointsLevelUp,
                           Player::mPointsLevelUpStep, Player::mTime, Player::mVersion, Player::mQuality,
                           Player::mTutorial, Player::mTutorialToolbox, Player::mTutorialVulcanization,
                           Player::mTutorialRepair, Player::mTutorialComputer, Player::mTutorialAirConditioning,
                           Player::mTutorialFanBelt, Player::mInfoLevel, Player::mInfoTask, Player::mRank,
                           Player::mFacebook, Player::mNewTasks, Player::mNewOrders, Player::mNewAuctions);
}

// A NaN volume fails too, since both comparisons are false for it.
void CheckRanges() {
    for (float v : {Player::mMusic, Player::mSound})
        bhfuzz::Check(v >= 0.0f && v <= 1.0f, "a volume outside 0..1: " + std::to_string(v));
    bhfuzz::Check(Player::mQuality >= 0 && Player::mQuality <= 2, "quality " + std::to_string(Player::mQuality));
    bhfuzz::Check(Player::mPointsLevelUpStep >= 1, "a level-up step below 1");
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a)); }

// Reset stands between the save and the load so that values still in memory cannot pass for values
// read from the file.
void Reload() {
    Player::Save();
    Player::Reset();
    Player::Load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::Prepare();
    const std::string_view bytes = bhfuzz::Bytes(data, size);
    // Byte 0 gives 1 and byte 255 gives size, so both substr calls stay in range. With size 101
    // and byte 51, the split is 1 + 5100 / 255 = 21: 20 bytes for the first file and 80 for the
    // second.
    const std::size_t split = size == 0 ? 0 : 1 + (static_cast<std::size_t>(data[0]) * (size - 1)) / 255;
    game::Data::Reset();
    Player::Reset();
    bhfuzz::WriteFile("Version.dat", bytes.substr(size == 0 ? 0 : 1, split - (size == 0 ? 0 : 1)));
    bhfuzz::WriteFile("Main.dat", bytes.substr(split));
    Player::Load();
    CheckRanges();
    const auto loaded = State();
    const float music = Player::mMusic, sound = Player::mSound;

    Reload();
    CheckRanges();
    bhfuzz::Check(State() == loaded, "the player reads back otherwise after a save");
    bhfuzz::Check(Near(Player::mMusic, music) && Near(Player::mSound, sound), "a volume drifts through a save");
    // The first save may round a volume slightly. From then on the value comes from saved text, so
    // another round must return it exactly; a small drift per save would add up.
    const float music2 = Player::mMusic, sound2 = Player::mSound;
    Reload();
    bhfuzz::Check(Player::mMusic == music2 && Player::mSound == sound2, "a saved volume does not read back exactly");
    return 0;
}
