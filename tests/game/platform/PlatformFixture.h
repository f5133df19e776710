#pragma once
// Platform tests start from a clean process state: the bridge's statics, no
// host, no advertising SDK, no banner, the desktop's orientation defaults and
// no settings. ScriptedActivity is a host that records every call, can
// refuse them, and answers from a thread of its own like a phone's activity.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Orientation.h"
#include "engine/core/Settings.h"
#include "engine/scene/NativeCalls.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/Adverts.h"
#include "game/platform/NativeBridge.h"
#include "game/platform/VexlundAds.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {

// The bridge's statics, the banner and the settings are among what
// bh::testing::ResetGame resets.
using PlatformTest = CoreTest;

class ScriptedActivity final : public engine::NativeHost {
public:
    struct Sent {
        std::string method;
        std::vector<std::string> args;
        bool operator==(const Sent&) const = default;
    };

    std::string Post(const engine::NativeCall& call) override {
        std::lock_guard lock(mLock);
        mPosts.push_back({call.method, call.args});
        return mRefusal;
    }
    void Refuse(std::string reason) {
        std::lock_guard lock(mLock);
        mRefusal = std::move(reason);
    }
    std::vector<Sent> Posts() const {
        std::lock_guard lock(mLock);
        return mPosts;
    }
    void Clear() {
        std::lock_guard lock(mLock);
        mPosts.clear();
    }
    // Answers the bridge from another thread, as the activity's UI thread does.
    void Answer(std::string method, std::string text) {
        std::thread t([m = std::move(method), x = std::move(text)] {
            engine::NativeCalls::Answer(std::string(NativeBridge::kObjectName), m, x);
        });
        t.join();
    }

private:
    mutable std::mutex mLock;
    std::vector<Sent> mPosts;
    std::string mRefusal;
};

}  // namespace game::test
