#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTempMark = ".tmp";

struct FileState {
    fs::path dataPath;
    bool dataSet = false;
    std::optional<std::size_t> faultAfter;
    std::string faultName;
    std::string readFaultName;
};

FileState& S() {
    static FileState state;
    return state;
}

std::string ErrnoText(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

std::string ErrnoText(const std::string& what, const fs::path& path) { return ErrnoText(what, path, errno); }

// Every change a write makes on disk is one step. Builds with the test seams
// can stop the process just before a chosen step (BH_TEST_STOP_AT_FILE_STEP),
// so a crash-safety test can kill it there; elsewhere this does nothing.
void Step() {
#if defined(BH_FILE_STEP_SEAM)
    static const long stopAt = [] {
        const char* v = std::getenv("BH_TEST_STOP_AT_FILE_STEP");
        return v != nullptr ? std::strtol(v, nullptr, 10) : 0L;
    }();
    // Saves write on a thread of their own, other files on the game's.
    static std::atomic<long> steps{0};
    if (stopAt > 0 && ++steps == stopAt) ::raise(SIGSTOP);
#endif
}

// Flushes a folder, so the renames inside it survive a power cut. Some file
// systems cannot flush a folder at all (EINVAL): there the rename is all
// there is.
FileResult FlushFolder(const fs::path& folder) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    Step();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {false, ErrnoText("cannot open folder", dir)};
    FileResult result;
    if (::fsync(fd) != 0 && errno != EINVAL) result = {false, ErrnoText("cannot flush folder", dir)};
    ::close(fd);
    return result;
}

bool Matches(const std::string& faultName, const fs::path& path) {
    return faultName.empty() || path.filename() == faultName;
}

// Writes the bytes to a fresh temporary beside path and flushes it; the
// temporary is gone again when this fails.
FileResult WriteTemporary(const fs::path& path, std::string_view bytes, fs::path& temp) {
    // Only a file takes the rename's place: a device, a pipe or a folder at
    // the path stays what it is (as root, /dev/full would be replaced).
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return {false, path.string() + " is not a regular file"};
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return {false, "cannot create " + folder.string() + ": " + ec.message()};
    }
    static std::atomic<unsigned> counter{0};
    temp = path;
    temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    Step();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, ErrnoText("cannot create", temp)};

    auto fail = [&](std::string message) {
        ::close(fd);
        ::unlink(temp.c_str());
        return FileResult{false, std::move(message)};
    };

    std::size_t limit = bytes.size();
    bool faulted = false;
    if (S().faultAfter.has_value() && Matches(S().faultName, path) && S().faultAfter.value() < limit) {
        limit = S().faultAfter.value();
        faulted = true;
    }
    std::size_t written = 0;
    while (written < limit) {
        Step();
        const ssize_t n = ::write(fd, bytes.data() + written, limit - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText("cannot write", temp));
        }
        written += static_cast<std::size_t>(n);
    }
    if (faulted) return fail(ErrnoText("cannot write", temp, ENOSPC));
    Step();
    if (::fsync(fd) != 0) return fail(ErrnoText("cannot flush", temp));
    Step();
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return {false, ErrnoText("cannot close", temp)};
    }
    return {};
}

FileResult Replace(const fs::path& temp, const fs::path& target) {
    Step();
    if (::rename(temp.c_str(), target.c_str()) == 0) return {};
    const std::string message = ErrnoText("cannot replace", target);
    ::unlink(temp.c_str());
    return {false, message};
}

}  // namespace

// Batch -------------------------------------------------------------------------

FileResult FileBatch::Add(const fs::path& path, std::string_view bytes) {
    fs::path temp;
    FileResult result = WriteTemporary(path, bytes, temp);
    if (result) mStaged.push_back({temp, path});
    return result;
}

FileResult FileBatch::Commit() {
    FileResult result;
    std::set<fs::path> folders;
    for (const Staged& s : mStaged) {
        FileResult replaced = Replace(s.temp, s.target);
        if (!replaced && result) result = replaced;
        folders.insert(s.target.parent_path());
    }
    mStaged.clear();
    for (const fs::path& folder : folders) {
        FileResult flushed = FlushFolder(folder);
        if (!flushed && result) result = flushed;
    }
    return result;
}

void FileBatch::Discard() {
    for (const Staged& s : mStaged) ::unlink(s.temp.c_str());
    mStaged.clear();
}

// Background --------------------------------------------------------------------

