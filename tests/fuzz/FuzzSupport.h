#pragma once
// Shared by the fuzz targets: a data folder in memory-backed storage for the
// readers that take their bytes from files, a quiet log, and a check that
// ends the run with a message (libFuzzer keeps the input that caused it).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bhfuzz {

// Sets the persistent data folder to a private one and silences the log;
// idempotent.
void Prepare();
// Prepare, then the game's state built as the level builds it, once per
// process (bh_fuzz_game).
void PrepareGame();
// Writes bytes as a file of the data folder (no flush: nothing outlives the run).
void WriteFile(std::string_view name, std::string_view bytes);
void RemoveFile(std::string_view name);
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

std::string_view Bytes(const std::uint8_t* data, std::size_t size);

}  // namespace bhfuzz
