#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct FileState {
    fs::path dataPath;
    bool dataSet = false;
    std::optional<std::size_t> faultAfter;
};

FileState& S() {
    static FileState state;
    return state;
}

std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

fs::path Files::DefaultDataPath(const std::function<const char*(const char*)>& getenv_fn) {
    auto get = [&](const char* name) -> const char* { return getenv_fn ? getenv_fn(name) : std::getenv(name); };
    if (const char* xdg = get("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return fs::path(xdg) / "bolthaven";
    if (const char* home = get("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "bolthaven";
    return fs::current_path() / "bolthaven-data";
}

const fs::path& Files::PersistentDataPath() {
    auto& s = S();
    if (!s.dataSet) {
        s.dataPath = DefaultDataPath();
        s.dataSet = true;
    }
    return s.dataPath;
}

void Files::SetPersistentDataPath(const fs::path& path) {
    S().dataPath = path;
    S().dataSet = true;
}

fs::path Files::InData(std::string_view fileName) { return PersistentDataPath() / fs::path(std::string(fileName)); }

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

FileResult Files::WriteAll(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return {false, "cannot create " + folder.string() + ": " + ec.message()};
    }
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, ErrnoText("cannot create", temp)};

    auto fail = [&](std::string message) {
        ::close(fd);
        ::unlink(temp.c_str());
        return FileResult{false, std::move(message)};
    };

    std::size_t limit = bytes.size();
    const auto fault = S().faultAfter;
    if (fault && *fault < limit) limit = *fault;
    std::size_t written = 0;
    while (written < limit) {
        const ssize_t n = ::write(fd, bytes.data() + written, limit - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText("cannot write", temp));
        }
        written += static_cast<std::size_t>(n);
    }
    if (fault && *fault < bytes.size()) {
        errno = ENOSPC;
        return fail(ErrnoText("cannot write", temp));
    }
    if (::fsync(fd) != 0) return fail(ErrnoText("cannot flush", temp));
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return {false, ErrnoText("cannot close", temp)};
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string message = ErrnoText("cannot replace", path);
        ::unlink(temp.c_str());
        return {false, message};
    }
    return {};
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

void Files::SetWriteFaultAfter(std::optional<std::size_t> bytes) { S().faultAfter = bytes; }

void Files::Reset() { S() = FileState{}; }

}  // namespace engine