namespace {

struct Background {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    // Every batch handed over whose outcome was not taken, in order.
    std::deque<std::shared_future<BackgroundFiles::Outcome>> batches;
};

Background& Bg() {
    static Background background;
    return background;
}

BackgroundFiles::Outcome WriteTogether(const std::vector<BackgroundFiles::File>& files) {
    BackgroundFiles::Outcome outcome;
    try {
        FileBatch batch;  // what is not committed goes with it
        for (const BackgroundFiles::File& f : files)
            if (FileResult added = batch.Add(f.path, f.bytes); !added)
                outcome.unwritten.push_back({f.path, added.error});
        if (outcome.unwritten.empty()) outcome.committed = batch.Commit();
    } catch (const std::exception& e) {
        outcome.committed = {false, std::string("the write stopped: ") + e.what()};
    }
    return outcome;
}

bool Ended(const std::shared_future<BackgroundFiles::Outcome>& batch) {
    return batch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void BackgroundFiles::Write(std::vector<File> files) {
    Background& b = Bg();
    std::unique_lock lock(b.mutex);
    std::shared_future<Outcome> before;
    if (!b.batches.empty()) before = b.batches.back();
    const auto batch = std::make_shared<const std::vector<File>>(std::move(files));
    try {
        b.batches.push_back(std::async(std::launch::async, [batch, before] {
                                if (before.valid()) before.wait();
                                {
                                    Background& gate = Bg();
                                    std::unique_lock held(gate.mutex);
                                    gate.released.wait(held, [&] { return !gate.held; });
                                }
                                return WriteTogether(*batch);
                            }).share());
        return;
    } catch (const std::system_error&) {
    }
    // No thread to be had: written here, still after the batch before it.
    lock.unlock();
    if (before.valid()) before.wait();
    std::promise<Outcome> done;
    done.set_value(WriteTogether(*batch));
    lock.lock();
    b.batches.push_back(done.get_future().share());
}

std::vector<BackgroundFiles::Outcome> BackgroundFiles::TakeEnded() {
    Background& b = Bg();
    const std::lock_guard lock(b.mutex);
    std::vector<Outcome> ended;
    while (!b.batches.empty() && Ended(b.batches.front())) {
        ended.push_back(b.batches.front().get());
        b.batches.pop_front();
    }
    return ended;
}

void BackgroundFiles::WaitAll() {
    std::shared_future<Outcome> last;
    {
        Background& b = Bg();
        const std::lock_guard lock(b.mutex);
        if (b.batches.empty()) return;
        last = b.batches.back();
    }
    // Each batch ends after the one before it.
    last.wait();
}

bool BackgroundFiles::Busy() {
    Background& b = Bg();
    const std::lock_guard lock(b.mutex);
    return !b.batches.empty() && !Ended(b.batches.back());
}

void BackgroundFiles::Hold(bool held) {
    Background& b = Bg();
    {
        const std::lock_guard lock(b.mutex);
        b.held = held;
    }
    b.released.notify_all();
}

void BackgroundFiles::Reset() {
    Hold(false);
    WaitAll();
    Background& b = Bg();
    const std::lock_guard lock(b.mutex);
    b.batches.clear();
}

// Files -------------------------------------------------------------------------

fs::path Files::DefaultDataPath(const std::function<const char*(const char*)>& getenv_fn) {
    auto get = [&](const char* name) -> const char* { return getenv_fn ? getenv_fn(name) : std::getenv(name); };
    if (const char* xdg = get("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return fs::path(xdg) / "bolthaven";
    if (const char* home = get("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "bolthaven";
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return (ec ? fs::path(".") : here) / "bolthaven-data";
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

ReadResult Files::Read(const fs::path& path) {
    ReadResult result;
    if (!S().readFaultName.empty() && path.filename() == S().readFaultName) {
        result.status = ReadStatus::Failed;
        result.error = ErrnoText("cannot read", path, EIO);
        return result;
    }
    // Without O_NONBLOCK a pipe in place of the file would hold the open
    // until some writer came; the type is checked right after.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Only a path with nothing at it is missing; anything else that stops
        // the open (permissions, a loop, a file where a folder should be) is
        // a file that is there and cannot be read.
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        if (result.status == ReadStatus::Failed) result.error = ErrnoText("cannot open", path);
        return result;
    }
    auto fail = [&](std::string message) {
        ::close(fd);
        result.status = ReadStatus::Failed;
        result.bytes.clear();
        result.error = std::move(message);
        return result;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(ErrnoText("cannot inspect", path));
    if (S_ISDIR(info.st_mode)) return fail(path.string() + " is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return fail(path.string() + " is not a regular file");
    const std::string tooLarge = path.string() + " is larger than " + std::to_string(kReadLimit) + " bytes";
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > kReadLimit) return fail(tooLarge);
    if (info.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText("cannot read", path));
        }
        // A file that grows while it is read is held to the same limit.
        if (result.bytes.size() + static_cast<std::size_t>(n) > kReadLimit) return fail(tooLarge);
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    ReadResult r = Read(path);
    if (!r) return std::nullopt;
    return std::move(r.bytes);
}

FileResult Files::WriteAll(const fs::path& path, std::string_view bytes) {
    FileBatch batch;
    FileResult result = batch.Add(path, bytes);
    if (!result) return result;
    return batch.Commit();
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

namespace {

// The process id in a temporary's name "<file>.tmp<pid>-<n>", or 0.
long TemporaryOwner(std::string_view name) {
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view rest = name.substr(mark + kTempMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size()) return 0;
    long pid = 0;
    const auto r = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (r.ec != std::errc() || r.ptr != rest.data() + dash || pid <= 0) return 0;
    for (char c : rest.substr(dash + 1))
        if (c < '0' || c > '9') return 0;
    return pid;
}

}  // namespace

bool Files::IsTemporaryName(std::string_view fileName) { return TemporaryOwner(fileName) > 0; }

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path& path = it->path();
        const long owner = TemporaryOwner(path.filename().string());
        if (owner <= 0 || !it->is_regular_file(ec)) continue;
        // A temporary of a save still running in another process stays.
        const bool running =
            owner != static_cast<long>(::getpid()) && (::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM);
        if (running) continue;
        Step();
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    if (removed > 0) FlushFolder(folder);
    return removed;
}

void Files::SetWriteFaultAfter(std::optional<std::size_t> bytes, std::string fileName) {
    S().faultAfter = bytes;
    S().faultName = std::move(fileName);
}

void Files::SetReadFault(std::string fileName) { S().readFaultName = std::move(fileName); }

void Files::Reset() {
    // A write still going would use the state that is reset here.
    BackgroundFiles::Reset();
    S() = FileState{};
}

}  // namespace engine
