/*
 * Writes and reads the game's state files as marked text: groups, items within them and values
 * within those. For a save, Prepare empties the shared text mData, AddGroup, AddData and AddValue
 * append to it in order, and Save encodes it and either writes it or adds it to an open batch.
 * CommitBatch hands a batch over as a whole, and TakeEndedSaves later reports how it went. Load
 * runs the other way, through Unscramble and Parse into mGroups, whose items the DataItem getters
 * read. Both directions use the same mData, so a load discards a text being built.
 */
#include "game/core/Data.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"

namespace game {

std::string Data::mData;
std::vector<DataGroup> Data::mGroups;
std::string Data::mPathLoad;

namespace {

// The text form is |group^item:value:value. Marks are written without escaping, so names and
// values must not contain them. They are ASCII, which lets Parse split UTF-8 by bytes: no byte of
// a longer character can equal one.
constexpr char kGroupMark = '|';
constexpr char kItemMark = '^';
constexpr char kValueMark = ':';

bool gPathRead = false;
std::function<void(std::string_view)> gSaveObserver;
// Files that were there but could not be read in this run.
std::set<std::string, std::less<>> gUnreadable;

// Collects the files between BeginBatch and CommitBatch. A single Fail stops the whole batch from
// being written; the first reason is kept for the message and later ones are only counted.
struct Batch {
    std::vector<engine::BackgroundFiles::File> files;  // encoded, in save order
    bool failed = false;
    std::string firstError;
    int failedFiles = 0;
    void Fail(std::string reason) {
        failed = true;
        if (failedFiles++ == 0) firstError = std::move(reason);
    }
};
std::unique_ptr<Batch> gBatch;

const std::string& PathLoad() {
    if (!gPathRead) {
        Data::mPathLoad = engine::Files::PersistentDataPath().string();
        gPathRead = true;
    }
    return Data::mPathLoad;
}

// --- 16-bit units <-> UTF-8 ------------------------------------------------
// Characters of a state file are 16-bit units; the file holds them as UTF-8.

constexpr char16_t kReplacement = engine::kReplacementCharacter;

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Two halves must be joined before encoding. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600, and the extra ++i steps over the second half.
std::string UnitsToUtf8(const char16_t* units, std::size_t count) {
    std::string out;
    out.reserve(count + count / 4);
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t u = units[i];
        if (IsHigh(u) && i + 1 < count && IsLow(units[i + 1])) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            engine::AppendUtf8(out, cp);
            ++i;
        } else if (IsHigh(u) || IsLow(u)) {
            engine::AppendUtf8(out, kReplacement);  // a lone half has no UTF-8 form
        } else {
            engine::AppendUtf8(out, u);
        }
    }
    return out;
}

// The inverse of the joining in UnitsToUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
// give D83D and lower ten bits 0x200 give DE00. cp must not exceed 0x10FFFF, or the first half
// leaves its range.
void AppendUnits(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Bad bytes read as U+FFFD by the engine's one rule (engine/core/Utf8.h);
// nothing in a file can stop the read.
std::u16string Utf8ToUnits(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) AppendUnits(out, engine::DecodeUtf8At(bytes, i));
    return out;
}

std::u16string Utf16ToUnits(std::string_view bytes, bool bigEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned hi = bigEndian ? b[i] : b[i + 1];
        const unsigned lo = bigEndian ? b[i + 1] : b[i];
        out.push_back(static_cast<char16_t>((hi << 8) | lo));
    }
    // An odd last byte cannot form a unit and becomes one replacement character. Lone halves
    // copied above are left for UnitsToUtf8 to replace.
    if (bytes.size() % 2 != 0) out.push_back(kReplacement);
    return out;
}

