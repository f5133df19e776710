#pragma once
// Asking for a screenshot from game code: the desktop backend saves the next
// frame it draws as a PNG at each path asked for. Without a display there is
// nothing to save; the request is logged and dropped.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace engine {

class ScreenCapture {
public:
    static void CaptureScreenshot(std::string path) {
        if (!Platform::HasDisplay()) {
            Log::Info("Screenshot not taken without a display: " + path);
            return;
        }
        Pending().push_back(std::move(path));
    }
    // The backend takes what was asked for since the last frame.
    static std::vector<std::string> TakeRequests() { return std::exchange(Pending(), {}); }
    static void Reset() { Pending().clear(); }

private:
    static std::vector<std::string>& Pending() {
        static std::vector<std::string> pending;
        return pending;
    }
};

}  // namespace engine
