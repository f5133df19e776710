/*
 * Routes info, warning and error lines through Write to one process-wide sink, or to stderr while
 * that sink is empty. LogCapture puts its own sink in place when built and the earlier one back
 * when destroyed, so nested captures must end in reverse order. The echo flag and BH_LOG_QUIET
 * silence only the default sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

bool gEcho = true;

void DefaultSink(LogLevel level, std::string_view message) {
    // Read once, at the first line to reach this sink; changing the variable later has no effect.
    static const bool quiet = std::getenv("BH_LOG_QUIET") != nullptr;
    if (quiet || !gEcho) return;
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    // A string_view need not end in a null, so the length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void Write(LogLevel level, std::string_view message) {
    // Copy first: a sink may replace itself while it runs.
    LogSink sink = Sink();
    if (sink)
        sink(level, message);
    else
        DefaultSink(level, message);
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetSink(LogSink sink) { Sink() = std::move(sink); }
void Log::SetEcho(bool echo) { gEcho = echo; }

LogCapture::LogCapture() : mPrevious(Sink()) {
    // The sink holds this object's address, so the capture must stay where it was built.
    Sink() = [this](LogLevel level, std::string_view text) { mLines.push_back({level, std::string(text)}); };
}

LogCapture::~LogCapture() { Sink() = std::move(mPrevious); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : mLines)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Has(LogLevel level, std::string_view exact) const {
    for (const auto& line : mLines)
        if (line.level == level && line.text == exact) return true;
    return false;
}

}  // namespace engine
