/*
 * Holds process-wide facts and requests in three function-local statics, one each for platform,
 * screen and application, each with its own Reset. The system language is detected from the
 * environment on first read and then kept, unless a caller sets it first. Quit requests come from
 * Quit or from a signal handler; both only leave a mark, which the program has to poll through
 * IsQuitRequested. Lookups between locale codes, names and language values share one table.
 */
#include "engine/core/Platform.h"

#include <signal.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PlatformState {
    SystemLanguage language = SystemLanguage::English;
    // Until this is true the language above is only a placeholder; GetSystemLanguage replaces it
    // before returning.
    bool languageSet = false;
    PlatformKind kind = PlatformKind::Desktop;
    int quality = 1;
    bool display = false;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

struct LanguageRow {
    const char* code;
    const char* name;
    SystemLanguage language;
};

// Codes must be lower case, since they are compared with lowered input. Names may have capitals,
// because ParseLanguage lowers them before comparing and LanguageName returns them as written.
constexpr std::array kLanguages{
    LanguageRow{"en", "English", SystemLanguage::English},
    LanguageRow{"de", "German", SystemLanguage::German},
    LanguageRow{"fr", "French", SystemLanguage::French},
    LanguageRow{"zh", "Chinese", SystemLanguage::Chinese},
    LanguageRow{"it", "Italian", SystemLanguage::Italian},
    LanguageRow{"ja", "Japanese", SystemLanguage::Japanese},
    LanguageRow{"pl", "Polish", SystemLanguage::Polish},
    LanguageRow{"ru", "Russian", SystemLanguage::Russian},
    LanguageRow{"es", "Spanish", SystemLanguage::Spanish},
    LanguageRow{"nl", "Dutch", SystemLanguage::Dutch},
    LanguageRow{"pt", "Portuguese", SystemLanguage::Portuguese},
    LanguageRow{"cs", "Czech", SystemLanguage::Czech},
    LanguageRow{"sv", "Swedish", SystemLanguage::Swedish},
    LanguageRow{"uk", "Ukrainian", SystemLanguage::Ukrainian},
    LanguageRow{"ko", "Korean", SystemLanguage::Korean},
    LanguageRow{"tr", "Turkish", SystemLanguage::Turkish},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // Passing a negative char to tolower is undefined, so bytes above 127 go through unsigned char
    // first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

SystemLanguage Platform::GetSystemLanguage() {
    auto& s = State();
    // The flag, not the value, marks detection as done, so a result of Unknown is kept too and the
    // environment is not read again.
    if (!s.languageSet) {
        s.language = DetectSystemLanguage();
        s.languageSet = true;
    }
    return s.language;
}

void Platform::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
    State().languageSet = true;
}

SystemLanguage Platform::LanguageFromLocale(std::string_view locale) {
    std::string code = Lower(locale);
    // Cut "ll_CC.charset@modifier" down to "ll".
    const auto cut = code.find_first_of("_-.@");
    // "de_DE.UTF-8" lowers to "de_de.utf-8" and is cut at index 2, leaving "de"; "zh_TW" becomes
    // "zh", so the region plays no part.
    if (cut != std::string::npos) code.resize(cut);
    if (code.empty() || code == "c" || code == "posix") return SystemLanguage::Unknown;
    for (const auto& row : kLanguages)
        if (code == row.code) return row.language;
    return SystemLanguage::Unknown;
}

SystemLanguage Platform::DetectSystemLanguage(const std::function<const char*(const char*)>& getenv_fn) {
    auto get = [&](const char* name) -> const char* { return getenv_fn ? getenv_fn(name) : std::getenv(name); };
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = get(var);
        if (value == nullptr || *value == '\0') continue;
        std::string_view text(value);
        // LANGUAGE is a priority list "pl:en"; its first entry speaks for it.
        if (std::string_view(var) == "LANGUAGE") text = text.substr(0, text.find(':'));
        // A LANGUAGE of ":en" has an empty first entry, so the search moves on to LC_ALL instead
        // of trying "en".
        if (text.empty()) continue;
        // The first usable variable settles it even when its language is not known: LC_ALL=C with
        // LANG=de_DE gives Unknown, not German.
        return LanguageFromLocale(text);
    }
    return SystemLanguage::Unknown;
}