std::u16string Utf32ToUnits(std::string_view bytes, bool bigEndian) {
    std::u16string out;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        char32_t cp = bigEndian
                          ? (char32_t(b[i]) << 24) | (char32_t(b[i + 1]) << 16) | (char32_t(b[i + 2]) << 8) | b[i + 3]
                          : (char32_t(b[i + 3]) << 24) | (char32_t(b[i + 2]) << 16) | (char32_t(b[i + 1]) << 8) | b[i];
        // Done before AppendUnits, which relies on cp being at most 0x10FFFF and would let a lone
        // half through.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        AppendUnits(out, cp);
    }
    if (bytes.size() % 4 != 0) out.push_back(kReplacement);
    return out;
}

// The plain whole-text read: UTF-8, or what a byte-order mark names.
std::u16string DecodeText(std::string_view bytes) {
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return Utf8ToUnits(bytes.substr(3));
    // Must be tested before the two-byte mark, because FF FE 00 00 also begins with FF FE. The sv
    // suffix keeps the zero bytes; a plain C string would end at the first.
    if (starts("\xFF\xFE\x00\x00"sv)) return Utf32ToUnits(bytes.substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return Utf32ToUnits(bytes.substr(4), true);
    if (starts("\xFF\xFE"sv)) return Utf16ToUnits(bytes.substr(2), false);
    if (starts("\xFE\xFF"sv)) return Utf16ToUnits(bytes.substr(2), true);
    return Utf8ToUnits(bytes);
}

// Splits at sep, dropping empty pieces.
template <class F>
void ForEachPiece(std::string_view text, char sep, F&& f) {
    std::size_t start = 0;
    // For a:b the pieces start at 0 and 2, then start becomes 4, above the size 3, and the loop
    // ends. The pieces are views into text, so f must copy what it keeps.
    while (start <= text.size()) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) f(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
    return t;
}

void AppendMarked(char mark, std::string_view text) {
    Data::mData.push_back(mark);
    Data::mData.append(text);
}

void AppendValue(int value) { AppendMarked(kValueMark, Data::IntText(value)); }
// Text must arrive as a string_view: a const char* would pick this overload, since pointer to bool
// is a standard conversion, and be written as 1.
void AppendValue(bool value) { AppendMarked(kValueMark, value ? "1" : "0"); }
void AppendValue(float value) { AppendMarked(kValueMark, Data::FloatText(value)); }
void AppendValue(std::string_view value) { AppendMarked(kValueMark, value); }

// The name Cash with 5 and true gives ^Cash:5:1. The AppendValue overloads have to stand above
// this template, since argument-dependent lookup finds nothing for int, bool or float.
template <class... V>
void AppendItem(std::string_view name, V... values) {
    AppendMarked(kItemMark, name);
    (AppendValue(values), ...);
}

}  // namespace

// --- reading values ----------------------------------------------------------

const std::string* DataItem::Value(int index) const {
    // mData[0] is the item's name, so value 0 is mData[1]. An item with two values has size 3:
    // index 1 passes and index 2 gives null.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= mData.size()) return nullptr;
    return &mData[static_cast<std::size_t>(index) + 1];
}

std::string DataItem::GetString(int index) const {
    const std::string* v = Value(index);
    return v ? *v : std::string();
}

int DataItem::GetInt(int index) const { return GetInt(index, 0); }

// def stands in only for an absent value. One that is present but does not parse gives 0, so for
// the text abc GetInt(0, 7) returns 0, not 7.
int DataItem::GetInt(int index, int def) const {
    const std::string* v = Value(index);
    if (v == nullptr) return def;
    int out = 0;
    return Data::ParseInt(*v, out) ? out : 0;
}

float DataItem::GetFloat(int index) const {
    const std::string* v = Value(index);
    float out = 0.0f;
    return v != nullptr && Data::ParseFloat(*v, out) ? out : 0.0f;
}

// Only the text 1 counts, which is what AppendValue writes for true; a missing value and the word
// true are both false.
bool DataItem::GetBool(int index) const {
    const std::string* v = Value(index);
    return v != nullptr && *v == "1";
}

