#pragma once
// The host of the desktop build. There is no games service on the desktop,
// so a sign-in is answered "Unavailable" (as the phone's activity answers
// when the service is missing), delivered with the next frame; every other
// call does nothing.

#include "engine/scene/NativeCalls.h"

namespace game {

class DesktopActivity final : public engine::NativeHost {
public:
    std::string Post(const engine::NativeCall& call) override;
};

}  // namespace game
