/*
 * Fetches addresses over curl without blocking the game, on the thread that polls. Get checks the
 * address, sets up a transfer and adds it to one shared multi handle; PollAll then moves the
 * transfers on, with OnData collecting the bytes, and marks each finished request done. The first
 * request made under a world installs a system there that calls PollAll. The running list holds
 * plain pointers, so a request takes itself off it when destroyed.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine::net {

namespace {

// Owns one curl URL handle for its scope. Get gives an empty string for a part that is absent.
struct UrlPart {
    CURLU* url = curl_url();
    ~UrlPart() { curl_url_cleanup(url); }
    std::string Get(CURLUPart part) const {
        char* value = nullptr;
        if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
        // curl allocated the value, so copy it and give it back with curl_free.
        std::string out(value);
        curl_free(value);
        return out;
    }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }

bool IsPlainHttp(std::string_view url) {
    UrlPart parts;
    if (curl_url_set(parts.url, CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return false;
    return Lower(parts.Get(CURLUPART_SCHEME)) == "http";
}

// Created at first use, so curl's global set-up runs before the multi handle is made. The
// destructor goes in the reverse order.
struct Driver {
    CURLM* multi = nullptr;
    std::vector<WebRequest*> running;
    // Worlds that poll the requests; a world's entry expires with it.
    std::vector<std::weak_ptr<int>> installed;
    std::vector<World*> worlds;

    Driver() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Driver() {
        if (multi != nullptr) curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Install(World* world) {
        if (world == nullptr) return;
        // A new world can be given the address of a destroyed one, so the pointer alone does not
        // prove that the system is installed; the entry must also be unexpired.
        for (std::size_t i = 0; i < worlds.size(); ++i)
            if (worlds[i] == world && !installed[i].expired()) return;
        // After this function returns, only the installed system's callable holds this pointer, so
        // the weak entry expires once the world lets go of that system.
        auto alive = std::make_shared<int>(0);
        installed.push_back(alive);
        worlds.push_back(world);
        world->AddSystem(World::SystemPhase::Input, [alive] { WebRequest::PollAll(); });
    }
};

Driver& D() {
    static Driver driver;
    return driver;
}

}  // namespace

// Accepts https to any host and http to this machine only. The reason is written only on refusal,
// and may be null.
bool IsAllowedAddress(std::string_view url, std::string* reason) {
    auto refuse = [&](std::string why) {
        if (reason != nullptr) *reason = std::move(why);
        return false;
    };
    if (url.empty()) return refuse("no address");
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
        return refuse("the address holds spaces or control characters");
    D();  // curl's URL parser wants the global set-up
    UrlPart parts;
    if (curl_url_set(parts.url, CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return refuse("not a well-formed address");
    const std::string scheme = Lower(parts.Get(CURLUPART_SCHEME));
    const std::string host = Lower(parts.Get(CURLUPART_HOST));
    if (host.empty()) return refuse("the address names no host");
    if (scheme == "https") return true;
    if (scheme == "http" && IsLoopbackHost(host)) return true;
    if (scheme == "http") return refuse("plain http is only for this machine");
    return refuse("only https addresses are fetched");
}

// Always returns a request: a refusal or a failed set-up comes back already done with its error
// set, so callers handle it like a failed transfer.
std::unique_ptr<WebRequest> WebRequest::Get(std::string_view url, const RequestLimits& limits) {
    std::unique_ptr<WebRequest> request(new WebRequest());
    request->mUrl = std::string(url);
    request->mLimits = limits;
    std::string reason;
    if (!IsAllowedAddress(url, &reason)) {
        request->Fail("refused " + request->mUrl + ": " + reason);
        return request;
    }
    Driver& d = D();
    CURL* easy = curl_easy_init();
    if (easy == nullptr || d.multi == nullptr) {
        if (easy != nullptr) curl_easy_cleanup(easy);
        request->Fail("no transfer could be made");
        return request;
    }
    request->mEasy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->mUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // http is allowed only when the checked address itself uses it. Redirects are held to https
    // below, so even a local http server can redirect only to https.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, IsPlainHttp(url) ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // This stops a transfer whose size is announced up front; OnData enforces the same limit on
    // the bytes that really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // A status of 400 or above ends as an error instead of handing over the error page as data.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // This machine's own addresses never go through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    // curl keeps these raw pointers, and the one to the error buffer, for the whole transfer. The
    // request lives on the heap behind the unique_ptr, so its address holds when the pointer is
    // moved.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->mErrorBuffer);
    if (curl_multi_add_handle(d.multi, easy) != CURLM_OK) {
        // Fail sets mDone, so the destructor frees the handle without removing it from a multi
        // handle it never joined.
        request->Fail("the transfer could not start");
        return request;
    }
    d.running.push_back(request.get());
    d.Install(World::Current());
    return request;
}

WebRequest::~WebRequest() {
    if (mEasy == nullptr) return;
    Driver& d = D();
    auto* easy = static_cast<CURL*>(mEasy);
    // Destroying an unfinished request cancels it. A finished one has already been removed by
    // PollAll.
    if (!mDone) curl_multi_remove_handle(d.multi, easy);
    std::erase(d.running, this);
    curl_easy_cleanup(easy);
}

void WebRequest::Fail(std::string error) {
    mDone = true;
    mError = std::move(error);
}

std::size_t WebRequest::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a block of 10 still fits and one of 11 stops the
    // transfer. The flag lets PollAll name the size as the cause, since curl reports only a write
    // error.
    if (request->mBytes.size() + n > request->mLimits.maxBytes) {
        request->mTooLarge = true;
        return 0;  // stops the transfer
    }
    request->mBytes.insert(request->mBytes.end(), data, data + n);
    return n;
}

void WebRequest::PollAll() {
    Driver& d = D();
    if (d.running.empty()) return;
    int stillRunning = 0;
    // Does what can be done now and returns without waiting; OnData is called from inside it.
    curl_multi_perform(d.multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(d.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copy the result and handle first: removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        WebRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        curl_multi_remove_handle(d.multi, easy);
        if (request == nullptr) continue;
        std::erase(d.running, request);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request->mResponseCode);
        request->mDone = true;
        // The body is complete here and mError stays empty.
        if (result == CURLE_OK) continue;
        if (request->mTooLarge || result == CURLE_FILESIZE_EXCEEDED)
            request->mError = "larger than " + std::to_string(request->mLimits.maxBytes) + " bytes";
        else if (request->mErrorBuffer[0] != '\0')
            request->mError = request->mErrorBuffer;
        else
            request->mError = curl_easy_strerror(result);
        // A failed request keeps its response code but drops the partial body.
        request->mBytes.clear();
    }
}

int WebRequest::RunningCount() { return static_cast<int>(D().running.size()); }

}  // namespace engine::net
