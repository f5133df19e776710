/*
 * Checks the text format of the state files and the scrambling around it. A file is a key
 * character followed by text, in which "|" starts a group, "^" an item and ":" a value. Load reads
 * the file, unscrambles it into Data::mData and splits that into Data::mGroups; writing runs
 * through Prepare, AddGroup, AddData or AddValue, and then Save. Both directions work on static
 * state of Data, so a new text begins with Prepare, and a load replaces the groups of the one
 * before.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

using DataTest = CoreTest;

// One group as the reader sees it: its name and each item's fields.
struct GroupView {
    std::string name;
    std::vector<std::vector<std::string>> items;
    // The defaulted comparison lets EXPECT_EQ compare whole nested lists at once.
    bool operator==(const GroupView&) const = default;
};

// Copies the parsed groups into plain strings. The first string of an item is its name and its
// values follow.
std::vector<GroupView> View(const std::vector<DataGroup>& groups) {
    std::vector<GroupView> out;
    for (const auto& g : groups) {
        GroupView v{g.mName, {}};
        for (const auto& item : g.mItems) v.items.push_back(item.mData);
        out.push_back(v);
    }
    return out;
}

struct ParseCase {
    const char* name;
    std::string plain;
    std::vector<GroupView> expected;
};

class ParseTable : public DataTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseTable, SplitsAsTheStoredTextIsRead) {
    const ParseCase& c = GetParam();
    WritePlain("Case.dat", c.plain);
    ASSERT_TRUE(Data::Load("Case.dat"));
    // The unscrambled text is kept exactly, doubled marks included; empty pieces disappear only in
    // the groups.
    EXPECT_EQ(Data::mData, c.plain);
    EXPECT_EQ(View(Data::mGroups), c.expected);
}

// Splitting drops empty pieces at each level, and what follows moves up. "Cash::5" becomes Cash
// and 5, so 5 is now the first value. In "|^Cash:1^Level:2" the group has no name, so its first
// piece "Cash:1" becomes the name and is not split at the colon. An item made of colons only has
// no pieces left and is dropped. No closing X group is needed for the last group to be read.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseTable,
    ::testing::Values(
        ParseCase{
            "plain", "|Main^Cash:20000:5^Level:1|X", {{"Main", {{"Cash", "20000", "5"}, {"Level", "1"}}}, {"X", {}}}},
        ParseCase{"empty_value_moves_the_rest_up", "|Main^Cash::5|X", {{"Main", {{"Cash", "5"}}}, {"X", {}}}},
        ParseCase{"nameless_item_takes_its_first_value", "|Main^:5|X", {{"Main", {{"5"}}}, {"X", {}}}},
        ParseCase{
            "nameless_group_takes_its_first_item", "|^Cash:1^Level:2|X", {{"Cash:1", {{"Level", "2"}}}, {"X", {}}}},
        ParseCase{"runs_of_marks_make_nothing", "||Main^^Cash:::7||X", {{"Main", {{"Cash", "7"}}}, {"X", {}}}},
        ParseCase{"item_of_marks_only_is_dropped", "|Main^:::^Level:3", {{"Main", {{"Level", "3"}}}}},
        ParseCase{"text_before_the_first_group_is_a_group", "Main^A:1|X", {{"Main", {{"A", "1"}}}, {"X", {}}}},
        ParseCase{"no_marks_at_all", "hello", {{"hello", {}}}},
        ParseCase{"value_mark_alone_names_a_group", "|^:|^:", {{":", {}}, {":", {}}}},
        ParseCase{"only_marks", "||^^", {}}, ParseCase{"empty", "", {}},
        ParseCase{"utf8_text_value", "|T^Name:Zażółć:東京|X", {{"T", {{"Name", "Zażółć", "東京"}}}, {"X", {}}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DataTest, ZeroByteFileLoadsWithoutGroups) {
    WriteRaw("Empty.dat", "");
    // A file without even a key character still counts as loaded; it just yields no groups.
    EXPECT_TRUE(Data::Load("Empty.dat"));
    EXPECT_TRUE(Data::mGroups.empty());
}

TEST_F(DataTest, KeyCharacterOnlyLoadsWithoutGroups) {
    for (std::uint8_t key : {0x00, 0x41, 0x7C, 0x80, 0xFF}) {
        // Scrambling an empty text leaves the key character alone, which must not be taken for
        // content, not even when the key equals the group mark.
        WriteRaw("Key.dat", Data::Scramble("", key));
        EXPECT_TRUE(Data::Load("Key.dat")) << int(key);
        EXPECT_TRUE(Data::mGroups.empty()) << int(key);
        EXPECT_EQ(Data::mData, "") << int(key);
    }
}

TEST_F(DataTest, EveryKeyReadsBack) {
    // Key 0 leaves the text as it is, 0x7C is the group mark itself, 0x80 and
    // above take two bytes in the file; the reader only trusts character 0.
    const std::string plain = "|Main^Cash:20000:5^Name:Łódź|X";
    for (std::uint8_t key : {0x00, 0x41, 0x7C, 0x80, 0xFF}) {
        const std::string stored = Data::Scramble(plain, key);
        WriteRaw("Key.dat", stored);
        ASSERT_TRUE(Data::Load("Key.dat"));
        EXPECT_EQ(Data::mData, plain) << int(key);
        ASSERT_EQ(Data::mGroups.size(), 2u);
        // Item 1 is Name, and value 0 is the first string after that name.
        EXPECT_EQ(Data::mGroups[0].mItems[1].GetString(0), "Łódź") << int(key);
    }
    // The length 3 is given because the text starts with a NUL, at which a string built from the
    // bare literal would end.
    EXPECT_EQ(Data::Scramble("|X", 0x00), std::string("\0|X", 3));
    // "|" is 0x7C and "X" is 0x58; XOR with 0x80 makes them 0xFC and 0xD8, each of which takes two
    // bytes in UTF-8.
    EXPECT_EQ(Data::Scramble("|X", 0x80), "\xC2\x80\xC3\xBC\xC3\x98");  // U+0080, U+00FC, U+00D8
}

TEST_F(DataTest, ScramblesOnlyTheLowByteOfEachUnit) {
    // U+0141 (Ł) XOR 0x41 is U+0100; characters beyond 16 bits are two units.
    EXPECT_EQ(Data::Scramble("Ł", 0x41), "\x41\xC4\x80");
    const std::string emoji = "\xF0\x9F\x94\xA7";  // U+1F527, two surrogates
    // The two units are D83D and DD27. XOR with 0x41 makes them D87C and DD66, and since the high
    // bytes don't change they remain a valid surrogate pair that can be written as UTF-8.
    EXPECT_EQ(Data::Unscramble(Data::Scramble(emoji, 0x41)), emoji);
}

TEST_F(DataTest, AMalformedNameReadsAsOneReplacementAndThenRoundTripsUnchanged) {
    // A cut-short sequence in a group's name: one U+FFFD, the letters after it kept.
    const std::string stored = Data::Scramble("|Na\xC3me^V:1|X", 0x5A);
    const std::string read = Data::Unscramble(stored);
    EXPECT_EQ(read, "|Na\xEF\xBF\xBDme^V:1|X");
    // The same bytes come out of the repaired text, so the replacement was already made when the
    // damaged text was first scrambled, and another round changes nothing more.
    EXPECT_EQ(Data::Scramble(read, 0x5A), stored);
    WriteRaw("Bad.dat", stored);
    ASSERT_TRUE(Data::Load("Bad.dat"));
    ASSERT_FALSE(Data::mGroups.empty());
    EXPECT_EQ(Data::mGroups[0].mName, "Na\xEF\xBF\xBDme");
}

TEST_F(DataTest, BinaryBytesOfAStoredFileReadBack) {
    // Key 0x7C turns "|" into NUL, "q" into CR and "v" into LF.
    const std::string plain = "|G^qv:vq|X";
    const std::string stored = Data::Scramble(plain, 0x7C);
    ASSERT_NE(stored.find('\0'), std::string::npos);
    ASSERT_NE(stored.find('\r'), std::string::npos);
    ASSERT_NE(stored.find('\n'), std::string::npos);
    // The file layer has to carry the bytes untouched: ending at NUL or translating line ends
    // would alter the text after unscrambling.
    WriteRaw("Bin.dat", stored);
    ASSERT_TRUE(Data::Load("Bin.dat"));
    EXPECT_EQ(Data::mData, plain);
}

TEST_F(DataTest, ByteOrderMarksNameTheEncoding) {
    const std::string stored = Data::Scramble("|A^B:1|X", 0x41);
    // The mark has to be skipped before the key is read, or its first character would be taken for
    // the key.
    EXPECT_EQ(Data::Unscramble("\xEF\xBB\xBF" + stored), "|A^B:1|X");
    std::string utf16le = "\xFF\xFE";
    // All stored characters are below 0x80 with this key, so a zero byte after each one makes it a
    // little-endian UTF-16 unit.
    for (char c : stored) {
        utf16le.push_back(c);
        utf16le.push_back('\0');
    }
    EXPECT_EQ(Data::Unscramble(utf16le), "|A^B:1|X");
}

TEST_F(DataTest, SaveThenLoadGivesTheGroupsAndValues) {
    Data::Prepare();
    Data::AddGroup("Main");
    Data::AddData("Cash", 20000, 5);
    ASSERT_TRUE(Data::Save("Main.dat"));
    ASSERT_TRUE(Data::Load("Main.dat"));
    // Only Main was added; the closing group X comes from Save.
    ASSERT_EQ(Data::mGroups.size(), 2u);
    EXPECT_EQ(Data::mGroups[1].mName, "X");
    EXPECT_TRUE(Data::mGroups[1].mItems.empty());
    const DataItem& cash = Data::mGroups[0].mItems.at(0);
    EXPECT_EQ(cash.GetName(), "Cash");
    // The count leaves out the name, and so do the indexes: index 0 is 20000.
    EXPECT_EQ(cash.GetCount(), 2);
    EXPECT_EQ(cash.GetInt(0), 20000);
    EXPECT_EQ(cash.GetInt(1), 5);
    // An index past the last value is no error. It gives 0, the default passed by the caller, or
    // an empty string.
    EXPECT_EQ(cash.GetInt(2), 0);
    EXPECT_EQ(cash.GetInt(2, 7), 7);
    EXPECT_EQ(cash.GetString(5), "");
    EXPECT_FALSE(cash.GetBool(0));
}

// Scripts the per-save key.
class FixedKey final : public engine::RandomSource {
public:
    explicit FixedKey(int key) : mKey(key) {}
    // Ignores the bounds, so the caller gets the scripted key whatever range it asks for.
    int RangeInt(int, int) override { return mKey; }
    float RangeFloat(float a, float) override { return a; }
    void Seed(std::uint32_t) override {}

private:
    int mKey;
};

TEST_F(DataTest, TwoSavesOfOneStateDifferButReadTheSame) {
    auto save = [](int key) {
        // The source is set before Save, so the key for this file is the one passed in.
        engine::Random::SetSource(std::make_unique<FixedKey>(key));
        Data::Prepare();
        Data::AddGroup("Main");
        Data::AddData("Level", 12);
        Data::Save("Main.dat");
        return engine::Files::ReadAll(engine::Files::InData("Main.dat")).value();
    };
    const std::string a = save(0x21), b = save(0x35);
    // Both keys are below 0x80, so each character of this plain text takes one byte in either
    // file.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a[0], b[0]);
    // Two stored bytes at one place differ by 0x21 XOR 0x35 = 0x14, which is not zero, so no place
    // can match, the key character included.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], b[i]) << i;
    EXPECT_EQ(Data::Unscramble(a), Data::Unscramble(b));
}

TEST_F(DataTest, MissingFileClearsAnEarlierLoad) {
    WritePlain("A.dat", "|Main^A:1|X");
    ASSERT_TRUE(Data::Load("A.dat"));
    ASSERT_FALSE(Data::mGroups.empty());
    // A failed load also empties the groups, so a caller that ignores the result doesn't read the
    // values of the earlier file.
    EXPECT_FALSE(Data::Load("Nothing.dat"));
    EXPECT_TRUE(Data::mGroups.empty());
    EXPECT_FALSE(Data::FileExists("Nothing.dat"));
    EXPECT_TRUE(Data::FileExists("A.dat"));
}

struct ValueCase {
    const char* name;
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
};

class ValueTable : public DataTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTable, ReadsEachGetter) {
    const ValueCase& c = GetParam();
    DataItem item;
    item.mData = {"Item", c.text};
    // The default 7 serves only a value that is absent. Text that is there but is no int, such as
    // "abc", reads as 0.
    EXPECT_EQ(item.GetInt(0, 7), c.asInt);
    EXPECT_FLOAT_EQ(item.GetFloat(0), c.asFloat);
    EXPECT_EQ(item.GetBool(0), c.asBool);
}

// An int takes blanks and a sign but no point, comma or exponent, and a number out of range gives
// 0 instead of wrapping. A float takes one comma as a decimal point, so "0,75" is 0.75, but
// "1,2,3" is 0. A bool is true for "1" alone, not for the word "true". The smallest int is written
// as a subtraction because the literal 2147483648 doesn't fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueTable,
    ::testing::Values(ValueCase{"one", "1", 1, 1.0f, true}, ValueCase{"true_word", "true", 0, 0.0f, false},
                      ValueCase{"letters", "abc", 0, 0.0f, false}, ValueCase{"negative", "-42", -42, -42.0f, false},
                      ValueCase{"plus_and_spaces", " +17 ", 17, 17.0f, false},
                      ValueCase{"smallest", "-2147483648", -2147483647 - 1, -2147483648.0f, false},
                      ValueCase{"too_big", "2147483648", 0, 2147483648.0f, false},
                      ValueCase{"grouped", "1.000", 0, 1.0f, false}, ValueCase{"point", "0.75", 0, 0.75f, false},
                      ValueCase{"comma", "0,75", 0, 0.75f, false}, ValueCase{"exponent", "1E+07", 0, 1e7f, false},
                      ValueCase{"two_commas", "1,2,3", 0, 0.0f, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DataTest, NumbersAreWrittenWithoutGroupingAndWithAPoint) {
    // Where this locale isn't installed the call changes nothing, and the checks hold just the
    // same.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed, a decimal comma
    EXPECT_EQ(Data::IntText(-1234567), "-1234567");
    EXPECT_EQ(Data::FloatText(0.75f), "0.75");
    EXPECT_EQ(Data::FloatText(0.2f), "0.2");
    EXPECT_EQ(Data::FloatText(1234567.0f), "1234567");
    // At most seven significant digits are written: 1234567 still fits, while 12345678 is rounded
    // and gets an exponent.
    EXPECT_EQ(Data::FloatText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(Data::FloatText(0.00001f), "1E-05");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST_F(DataTest, ValuesRoundTripThroughEveryWriter) {
    Data::Prepare();
    Data::AddGroup("G");
    Data::AddData("I", std::numeric_limits<int>::min());
    Data::AddData("F", 3.1415927f);
    Data::AddData("B", true);
    // A string literal turns into a bool by a standard conversion, which ranks ahead of
    // std::string, so the expected T:text also shows that a text overload is picked.
    Data::AddData("T", "text");
    Data::AddData("IB", 3, false);
    Data::AddData("TI", "code", -9);
    Data::AddData("TB", "code", true);
    Data::AddData("III", 1, 2, 3);
    Data::AddData("TII", "c", 4, 5);
    Data::AddData("BB", true, false);
    Data::AddData("BBB", false, true, true);
    const int array[] = {7, -8, 9};
    Data::AddData("Array", array);
    Data::AddData("List", std::vector<std::string>{"a", "b"});
    // Opens an item with a name only; the AddValue calls below append to this latest item, giving
    // Values:1:2:3:1:x.
    Data::AddData("Values");
    Data::AddValue(1);
    Data::AddValue(2, 3);
    Data::AddValue(true);
    Data::AddValue("x");
    ASSERT_TRUE(Data::Save("All.dat"));
    ASSERT_TRUE(Data::Load("All.dat"));
    EXPECT_EQ(Data::mData,
              "|G^I:-2147483648^F:3.141593^B:1^T:text^IB:3:0^TI:code:-9^TB:code:1^III:1:2:3^TII:c:4:5^BB:1:0"
              "^BBB:0:1:1^Array:7:-8:9^List:a:b^Values:1:2:3:1:x|X");
    const auto& items = Data::mGroups[0].mItems;
    EXPECT_EQ(items[0].GetInt(0), std::numeric_limits<int>::min());
    EXPECT_FLOAT_EQ(items[1].GetFloat(0), 3.141593f);
    // There is one place more than stored values. The -1 shows that GetValues writes 0 into the
    // spare place instead of leaving it alone.
    int read[4] = {-1, -1, -1, -1};
    items[11].GetValues(read);
    EXPECT_EQ(read[0], 7);
    EXPECT_EQ(read[2], 9);
    EXPECT_EQ(read[3], 0);
    // Reading into a vector appends, so what it held before stays in front.
    std::vector<std::string> list{"kept"};
    items[12].GetValues(list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "a", "b"}));
}

TEST_F(DataTest, TornWriteKeepsTheOldFile) {
    Data::Prepare();
    Data::AddGroup("Main");
    Data::AddData("Level", 3);
    ASSERT_TRUE(Data::Save("Main.dat"));
    const std::string before = ReadRaw("Main.dat");

    engine::LogCapture log;
    // Makes the next write fail part way, after a good file is already in place.
    engine::Files::SetWriteFaultAfter(4);
    Data::Prepare();
    Data::AddGroup("Main");
    Data::AddData("Level", 99);
    EXPECT_FALSE(Data::Save("Main.dat"));
    // The fault is lifted at once, so it can't reach writes made later in the process.
    engine::Files::SetWriteFaultAfter(std::nullopt);

    EXPECT_TRUE(log.Contains("Couldn't save Main.dat"));
    EXPECT_EQ(ReadRaw("Main.dat"), before);
    // Nothing but Main.dat may remain, so a failed save must clean up any other file it made.
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        EXPECT_EQ(entry.path().filename(), "Main.dat") << "left behind: " << entry.path();
}

TEST_F(DataTest, RandomBytesNeverStopTheReader) {
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
    // round can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(static_cast<std::size_t>(gen() % 300), '\0');
        for (char& c : bytes) c = static_cast<char>(gen());
        WriteRaw("Noise.dat", bytes);
        // A true result says only that the file was read, not that its contents make sense.
        EXPECT_TRUE(Data::Load("Noise.dat"));
        // An item holds at least its name, even one parsed from noise, so code may read its first
        // string without checking.
        for (const auto& g : Data::mGroups)
            for (const auto& item : g.mItems) EXPECT_FALSE(item.mData.empty());
    }
}

}  // namespace
}  // namespace game::test
