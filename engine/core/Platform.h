#pragma once
// Facts about the machine the game runs on. They come from one place so that
// tests can set them: the system language, the platform kind, the quality
// level and the screen.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    German,
    French,
    Chinese,  // every zh* locale reads as this general value
    ChineseSimplified,
    ChineseTraditional,
    Italian,
    Japanese,
    Polish,
    Russian,
    Spanish,
    Dutch,
    Portuguese,
    Czech,
    Swedish,
    Ukrainian,
    Korean,
    Turkish,
};

enum class PlatformKind { Desktop, Editor, Android, IPhone, WindowsPhone };

class Platform {
public:
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    // "de_DE.UTF-8", "pl", "zh_TW" ... -> the language; "" "C" "POSIX" and
    // anything we do not know -> Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG that
    // is set and not empty decides. The getter is injectable for tests.
    static SystemLanguage DetectSystemLanguage(const std::function<const char*(const char*)>& getenv_fn = nullptr);
    // For --lang: accepts a locale or one of the language names ("Japanese").
    static std::optional<SystemLanguage> ParseLanguage(std::string_view text);
    static std::string_view LanguageName(SystemLanguage language);

    static PlatformKind Kind();
    static void SetKind(PlatformKind kind);

    // 0 low, 1 medium, 2 high; values outside are clamped.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // Whether the program has a window and renders (false when headless).
    static bool HasDisplay();
    static void SetHasDisplay(bool display);

    // Restores every fact to what a fresh desktop process reads.
    static void Reset();
};

// Window size in pixels; the canvas scaler and cameras read it.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();
};

// Application-level requests and the target frame rate.
class Application {
public:
    static void Quit();
    // Also true once SIGTERM, SIGINT or SIGHUP arrived after QuitOnSignals.
    static bool IsQuitRequested();
    static void ClearQuitRequest();
    // SIGTERM, SIGINT and SIGHUP (the terminal that started the game closed)
    // end the game as closing its window does: the loop stops at its next
    // check and the quit (with its save) runs.
    static void QuitOnSignals();
    // The signal that asked to quit, 0 for none.
    static int QuitSignal();
    // The quit could not do what it must (the game could not be saved): the
    // program then ends with a failure. Empty while nothing went wrong.
    static void ReportQuitFailure(std::string reason);
    static const std::string& QuitFailure();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Opening an address belongs to the desktop backend; headless it is logged.
    static void OpenURL(std::string_view url);
    static void SetOpenURLHandler(std::function<void(std::string_view)> handler);

    static void Reset();
};

}  // namespace engine
