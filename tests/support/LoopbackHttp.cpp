/*
 * Serves canned HTTP responses from real sockets. One thread accepts connections and starts a
 * further thread for each, which reads a request head, looks up its path, waits out the route's
 * delay, answers and closes. The route table and the hit counts are shared with the test's thread
 * under one mutex. An atomic stop flag is polled by every wait loop, so destruction does not have
 * to sit out a delay or a silent client.
 */
#include "tests/support/LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace bh::testing {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

void SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take fewer bytes than offered, hence the loop. Without MSG_NOSIGNAL, a client
        // that hung up early would raise SIGPIPE and end the whole test process.
        const ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    mSocket = socket(AF_INET, SOCK_STREAM, 0);
    if (mSocket < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // getsockname replaces the zero port in address with the one bind was given. If any of the
    // three calls fails, mSocket goes back to -1, so Running() is false and no thread is started.
    if (bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(mSocket, 16) != 0 ||
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(mSocket);
        mSocket = -1;
        return;
    }
    mPort = ntohs(address.sin_port);
    mAcceptor = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: only the acceptor appends to mClients, so it must be joined before the
    // vector is walked, and it polls mSocket, so that is closed last.
    mStop = true;
    if (mAcceptor.joinable()) mAcceptor.join();
    for (std::thread& t : mClients)
        if (t.joinable()) t.join();
    if (mSocket >= 0) close(mSocket);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + std::string(path);
}

void LoopbackHttpServer::Route(std::string path, Response response) {
    std::lock_guard lock(mLock);
    // Replaces an earlier route for the same path; requests already looked up keep their copy.
    mRoutes[std::move(path)] = std::move(response);
}

int LoopbackHttpServer::Hits(std::string_view path) const {
    std::lock_guard lock(mLock);
    const auto it = mHits.find(path);
    return it == mHits.end() ? 0 : it->second;
}

int LoopbackHttpServer::TotalHits() const {
    std::lock_guard lock(mLock);
    int total = 0;
    for (const auto& [path, hits] : mHits) total += hits;
    return total;
}

void LoopbackHttpServer::Accept() {
    while (!mStop) {
        pollfd waiting{mSocket, POLLIN, 0};
        // The 20 ms limit lets the loop see mStop even when nobody connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(mSocket, nullptr, nullptr);
        if (client < 0) continue;
        mClients.emplace_back([this, client] { Serve(client); });
    }
}

void LoopbackHttpServer::Serve(int client) {
    std::string request;
    char buffer[2048];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Searches the whole text each time, since the blank line that ends the head may be split
    // between two reads.
    while (request.find("\r\n\r\n") == std::string::npos && !mStop && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{client, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const std::size_t start = request.find(' ');
    // For "GET /a.zip HTTP/1.1", start is 3 and end is 10, so six characters from index 4 give
    // "/a.zip". A request without two spaces gives an empty path, which is still counted.
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    Response response;
    {
        // The hit is counted before the delay, so a test can see a request whose answer is still
        // pending. Copying the response frees the lock before the sleep and the send.
        std::lock_guard lock(mLock);
        ++mHits[path];
        const auto it = mRoutes.find(path);
        if (it != mRoutes.end())
            response = it->second;
        else
            response = Response{404, "missing", {}, 0, false};
    }
    const auto wakeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(response.delayMs);
    while (!mStop && std::chrono::steady_clock::now() < wakeAt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!mStop) {
        std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
        if (!response.noLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
        for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
        head += "Connection: close\r\n\r\n";
        SendAll(client, head + response.body);
    }
    shutdown(client, SHUT_RDWR);
    close(client);
}

}  // namespace bh::testing
