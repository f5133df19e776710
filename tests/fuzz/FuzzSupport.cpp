/*
 * Gives each fuzz process a data folder of its own, which Prepare must set up before files are
 * written or removed by name.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace bhfuzz {
namespace fs = std::filesystem;

namespace {
// Empty until Prepare has run, which is how a repeated call knows to return.
fs::path gFolder;
}

void Prepare() {
    if (!gFolder.empty()) return;
    const fs::path shm("/dev/shm");
    std::error_code ec;
    // The error code turns a failed lookup into false instead of an exception, so the temporary
    // folder is used.
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    gFolder = base / ("bh-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(gFolder, ec);
    engine::Files::SetPersistentDataPath(gFolder);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::atexit([] {
        std::error_code e;
        fs::remove_all(gFolder, e);
    });
}

void WriteFile(std::string_view name, std::string_view bytes) {
    std::ofstream out(gFolder / std::string(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RemoveFile(std::string_view name) {
    std::error_code ec;
    fs::remove(gFolder / std::string(name), ec);
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    // Aborting skips the atexit handler, so the folder stays behind after a failed check.
    std::abort();
}

std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace bhfuzz
