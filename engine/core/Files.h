#pragma once
// Whole-file, binary-safe reads and writes. Every write goes to a temporary
// file beside the target, is flushed to disk and renamed over the old file,
// so a crash or a full disk never leaves a torn file behind.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error;  // why it failed, for the log
    explicit operator bool() const { return ok; }
};

class Files {
public:
    // The persistent data folder: --data-dir, else $XDG_DATA_HOME/bolthaven,
    // else ~/.local/share/bolthaven.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    static std::filesystem::path DefaultDataPath(
        const std::function<const char*(const char*)>& getenv_fn = nullptr);
    // A file inside the persistent data folder.
    static std::filesystem::path InData(std::string_view fileName);

    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static FileResult WriteAll(const std::filesystem::path& path, std::string_view bytes);
    static bool Exists(const std::filesystem::path& path);
    static bool Delete(const std::filesystem::path& path);

    // Test seam: the next writes stop with an error after this many bytes
    // of the temporary file (nullopt switches it off).
    static void SetWriteFaultAfter(std::optional<std::size_t> bytes);

    static void Reset();
};

}  // namespace engine
