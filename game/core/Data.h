#pragma once
// The save store: every state file is built as "|group^item:value" text,
// scrambled with a one-character key per save and written whole; reading
// unscrambles and splits it back into groups and items. One file at a time:
// the buffer and the parsed groups are shared by every owner.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"

namespace game {

// One parsed item: field 0 is its name, fields 1.. its values.
class DataItem {
public:
    std::vector<std::string> mData;

    const std::string& GetName() const { return mData.front(); }
    int GetCount() const { return static_cast<int>(mData.size()) - 1; }
    std::string GetString(int index) const;
    int GetInt(int index) const;
    // def only when the value is absent; a value that is no number reads 0.
    int GetInt(int index, int def) const;
    float GetFloat(int index) const;
    bool GetBool(int index) const;
    // Element e takes GetInt(e).
    void GetValues(std::span<int> values) const;
    void GetValues(std::vector<std::string>& values) const;

private:
    const std::string* Value(int index) const;
};

class DataGroup {
public:
    std::string mName;
    std::vector<DataItem> mItems;
};

class Data {
public:
    // The text being built (UTF-8), or the unscrambled text just read.
    static std::string mData;
    static std::vector<DataGroup> mGroups;
    static std::string mPathLoad;

    static void Prepare();
    static void AddGroup(std::string_view name);
    static void AddData(std::string_view name);
    static void AddData(std::string_view name, std::string_view value);
    static void AddData(std::string_view name, const char* value) { AddData(name, std::string_view(value)); }
    static void AddData(std::string_view name, int value);
    static void AddData(std::string_view name, bool value);
    static void AddData(std::string_view name, float value);
    static void AddData(std::string_view name, int value1, int value2);
    static void AddData(std::string_view name, int value1, bool value2);
    static void AddData(std::string_view name, std::string_view value1, int value2);
    static void AddData(std::string_view name, std::string_view value1, bool value2);
    static void AddData(std::string_view name, int value1, int value2, int value3);
    // A literal must not slip into the flag forms: these keep it a text.
    static void AddData(std::string_view name, const char* value1, int value2) {
        AddData(name, std::string_view(value1), value2);
    }
    static void AddData(std::string_view name, const char* value1, bool value2) {
        AddData(name, std::string_view(value1), value2);
    }
    static void AddData(std::string_view name, const char* value1, int value2, int value3) {
        AddData(name, std::string_view(value1), value2, value3);
    }
    static void AddData(std::string_view name, std::string_view value1, int value2, int value3);
    static void AddData(std::string_view name, bool value1, bool value2);
    static void AddData(std::string_view name, bool value1, bool value2, bool value3);
    static void AddData(std::string_view name, std::span<const int> values);
    // An array must not decay into the flag form either.
    template <std::size_t N>
    static void AddData(std::string_view name, const int (&values)[N]) {
        AddData(name, std::span<const int>(values));
    }
    static void AddData(std::string_view name, const std::vector<int>& values) {
        AddData(name, std::span<const int>(values));
    }
    static void AddData(std::string_view name, const std::vector<std::string>& values);
    static void AddValue(int value);
    static void AddValue(int value1, int value2);
    static void AddValue(bool value);
    static void AddValue(std::string_view value);
    static void AddValue(const char* value) { AddValue(std::string_view(value)); }

    // Closes the text, scrambles it with a fresh key and replaces the file
    // atomically (inside a batch: stages it for CommitBatch). A refused write
    // is logged as a warning and returned. A file that was there but could
    // not be read in this run is never written over: what it holds was not
    // loaded, so a save would put less in its place.
    static engine::FileResult Save(std::string_view filename);
    // False (and no groups) when the file does not exist or cannot be read;
    // the second is logged as a warning and keeps the file from being saved
    // over for the rest of the run.
    static bool Load(std::string_view filename);
    static std::string GetPath();
    static bool FileExists(std::string_view filename);
    // Whether a file was there at its load but could not be read.
    static bool IsUnreadable(std::string_view filename);

    // The state files that were there but could not be read in this run.
    static std::vector<std::string> UnreadableFiles();

    // A save of several files: every Save between these two encodes its
    // file; the commit hands them to engine::BackgroundFiles, which writes
    // and flushes each file's temporary, then renames them in save order,
    // after every save committed before. When one of them could not be
    // written (or the batch was failed), none is renamed: the files on disk
    // stay of one moment. Inside a batch a failed file is not logged on its
    // own: the result says what went wrong, once, for the caller to report.
    // A Save outside a batch writes at once, after the saves handed over.
    static void BeginBatch();
    static void FailBatch(std::string reason);
    // Hands the batch over and returns: its result comes from
    // TakeEndedSaves. A failed batch is the result here, and nothing of it
    // is handed over.
    static engine::FileResult CommitBatch();
    // Until every batch handed over is on disk or has failed.
    static void WaitForSaves();
    // The results of the batches handed over that have ended since the last
    // call, in order; never waits.
    static std::vector<engine::FileResult> TakeEndedSaves();

    // The load and the save without the file: the bytes of a file into the
    // text and the groups, and the text built so far closed and scrambled
    // into the bytes of a file.
    static void Decode(std::string_view fileBytes);
    static std::string Encode();

    // Removes what killed saves left in the data folder (the game's own
    // temporaries, nothing else).
    static void RemoveStaleTemporaries();

    // The stored bytes of a plain text under a key, and the way back; the
    // file format in both directions (tests and tools build files with them).
    static std::string Scramble(std::string_view plainUtf8, std::uint8_t key);
    static std::string Unscramble(std::string_view fileBytes);
    // Splits an unscrambled text into groups, items and values.
    static std::vector<DataGroup> Parse(std::string_view plainUtf8);

    // Texts of numbers as the files hold them: no grouping, "." for floats.
    static std::string IntText(int value);
    static std::string FloatText(float value);
    static bool ParseInt(std::string_view text, int& out);
    static bool ParseFloat(std::string_view text, float& out);

    // Test seam: told the name of every file just written, in order.
    static void SetSaveObserver(std::function<void(std::string_view)> observer);

    static void Reset();
};

}  // namespace game
