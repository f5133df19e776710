/*
 * Fetches the banner in two independent coroutines that may finish in either order. The picture
 * download sets the sprite and downloadAd, the config download sets IsReady and the links, and
 * CanShow combines the results with the USE_VEXLUND switch. Click passes the downloaded link
 * through OpenableLink before anything is opened.
 */
#include "game/platform/VexlundAds.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/image/ImageDecode.h"
#include "engine/ui/Graphic.h"
#include "game/platform/PlatformSettings.h"

namespace game {

namespace {

// Empty fields are kept: "1,EUC,,x" gives four, the third empty. Even empty text gives one field,
// so callers may read the first unchecked. The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Characters such as '&' and '/' are refused, so an id can't add further parameters to the store
// address.
bool IsPackageId(std::string_view id) {
    if (id.empty()) return false;
    for (const char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'))
            return false;
    return true;
}

// The scheme must be in lower case with at least one character after it. Blanks and control
// characters are refused anywhere, while bytes from 0x80 up pass.
bool IsHttpsAddress(std::string_view link) {
    constexpr std::string_view kHttps = "https://";
    if (link.size() <= kHttps.size() || link.substr(0, kHttps.size()) != kHttps) return false;
    for (const char c : link) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

}  // namespace

VexlundAds::DownloadLimits& VexlundAds::Limits() {
    static DownloadLimits limits;
    return limits;
}

void VexlundAds::Start() {
    // Hidden first, as the banner has no downloaded content yet.
    if (ObjAd) ObjAd->SetActive(false);
    LoadContent();
}

void VexlundAds::LoadContent() {
    StartCoroutine(DownloadPicture(), "DownloadPicture");
    StartCoroutine(DownloadConfig(), "DownloadConfig");
}

engine::Coroutine VexlundAds::DownloadPicture() {
    const std::string url = engine::Settings::Get(settings::kPromoPictureUrl);
    // With no address downloadAd stays false, and so CanShow does too.
    if (url.empty()) co_return;
    const DownloadLimits& limits = Limits();
    // Held in a member because the wait below spans frames and its condition reads the request
    // through this object.
    mPictureRequest.request =
        engine::net::WebRequest::Get(url, {limits.pictureBytes, limits.connectTimeoutMs, limits.totalTimeoutMs, 3});
    co_await engine::WaitUntil{[this] { return mPictureRequest->IsDone(); }};
    if (!mPictureRequest->Succeeded()) co_return;
    std::string error;
    auto sprite =
        engine::DecodeSprite(mPictureRequest->Bytes(), "VexlundAd", {limits.maxPixels, limits.maxPixels}, &error);
    // Released only after the decoder has read its bytes; a failed decode frees it as well.
    mPictureRequest.request.reset();
    if (!sprite) {
        engine::Log::Info("VexlundAds: the banner picture is not used: " + error);
        co_return;
    }
    // Only a picture that decoded counts as downloaded.
    downloadAd = true;
    if (Image) Image->sprite = std::move(sprite);
}

engine::Coroutine VexlundAds::DownloadConfig() {
    const std::string url = engine::Settings::Get(settings::kPromoConfigUrl);
    if (url.empty()) co_return;
    const DownloadLimits& limits = Limits();
    mConfigRequest.request =
        engine::net::WebRequest::Get(url, {limits.configBytes, limits.connectTimeoutMs, limits.totalTimeoutMs, 3});
    co_await engine::WaitUntil{[this] { return mConfigRequest->IsDone(); }};
    // A failed download leaves the flag and the links as they were.
    if (mConfigRequest->Succeeded()) ApplyConfig(mConfigRequest->Text());
    mConfigRequest.request.reset();
}

// "1,EUC,,x" sets IsReady, AdOrder "EUC", an empty linkIOS and linkANDROID "x". Fields beyond the
// fourth are ignored, and a first field other than "1" or "0" leaves IsReady alone.
void VexlundAds::ApplyConfig(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text);
    if (fields[0] == "1")
        IsReady = true;
    else if (fields[0] == "0")
        IsReady = false;
    std::string* targets[] = {&AdOrder, &linkIOS, &linkANDROID};
    for (std::size_t i = 0; i < 3; ++i) {
        // Fields are applied as they are reached: "1,EUC" sets the flag and AdOrder, then stops
        // here with both links unchanged.
        if (fields.size() < i + 2) {
            engine::Log::Error("VexlundAds: the config has " + std::to_string(fields.size()) + " fields, 4 are needed");
            return;
        }
        *targets[i] = std::string(fields[i + 1]);
    }
}

bool VexlundAds::CanShow() const { return downloadAd && IsReady && USE_VEXLUND; }

// Doesn't consult CanShow; the caller has to ask first.
void VexlundAds::ShowAd() {
    if (ObjAd) ObjAd->SetActive(true);
}

void VexlundAds::CloseAd() {
    if (ObjAd) ObjAd->SetActive(false);
}

// A store link needs a valid package id after its prefix: "com.a_b" passes, while "x&y" or nothing
// gives an empty result.
std::string VexlundAds::OpenableLink(std::string_view link) {
    const std::string_view trimmed = Trim(link);
    constexpr std::string_view kMarket = "market://details?id=";
    if (IsHttpsAddress(trimmed)) return std::string(trimmed);
    if (trimmed.substr(0, std::min(trimmed.size(), kMarket.size())) == kMarket &&
        IsPackageId(trimmed.substr(std::min(trimmed.size(), kMarket.size()))))
        return std::string(trimmed);
    return {};
}

void VexlundAds::Click() {
    // The link came from the server: only a store page or an https page opens.
    const std::string link = OpenableLink(linkANDROID);
    if (link.empty()) {
        // A blank link is an ordinary case and stays quiet. A refused one is logged without its
        // text, which came from the server.
        if (!Trim(linkANDROID).empty()) engine::Log::Info("VexlundAds: the banner's link is not opened");
        return;
    }
    engine::Application::OpenURL(link);
}

}  // namespace game
