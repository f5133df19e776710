#pragma once
// A tiny HTTP server on 127.0.0.1 (a port the system picks) for tests of
// downloads. It answers each connection on a thread of its own with what a
// route says (status, headers, body, a delay before answering) and counts
// the requests per path. Unknown paths get 404. It stops when destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace bh::testing {

class LoopbackHttpServer {
public:
    struct Response {
        Response() = default;
        Response(int status_, std::string body_, std::vector<std::pair<std::string, std::string>> headers_ = {},
                 int delayMs_ = 0, bool noLength_ = false)
            : status(status_),
              body(std::move(body_)),
              headers(std::move(headers_)),
              delayMs(delayMs_),
              noLength(noLength_) {}
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;
        // Sends no Content-Length: the body runs until the connection closes.
        bool noLength = false;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Running() const { return mSocket >= 0; }
    int Port() const { return mPort; }
    // "http://127.0.0.1:<port>" + path (path starts with "/").
    std::string Url(std::string_view path) const;
    void Route(std::string path, Response response);
    int Hits(std::string_view path) const;
    int TotalHits() const;

private:
    void Accept();
    void Serve(int client);

    int mSocket = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    mutable std::mutex mLock;
    std::map<std::string, Response, std::less<>> mRoutes;
    std::map<std::string, int, std::less<>> mHits;
    std::vector<std::thread> mClients;
    std::thread mAcceptor;
};

}  // namespace bh::testing
