#pragma once
// Whole-file, binary-safe reads and writes. Every write goes to a temporary
// file beside the target, is flushed to disk and renamed over the old file,
// and the folder is flushed after the rename, so a crash, a power cut or a
// full disk never leaves a torn file behind. Nothing here throws: a read or
// write that fails is a result.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error;  // why it failed, for the log
    explicit operator bool() const { return ok; }
};

enum class ReadStatus {
    Ok,
    Missing,  // nothing at that path
    // Something is there but it is not a file we read: a folder, no
    // permission, an I/O error, anything but a regular file (a pipe, a
    // device), or a file larger than the read limit.
    Failed,
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // for Failed
    explicit operator bool() const { return status == ReadStatus::Ok; }
};

// Files written together: each is written to its temporary and flushed as it
// is added; Commit renames them all in the order they were added and then
// flushes their folders, so a kill during a save can only leave files of two
// moments side by side for the short stretch of the renames. Whatever is not
// committed is removed when the batch ends.
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    ~FileBatch() { Discard(); }

    FileResult Add(const std::filesystem::path& path, std::string_view bytes);
    // Renames every added file (a failed rename is reported, the rest still
    // go ahead) and flushes the folders.
    FileResult Commit();
    void Discard();
    std::size_t Size() const { return mStaged.size(); }

private:
    struct Staged {
        std::filesystem::path temp;
        std::filesystem::path target;
    };
    std::vector<Staged> mStaged;
};

// Batches written off the calling thread, so a save costs the frame only its
// encoding. Each batch handed over is written as a FileBatch writes it
// (every file to its temporary and flushed; only when all of them were
// written, the renames in order and the folders flushed; otherwise none) on
// a thread of its own, which first waits for the batch handed over before it
// to end: the files on disk go through the saves in the order they were made.
class BackgroundFiles {
public:
    struct File {
        std::filesystem::path path;
        std::string bytes;
    };
    struct Unwritten {
        std::filesystem::path path;
        std::string error;
    };
    // What one batch came to: the files that could not be written, in
    // order (then none was renamed), else the renames' and flushes' result.
    struct Outcome {
        std::vector<Unwritten> unwritten;
        FileResult committed;
        bool Ok() const { return unwritten.empty() && committed.ok; }
    };

    static void Write(std::vector<File> files);
    // The outcomes of the batches that have ended and were not taken yet, in
    // the order they were handed over; never waits.
    static std::vector<Outcome> TakeEnded();
    // Until every batch handed over has ended (their outcomes stay to be taken).
    static void WaitAll();
    // Whether a batch handed over has not ended yet.
    static bool Busy();

    // Test seam: while held, no batch begins to write.
    static void Hold(bool held);
    // Releases a hold, waits for every batch and forgets their outcomes.
    static void Reset();
};

class Files {
public:
    // The persistent data folder: --data-dir, else $XDG_DATA_HOME/bolthaven,
    // else ~/.local/share/bolthaven.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    static std::filesystem::path DefaultDataPath(const std::function<const char*(const char*)>& getenv_fn = nullptr);
    // A file inside the persistent data folder.
    static std::filesystem::path InData(std::string_view fileName);

    // Reads only regular files, never waits for a writer (a pipe in place of
    // a file fails at once), and stops at kReadLimit bytes.
    static ReadResult Read(const std::filesystem::path& path);
    // Far above anything the game writes (its saves are a few kilobytes):
    // only a file that is not ours, or a link to an endless device, reaches it.
    static constexpr std::size_t kReadLimit = std::size_t{16} << 20;
    // The bytes, or nothing when the file is missing or cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static FileResult WriteAll(const std::filesystem::path& path, std::string_view bytes);
    static bool Exists(const std::filesystem::path& path);
    static bool Delete(const std::filesystem::path& path);

    // Whether a name is one of the temporaries a write leaves while it runs.
    static bool IsTemporaryName(std::string_view fileName);
    // Removes the temporaries that writes of processes no longer running left
    // in a folder (a killed save); returns how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Test seams: the next writes (of files with that name, or of every file
    // when the name is empty) stop with an error after this many bytes of the
    // temporary file; nullopt switches it off. Reads of a file with the given
    // name fail as an I/O error would.
    static void SetWriteFaultAfter(std::optional<std::size_t> bytes, std::string fileName = {});
    static void SetReadFault(std::string fileName);

    static void Reset();
};

}  // namespace engine
