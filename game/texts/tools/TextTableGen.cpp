// Turns a language table (tables/<Language>.tsv) into the C++ body of its
// Prepare, and TranslateState.h into the list of key names. Every fault in a
// table stops the build with file:line, so a broken table never ships.
//
//   text_table_gen names <TranslateState.h> <out.cpp>
//   text_table_gen table <TranslateState.h> <tables dir> <Language> <out.cpp>
//
// A language whose file is not there yet is generated from English, with a
// message, so the game keeps building while its table is being written.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace fs = std::filesystem;

namespace {

// Bounds of the keys a table may hold. Key 0 lies below them on purpose: ReadKeyNames still
// accepts its name, but a table row for it is refused. The generated name array gets kLastKey + 1
// entries for a size of Localization::kCount, so a larger kLastKey alone would stop the output
// from compiling. The numbers 426 and 14 are also spelled out in some messages below.
constexpr int kFirstKey = 1;
constexpr int kLastKey = 426;
// The one key that may span several consecutive rows; their texts are joined in file order and
// their number must be exactly kInfoPieces.
constexpr int kInfoKey = 2;
constexpr int kInfoPieces = 14;
// Expected in the name column when the enumeration has no member for that number.
constexpr const char* kUnnamed = "-";

struct Row {
    int key = 0;
    std::string text;  // unescaped
};

// Binary mode keeps the bytes as stored, so carriage returns and UTF-8 reach the checks untouched.
// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Accepts both line endings and drops one empty line at the end: "a\r\nb\n" splits into "a", "b"
// and "", and the last is removed, leaving two lines. Empty text gives no lines. Empty lines
// elsewhere stay, so index + 1 remains the line number for messages.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == text.size()) break;
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Key number -> member name, read from the enumeration's "Name = 12," lines.
std::map<int, std::string> ReadKeyNames(const fs::path& header) {
    std::map<int, std::string> names;
    const auto text = ReadFile(header);
    if (!text) return names;
    // The digits and the trailing comma are both required, so a member without an explicit number,
    // or a last one without a comma, is not picked up.
    static const std::regex member(R"(^\s*([A-Za-z_]\w*)\s*=\s*(\d+)\s*,)");
    for (const auto& line : SplitLines(*text)) {
        std::smatch m;
        if (!std::regex_search(line, m, member)) continue;
        const int key = std::stoi(m[2].str());
        if (key < kFirstKey - 1 || key > kLastKey) continue;  // Count, None
        // If two members share a number, the later one in the header wins.
        names[key] = m[1].str();
    }
    return names;
}

// Checks one table and keeps going after a fault, so a single run reports as many as it can. The
// error count is not reset between reads, and the name map is held by reference, so it must
// outlive the reader.
class TableReader {
public:
    TableReader(fs::path path, const std::map<int, std::string>& names) : mPath(std::move(path)), mNames(names) {}

