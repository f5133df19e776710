#pragma once
// The maker's cross-promotion banner: at its first frame it downloads a
// picture and a short config text from the maker's server (both addresses
// are settings) and then offers to show, close and follow the banner. One
// banner lives for the whole process.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "game/core/ASingleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class VexlundAds : public ASingleton<VexlundAds> {
    BH_COMPONENT(VexlundAds)

public:
    // What a download may be: the config is a line of text, the picture a banner.
    struct DownloadLimits {
        std::size_t configBytes = 4 * 1024;
        std::size_t pictureBytes = 2 * 1024 * 1024;
        int maxPixels = 2048;  // each side
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 15000;
    };
    // Tests shorten the timeouts here.
    static DownloadLimits& Limits();

    bool USE_VEXLUND = false;
    bool IsReady = false;
    std::string AdOrder = "EUC";
    std::string linkIOS;
    std::string linkANDROID;
    bool downloadAd = false;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::GameObject> ObjAd;

    void Start() override;

    void LoadContent();
    bool CanShow() const;
    void ShowAd();
    void CloseAd();
    void Click();

    // Applies a downloaded config text (the fields as the server sends them).
    void ApplyConfig(std::string_view text);
    // The trimmed address when Click may open it, else empty.
    static std::string OpenableLink(std::string_view link);

private:
    engine::Coroutine DownloadPicture();
    engine::Coroutine DownloadConfig();

    // A copy of the banner starts its own downloads, so it takes none along.
    struct Download {
        std::unique_ptr<engine::net::WebRequest> request;
        Download() = default;
        Download(const Download&) {}
        Download& operator=(const Download&) { return *this; }
        engine::net::WebRequest* operator->() const { return request.get(); }
    };
    Download mPictureRequest;
    Download mConfigRequest;
};

}  // namespace game
