#pragma once
// Plain web downloads (GET) for the game's few online extras. Requests run
// inside libcurl's multi interface, driven from the world's frame (no thread
// of ours): a routine starts one and waits until IsDone().
//
// What may be fetched: https anywhere, with certificate and host checks on;
// plain http only from this machine (127.0.0.1, ::1, localhost). Redirects
// are followed up to a limit, to https only. Every request has a byte cap
// and connect and total timeouts. Destroying the request cancels it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

struct RequestLimits {
    std::size_t maxBytes = 1024 * 1024;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    long maxRedirects = 3;
};

// Whether the address may be fetched; when not, reason says why.
bool IsAllowedAddress(std::string_view url, std::string* reason = nullptr);

class WebRequest {
public:
    // Starts the download; a refused address gives a request that has
    // already failed, without reaching any server.
    static std::unique_ptr<WebRequest> Get(std::string_view url, const RequestLimits& limits);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return mUrl; }
    bool IsDone() const { return mDone; }
    // Done with a whole body and a 2xx answer.
    bool Succeeded() const { return mDone && mError.empty(); }
    const std::string& Error() const { return mError; }
    long ResponseCode() const { return mResponseCode; }
    const std::vector<std::uint8_t>& Bytes() const { return mBytes; }
    std::string Text() const { return std::string(mBytes.begin(), mBytes.end()); }

    // Moves every running request on; the world runs it at the start of
    // each frame once a request exists. Safe to call at any time.
    static void PollAll();
    static int RunningCount();

private:
    struct Impl;
    WebRequest() = default;
    void Fail(std::string error);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);

    std::string mUrl;
    RequestLimits mLimits;
    bool mDone = false;
    bool mTooLarge = false;
    std::string mError;
    long mResponseCode = 0;
    std::vector<std::uint8_t> mBytes;
    void* mEasy = nullptr;
    char mErrorBuffer[256] = {};
};

}  // namespace engine::net