    // Reads and checks the whole table; false when anything was wrong.
    bool Read(const std::string& content, std::vector<Row>& rows) {
        const auto lines = SplitLines(content);
        // Highest key accepted so far. Starting at 0 makes a table that does not begin with key 1
        // report the gap.
        int previous = kFirstKey - 1;
        int infoPieces = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            mLine = i + 1;
            std::string line = lines[i];
            // A byte order mark would otherwise become part of the first key number and fail the
            // digit check.
            if (i == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
            if (line.empty() || line[0] == '#') continue;
            Row row;
            // Only a row whose key cannot be determined is dropped here; its key may then be
            // reported as missing too.
            if (!ParseRow(line, row)) continue;
            if (row.key == kInfoKey && previous == kInfoKey) {
                if (++infoPieces > kInfoPieces) Error("key 2 (Info) has more than 14 pieces");
            } else if (row.key == previous) {
                Error("duplicate key " + std::to_string(row.key));
                continue;
            } else if (row.key < previous) {
                // previous stays as it was, so for keys 5, 3, 6 only the 3 is reported and 6 still
                // follows 5.
                Error("key " + std::to_string(row.key) + " out of order (after " + std::to_string(previous) + ")");
                continue;
            } else {
                // Key 9 straight after key 5 reports "missing keys 6 to 8"; the row is still
                // accepted, so the gap is reported once.
                if (row.key != previous + 1) Error(MissingRange(previous + 1, row.key - 1));
                // Leaving key 2 is the moment its piece count is final. This has to run before
                // previous moves on.
                if (previous == kInfoKey && infoPieces != kInfoPieces) InfoError(infoPieces);
                if (row.key == kInfoKey) infoPieces = 1;
                previous = row.key;
            }
            rows.push_back(std::move(row));
        }
        // Faults found after the loop are reported at the last line. The Info check is repeated
        // because a table ending at key 2 never reaches the one in the loop.
        mLine = lines.size();
        if (previous == kInfoKey && infoPieces != kInfoPieces) InfoError(infoPieces);
        if (previous < kLastKey) Error(MissingRange(previous + 1, kLastKey));
        return mErrors == 0;
    }

private:
    bool ParseRow(const std::string& line, Row& row) {
        const auto tab1 = line.find('\t');
        // A missing first tab is passed on as npos, so the next test covers both tabs.
        const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) return Error("a row needs <key>\\t<KeyName>\\t<text>");
        const std::string number = line.substr(0, tab1);
        const std::string name = line.substr(tab1 + 1, tab2 - tab1 - 1);
        // At most three digits, so stoi cannot overflow. Leading zeros pass: "007" is key 7.
        if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
            return Error("bad key number '" + number + "'");
        row.key = std::stoi(number);
        if (row.key < kFirstKey || row.key > kLastKey) return Error("key " + number + " outside 1..426");
        const auto known = mNames.find(row.key);
        const std::string expected = known == mNames.end() ? kUnnamed : known->second;
        // A wrong name or text is reported but the row keeps its place, so
        // one typo does not also show up as a missing key.
        if (name != expected) Error("key " + number + " is '" + expected + "', not '" + name + "'");
        // The result is ignored because the fault is already counted; Read then returns false and
        // the partial text is not written out.
        Unescape(line.substr(tab2 + 1), row.text);
        return true;
    }

    // Stops at the first fault, so a row reports at most one problem with its text. A backslash at
    // the very end counts as a bad escape.
    bool Unescape(const std::string& raw, std::string& out) {
        for (std::size_t i = 0; i < raw.size();) {
            const char c = raw[i];
            if (c == '\\') {
                const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
                if (next == 'n')
                    out += '\n';
                else if (next == 't')
                    out += '\t';
                else if (next == '\\')
                    out += '\\';
                else
                    return Error(std::string("bad escape '\\") + (next ? std::string(1, next) : "") + "'");
                i += 2;
                continue;
            }
            if (c == '\t') return Error("tab inside a text; write \\t");
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and all
            // non-ASCII text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return Error("control character inside a text");
            const auto length = engine::Utf8Length(raw, i);
            if (length == 0) return Error("invalid UTF-8 at byte " + std::to_string(i + 1) + " of the text");
            // The whole sequence is copied and skipped at once, so the next pass starts on a
            // character boundary.
            out.append(raw, i, length);
            i += length;
        }
        return true;
    }

    static std::string MissingRange(int from, int to) {
        return from == to ? "missing key " + std::to_string(from)
                          : "missing keys " + std::to_string(from) + " to " + std::to_string(to);
    }

    void InfoError(int pieces) { Error("key 2 (Info) needs 14 pieces, found " + std::to_string(pieces)); }

    // Prints path:line: error: so build tools can jump to the row. Returning false lets the bool
    // methods report and fail in one statement.
    bool Error(const std::string& message) {
        std::cerr << mPath.string() << ':' << mLine << ": error: " << message << '\n';
        ++mErrors;
        return false;
    }

    fs::path mPath;
    const std::map<int, std::string>& mNames;
    std::size_t mLine = 0;
    int mErrors = 0;
};