void DataItem::GetValues(std::span<int> values) const {
    for (std::size_t e = 0; e < values.size(); ++e) values[e] = GetInt(static_cast<int>(e));
}

// Appends without clearing what the caller's vector holds, and starts at 1 to leave out the name.
void DataItem::GetValues(std::vector<std::string>& values) const {
    for (std::size_t i = 1; i < mData.size(); ++i) values.push_back(mData[i]);
}

// --- number texts ---------------------------------------------------------------

std::string Data::IntText(int value) { return std::to_string(value); }

std::string Data::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The general form with up to seven significant digits. Written with "."
    // whatever the machine's locale, so a file moves between machines.
    char buffer[32];
    // Gives 0.75 for 0.75 and 1.234568E+07 for 12345678; ParseFloat accepts both forms. snprintf
    // follows the C locale, so a decimal comma can appear and is replaced below.
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text(buffer);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

bool Data::ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checked at each digit, so value cannot overflow however long the text is. One above the
        // maximum passes here because -2147483648 is valid; the check after the sign refuses it
        // for positive numbers.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool Data::ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // std::from_chars accepts no leading plus, so one is removed here and a second is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    // Files from machines with a decimal comma hold "0,75": accept either mark.
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos) {
        // A single comma is taken as the decimal mark, while 1,234.5 and 1,2,3 are refused.
        if (copy.find('.') != std::string::npos || copy.find(',', comma + 1) != std::string::npos) return false;
        copy[comma] = '.';
    }
    if (copy == "Infinity" || copy == "-Infinity") {
        out = copy.front() == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    if (copy == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // from_chars also knows spellings such as inf and nan; this filter keeps them out, so only the
    // words handled above give non-finite values.
    for (char c : copy)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return false;
    float value = 0.0f;
    const auto result = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // The whole text must be used up, or 1.5-2 would read as 1.5. A number beyond float's range
    // fails here too, and out stays untouched.
    if (result.ec != std::errc() || result.ptr != copy.data() + copy.size()) return false;
    out = value;
    return true;
}

// --- writing -------------------------------------------------------------------

void Data::Prepare() { mData.clear(); }
void Data::AddGroup(std::string_view name) { AppendMarked(kGroupMark, name); }
void Data::AddData(std::string_view name) { AppendItem(name); }
void Data::AddData(std::string_view name, std::string_view value) { AppendItem(name, value); }
void Data::AddData(std::string_view name, int value) { AppendItem(name, value); }
void Data::AddData(std::string_view name, bool value) { AppendItem(name, value); }
void Data::AddData(std::string_view name, float value) { AppendItem(name, value); }
void Data::AddData(std::string_view name, int value1, int value2) { AppendItem(name, value1, value2); }
void Data::AddData(std::string_view name, int value1, bool value2) { AppendItem(name, value1, value2); }
void Data::AddData(std::string_view name, std::string_view value1, int value2) { AppendItem(name, value1, value2); }
void Data::AddData(std::string_view name, std::string_view value1, bool value2) { AppendItem(name, value1, value2); }
void Data::AddData(std::string_view name, int value1, int value2, int value3) {
    AppendItem(name, value1, value2, value3);
}
void Data::AddData(std::string_view name, std::string_view value1, int value2, int value3) {
    AppendItem(name, value1, value2, value3);
}
void Data::AddData(std::string_view name, bool value1, bool value2) { AppendItem(name, value1, value2); }
void Data::AddData(std::string_view name, bool value1, bool value2, bool value3) {
    AppendItem(name, value1, value2, value3);
}
void Data::AddData(std::string_view name, std::span<const int> values) {
    AppendItem(name);
    for (int v : values) AppendValue(v);
}
void Data::AddData(std::string_view name, const std::vector<std::string>& values) {
    AppendItem(name);
    for (const auto& v : values) AppendValue(std::string_view(v));
}
// Extends whatever was appended last, so call it after AddData. Straight after AddGroup, the value
// would become part of the group's name.
void Data::AddValue(int value) { AppendValue(value); }
void Data::AddValue(int value1, int value2) {
    AppendValue(value1);
    AppendValue(value2);
}
void Data::AddValue(bool value) { AppendValue(value); }
void Data::AddValue(std::string_view value) { AppendValue(value); }

// --- the stored form --------------------------------------------------------------

std::string Data::Scramble(std::string_view plainUtf8, std::uint8_t key) {
    std::u16string units = Utf8ToUnits(plainUtf8);
    for (char16_t& u : units) u = static_cast<char16_t>(u ^ key);
    units.insert(units.begin(), static_cast<char16_t>(key));
    return UnitsToUtf8(units.data(), units.size());
}

std::string Data::Unscramble(std::string_view fileBytes) {
    std::u16string units = DecodeText(fileBytes);
    if (units.empty()) return {};
    // Copied by value because the loop also changes the first unit, to 0, before the return skips
    // it. XOR with the same key restores the rest.
    const char16_t key = units.front();
    for (char16_t& u : units) u = static_cast<char16_t>(u ^ key);
    return UnitsToUtf8(units.data() + 1, units.size() - 1);
}

// The text |Player^Cash:5:1|X yields group Player with one item (Cash, 5, 1), then group X without
// items. The strings are copied, so the groups outlive the text.
std::vector<DataGroup> Data::Parse(std::string_view plainUtf8) {
    std::vector<DataGroup> groups;
    ForEachPiece(plainUtf8, kGroupMark, [&](std::string_view groupText) {
        DataGroup group;
        bool named = false;
        ForEachPiece(groupText, kItemMark, [&](std::string_view itemText) {
            if (!named) {
                group.mName = std::string(itemText);
                named = true;
                return;
            }
            DataItem item;
            ForEachPiece(itemText, kValueMark, [&](std::string_view field) { item.mData.emplace_back(field); });
            if (!item.mData.empty()) group.mItems.push_back(std::move(item));
        });
        if (named) groups.push_back(std::move(group));
    });
    return groups;
}

std::string Data::Encode() {
    // Appended to mData itself, so X is the last group of each encoded text, and a second Encode
    // without Prepare in between would add another.
    AddGroup("X");
    const auto key = static_cast<std::uint8_t>(engine::Random::Range(1, 256));
    return Scramble(mData, key);
}

void Data::Decode(std::string_view fileBytes) {
    mData = Unscramble(fileBytes);
    mGroups = Parse(mData);
}

engine::FileResult Data::Save(std::string_view filename) {
    const std::string name(filename);
    // A file that was there but failed to read is not overwritten. The refusal also fails an open
    // batch, so none of its other files are written either.
    if (IsUnreadable(filename)) {
        mData.clear();
        engine::FileResult refused{false, name + " could not be read at the start"};
        if (gBatch)
            gBatch->Fail(refused.error);
        else
            engine::Log::Warning("Didn't save " + name + ": it could not be read at the start");
        return refused;
    }
    std::string bytes = Encode();
    std::string path = GetPath() + name;
    engine::FileResult result;
    // In a batch the bytes are only queued, and the result returned says nothing about the disk;
    // CommitBatch and TakeEndedSaves report that.
    if (gBatch) {
        gBatch->files.push_back({std::move(path), std::move(bytes)});
    } else {
        // After every save handed over before it, as a later save must be.
        engine::BackgroundFiles::WaitAll();
        result = engine::Files::WriteAll(path, bytes);
        if (!result) engine::Log::Warning("Couldn't save " + name + ": " + result.error);
    }
    // Called on a copy, so the observer may replace or clear gSaveObserver without destroying the
    // function that is running. It is told of queued saves and failed writes too, but not of
    // refused ones.
    if (gSaveObserver) {
        const auto observer = gSaveObserver;
        observer(filename);
    }
    return result;
}

// Replaces a batch still open, whose queued files are then dropped unwritten.
void Data::BeginBatch() { gBatch = std::make_unique<Batch>(); }

void Data::FailBatch(std::string reason) {
    if (gBatch) gBatch->Fail(std::move(reason));
}

namespace {

engine::FileResult NothingWritten(const std::string& firstError, std::size_t failedFiles) {
    std::string reason = firstError;
    if (failedFiles > 1) reason += " (and " + std::to_string(failedFiles - 1) + " more)";
    return {false, reason + "; nothing of this save was written, so the saved files stay of one moment"};
}

engine::FileResult ResultOf(const engine::BackgroundFiles::Outcome& outcome) {
    if (!outcome.unwritten.empty()) {
        const engine::BackgroundFiles::Unwritten& first = outcome.unwritten.front();
        return NothingWritten(first.path.filename().string() + ": " + first.error, outcome.unwritten.size());
    }
    if (!outcome.committed) return {false, "the save could not be finished: " + outcome.committed.error};
    return {};
}

}  // namespace

engine::FileResult Data::CommitBatch() {
    if (!gBatch) return {};
    // Moving the batch out closes it on both paths below, so the next Save writes directly again.
    const std::unique_ptr<Batch> batch = std::move(gBatch);
    if (batch->failed) return NothingWritten(batch->firstError, static_cast<std::size_t>(batch->failedFiles));
    engine::BackgroundFiles::Write(std::move(batch->files));
    return {};
}

void Data::WaitForSaves() { engine::BackgroundFiles::WaitAll(); }

// Gives one result for each ended batch, so a write that fails after CommitBatch has returned
// shows up here.
std::vector<engine::FileResult> Data::TakeEndedSaves() {
    std::vector<engine::FileResult> results;
    for (const engine::BackgroundFiles::Outcome& outcome : engine::BackgroundFiles::TakeEnded())
        results.push_back(ResultOf(outcome));
    return results;
}

bool Data::Load(std::string_view filename) {
    // The text and groups are emptied before reading, so after a missing or failed file the old
    // groups cannot be taken for this one's.
    Prepare();
    mGroups.clear();
    const std::string path = GetPath() + std::string(filename);
    engine::ReadResult read = engine::Files::Read(path);
    if (read.status == engine::ReadStatus::Missing) return false;
    // A missing file may be created by a later Save, but a failed one is remembered, and Save
    // refuses its name until Reset.
    if (read.status == engine::ReadStatus::Failed) {
        gUnreadable.emplace(filename);
        engine::Log::Warning("Couldn't read " + std::string(filename) + ": " + read.error +
                             "; its values stay at their defaults, and no state file is saved in this run "
                             "(they stay as they are)");
        return false;
    }
    Decode(read.bytes);
    return true;
}

bool Data::IsUnreadable(std::string_view filename) { return gUnreadable.find(filename) != gUnreadable.end(); }

std::vector<std::string> Data::UnreadableFiles() { return {gUnreadable.begin(), gUnreadable.end()}; }

void Data::RemoveStaleTemporaries() {
    const int removed = engine::Files::RemoveStaleTemporaries(PathLoad());
    if (removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of an interrupted save");
}

std::string Data::GetPath() { return PathLoad() + "/"; }

bool Data::FileExists(std::string_view filename) { return engine::Files::Exists(GetPath() + std::string(filename)); }

void Data::SetSaveObserver(std::function<void(std::string_view)> observer) { gSaveObserver = std::move(observer); }

// A batch still open is dropped unwritten. Clearing gUnreadable lets Save accept those names
// again, and clearing gPathRead makes the next GetPath ask the engine for the folder anew.
void Data::Reset() {
    mData.clear();
    mGroups.clear();
    mPathLoad.clear();
    gPathRead = false;
    gSaveObserver = nullptr;
    gUnreadable.clear();
    gBatch.reset();
    engine::BackgroundFiles::Reset();
}

}  // namespace game
