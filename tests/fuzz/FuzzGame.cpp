/*
 * Builds the game state on the first call only, after the shared setup.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/GameStart.h"

namespace bhfuzz {

void PrepareGame() {
    Prepare();
    static const bool started = [] {
        bh::testing::StartState();
        return true;
    }();
    (void)started;
}

}  // namespace bhfuzz