// A C++ string literal; anything beyond printable ASCII goes as octal bytes
// so the generated file does not depend on the compiler's source charset.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            char buffer[8];
            // Always three digits, the most an octal escape can take, so a digit following in the
            // text is not swallowed. The bytes C3 A9 become \303\251.
            std::snprintf(buffer, sizeof buffer, "\\%03o", static_cast<unsigned>(byte));
            out += buffer;
        }
    }
    return out + "\"";
}

// An unchanged output keeps its timestamp, so the build has no reason to recompile it.
bool WriteIfChanged(const fs::path& path, const std::string& content) {
    if (const auto old = ReadFile(path); old && *old == content) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) {
        std::cerr << path.string() << ": error: cannot write\n";
        return false;
    }
    return true;
}

int Names(const fs::path& header, const fs::path& output) {
    const auto names = ReadKeyNames(header);
    if (names.empty()) {
        std::cerr << header.string() << ":1: error: no text keys found\n";
        return 1;
    }
    std::ostringstream out;
    out << "// Generated from TranslateState.h by text_table_gen.\n"
        << "#include \"game/texts/LanguageTables.h\"\n\n"
        << "const char* const kTranslateStateNames[Localization::kCount] = {\n";
    // One entry per number from 0, so a key indexes the array directly; numbers without a member
    // get an empty string.
    for (int key = 0; key <= kLastKey; ++key) {
        const auto found = names.find(key);
        out << "    " << Literal(found == names.end() ? "" : found->second) << ",\n";
    }
    out << "};\n";
    return WriteIfChanged(output, out.str()) ? 0 : 1;
}

int Table(const fs::path& header, const fs::path& dir, const std::string& language, const fs::path& output) {
    const auto names = ReadKeyNames(header);
    if (names.empty()) {
        std::cerr << header.string() << ":1: error: no text keys found\n";
        return 1;
    }
    fs::path path = dir / (language + ".tsv");
    auto content = ReadFile(path);
    // Falling back is a message, not an error: the exit code stays 0 if the English table is good.
    // Faults are then reported against English.tsv. If English itself is missing, the second read
    // fails and the build stops.
    const bool standIn = !content;
    if (standIn) {
        std::cout << "texts: " << path.string() << " not found; Localization" << language
                  << " uses the English texts\n";
        path = dir / "English.tsv";
        content = ReadFile(path);
        if (!content) {
            std::cerr << path.string() << ":1: error: cannot read the English table\n";
            return 1;
        }
    }
    std::vector<Row> rows;
    // Returns before any output is written, so a faulty table leaves the previous generated file
    // as it was.
    if (!TableReader(path, names).Read(*content, rows)) return 1;

    std::ostringstream out;
    out << "// Generated from " << path.filename().string() << " by text_table_gen; edit the table.\n";
    if (standIn) out << "// " << language << ".tsv is not there yet: the English texts stand in.\n";
    out << "#include \"game/texts/LanguageTables.h\"\n\n"
        << "void Localization" << language << "::Prepare() {\n";
    int previous = 0;
    for (const auto& row : rows) {
        // Read guarantees ascending keys, so equal keys are neighbours: the first Info row assigns
        // and the other 13 append. No row has key 0, so the first row always assigns.
        out << "    mText[" << row.key << "] " << (row.key == previous ? "+=" : "=") << ' ' << Literal(row.text)
            << ";\n";
        previous = row.key;
    }
    out << "}\n";
    return WriteIfChanged(output, out.str()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "names") return Names(args[1], args[2]);
    if (args.size() == 5 && args[0] == "table") return Table(args[1], args[2], args[3], args[4]);
    std::cerr << "usage: text_table_gen names <TranslateState.h> <out.cpp>\n"
                 "       text_table_gen table <TranslateState.h> <tables dir> <Language> <out.cpp>\n";
    // 2 marks wrong usage; 1 means a fault in the input or a failed write.
    return 2;
}