// Tries full names first, then the word "unknown", then locale codes. Unknown is returned only
// when asked for by that word; text that matches nothing, "C" included, gives nullopt so the
// caller can tell the two apart.
std::optional<SystemLanguage> Platform::ParseLanguage(std::string_view text) {
    const std::string lower = Lower(text);
    for (const auto& row : kLanguages)
        if (lower == Lower(row.name)) return row.language;
    if (lower == "unknown") return SystemLanguage::Unknown;
    const SystemLanguage fromLocale = LanguageFromLocale(text);
    if (fromLocale != SystemLanguage::Unknown) return fromLocale;
    return std::nullopt;
}

std::string_view Platform::LanguageName(SystemLanguage language) {
    // These three values have no row in the table, so they are named here.
    switch (language) {
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Unknown:
            return "Unknown";
        default:
            break;
    }
    for (const auto& row : kLanguages)
        if (row.language == language) return row.name;
    return "Unknown";
}

PlatformKind Platform::Kind() { return State().kind; }
void Platform::SetKind(PlatformKind kind) { State().kind = kind; }

int Platform::QualityLevel() { return State().quality; }
void Platform::SetQualityLevel(int level) { State().quality = std::clamp(level, 0, 2); }

bool Platform::HasDisplay() { return State().display; }
void Platform::SetHasDisplay(bool display) { State().display = display; }

// Also clears languageSet, so the next GetSystemLanguage detects from the environment again.
void Platform::Reset() { State() = PlatformState{}; }

// ---------------------------------------------------------------------------

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};
ScreenState& ScreenData() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return ScreenData().width; }
int Screen::Height() { return ScreenData().height; }
float Screen::Dpi() { return ScreenData().dpi; }
void Screen::SetSize(int width, int height) {
    // Sizes of zero or less become 1, which keeps divisions by width or height defined.
    ScreenData().width = std::max(1, width);
    ScreenData().height = std::max(1, height);
}
void Screen::SetDpi(float dpi) { ScreenData().dpi = dpi; }
void Screen::Reset() { ScreenData() = ScreenState{}; }

// ---------------------------------------------------------------------------

namespace {
struct AppState {
    bool quit = false;
    int targetFrameRate = -1;
    std::function<void(std::string_view)> openUrl;
    std::string quitFailure;
};
AppState& App() {
    static AppState state;
    return state;
}

// The signal that asked the game to end, 0 for none; written by the handler.
volatile std::sig_atomic_t gQuitSignal = 0;

// Only stores the number: little else is allowed inside a signal handler, so saving and shutdown
// are left to the code that polls.
extern "C" void OnQuitSignal(int signal) { gQuitSignal = signal; }
}  // namespace

void Application::Quit() { App().quit = true; }
bool Application::IsQuitRequested() { return App().quit || gQuitSignal != 0; }
// Clears the marks but does not install handlers again; a signal already caught keeps its default
// action until QuitOnSignals is called once more.
void Application::ClearQuitRequest() {
    App().quit = false;
    gQuitSignal = 0;
}

void Application::QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The first signal ends the game through its quit (which saves); should
    // that hang, a second one ends the process the ordinary way.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    // Once the terminal is gone its pipes may be too (a log piped through
    // tee): a write there must fail as a write, not end the game unsaved.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int Application::QuitSignal() { return gQuitSignal; }
void Application::ReportQuitFailure(std::string reason) { App().quitFailure = std::move(reason); }
// Refers to the live string, so a later report or Reset changes what the caller sees.
const std::string& Application::QuitFailure() { return App().quitFailure; }
int Application::TargetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }

void Application::OpenURL(std::string_view url) {
    // Calls a copy, so a handler that installs another one does not destroy itself while running.
    auto handler = App().openUrl;
    if (handler)
        handler(url);
    else
        Log::Info("Open URL: " + std::string(url));
}

void Application::SetOpenURLHandler(std::function<void(std::string_view)> handler) {
    App().openUrl = std::move(handler);
}

// Drops the URL handler and quit failure along with the quit marks; signal handlers stay as
// installed.
void Application::Reset() {
    App() = AppState{};
    gQuitSignal = 0;
}

}  // namespace engine
