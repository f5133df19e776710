#pragma once
// The engine's plain log. Game code writes info lines for failed lookups and
// warnings for failed platform calls; tests install a sink to read them back.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // Replaces where lines go; an empty sink restores the default (stderr).
    static void SetSink(LogSink sink);
    // The default sink stays quiet when BH_LOG_QUIET is set or this is false.
    static void SetEcho(bool echo);
};

// Collects every line written while it lives, then restores the earlier sink.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return mLines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    bool Has(LogLevel level, std::string_view exact) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<Line> mLines;
    LogSink mPrevious;
};

}  // namespace engine
