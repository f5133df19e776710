/*
 * Answers a sign-in with an "onRank" message to the bridge's object; the empty return means no
 * error to log.
 */
#include "game/platform/DesktopActivity.h"

#include "game/platform/NativeBridge.h"

namespace game {

std::string DesktopActivity::Post(const engine::NativeCall& call) {
    if (call.method == "GooglePlayConnect")
        engine::NativeCalls::Answer(std::string(NativeBridge::kObjectName), "onRank", "Unavailable");
    return {};
}

}  // namespace game
