/*
 * Turns the command-line words into an Options value and gets the saved game's folder ready.
 * ParseOptions reads from left to right and stops at the first mistake, handing it back as text,
 * so printing and exit codes stay with the caller. PrepareDataFolder does the same with its two
 * outcomes: the returned text ends the run, the warning does not.
 */
#include "app/Options.h"

#include <unistd.h>

#include <charconv>
#include <system_error>

namespace app {

std::string HelpText() {
    return "Usage: bolthaven [options]\n"
           "  --headless           run without a window, renderer or sound device\n"
           "  --frames N           step N frames, then quit\n"
           "  --data-dir D         keep the saved game in folder D\n"
           "  --lang CODE          show the texts in this language for this run (en, de, ja, ...)\n"
           "  --screenshot FILE    render the frames, save the last one as PNG, quit\n"
           "  --set KEY=VALUE      override a setting for this run\n"
           "  --demo               open the renderer's demo scene\n"
           "  --help               show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. Its text is not examined: "--lang --demo" stores "--demo" as the language.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--demo")
            o.demo = true;
        else if (a == "--frames") {
            if (!value(v)) return result;
            int n = 0;
            const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars reads "12x" as 12 and stops at the x, so the end pointer must be checked
            // too. A number too big for int arrives as an error code; 0 passes, -1 does not.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0) {
                result.error = "--frames takes a whole number of frames, not '" + v + "'";
                return result;
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (a == "--lang") {
            if (!value(o.lang)) return result;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else if (a == "--set") {
            if (!value(v)) return result;
            const auto eq = v.find('=');
            // In "  =5" the first non-blank is the '=' itself (2 >= 2), so there is no key; "a="
            // passes with an empty value.
            if (eq == std::string::npos || v.find_first_not_of(" \t", 0) >= eq) {
                result.error = "--set takes KEY=VALUE with a key, not '" + v + "'";
                return result;
            }
            // Repeated --set options pile up in order, while other repeated options keep their
            // last value.
            o.settings.push_back(v);
        } else {
            result.error = "unknown option '" + a + "'";
            return result;
        }
    }
    return result;
}

std::string PrepareDataFolder(const std::filesystem::path& folder, std::string& warning) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code nothing is thrown. A status that cannot be read counts as not existing,
    // so create_directories below reports the reason.
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status))
        return "the data folder " + folder.string() + " is a file, not a folder";
    if (!fs::exists(status)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot create the data folder " + folder.string() + ": " + ec.message();
    }
    // Adding a file to a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        warning = "the data folder " + folder.string() + " is read-only: this run plays, but saves nothing";
    return {};
}

}  // namespace app
