// The table generator must refuse a broken table with the file and line of
// the fault, and stand English in for a table that is not written yet.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Splits at "\n" and drops it. A final newline adds no empty last line, so "a\nb\n" gives two
// lines, and Join puts the newlines back.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Index of the first line that starts with prefix.
std::size_t Find(const std::vector<std::string>& lines, const std::string& prefix) {
    // Callers pass the key with its tab, since "5" alone would also match a row such as "53". With
    // no match the test is marked failed but goes on with index 0.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    ADD_FAILURE() << "no line starts with " << prefix;
    return 0;
}

// The status is what std::system returned, unconverted; the tests compare it with 0 and nothing
// else.
struct GenRun {
    int status;
    std::string output;
};

class GeneratorTest : public ::testing::Test {
protected:
    // Each test works in a directory named after itself, emptied first in case an earlier run
    // stopped before TearDown. The real English table is only read; the tests edit copies of its
    // lines.
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("text_table_gen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        english = Lines(ReadAll(fs::path(BH_TEXT_TABLES_DIR) / "English.tsv"));
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the real generator as a child process on the tables in dir. Both output streams go to
    // log.txt, so messages can be checked whichever stream they use. The paths are quoted because
    // they may hold spaces. Tables must be written before the call.
    GenRun Generate(const std::string& language) {
        const fs::path log = dir / "log.txt";
        const std::string command = std::string("\"") + BH_TEXT_TABLE_GEN + "\" table \"" + BH_TEXT_KEYS_HEADER +
                                    "\" \"" + dir.string() + "\" " + language + " \"" + (dir / "out.cpp").string() +
                                    "\" >\"" + log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        return {status, ReadAll(log)};
    }

    // Replaces any earlier table of that language. Binary mode keeps "\n" as one byte, and the
    // temporary stream closes the file at the end of the statement, before Generate reads it.
    void Write(const std::string& language, const std::vector<std::string>& lines) {
        std::ofstream(dir / (language + ".tsv"), std::ios::binary) << Join(lines);
    }

    fs::path dir;
    std::vector<std::string> english;
};

TEST_F(GeneratorTest, GoodTableBecomesItsPrepare) {
    Write("English", english);
    Write("German", english);
    const auto run = Generate("German");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto code = ReadAll(dir / "out.cpp");
    EXPECT_NE(code.find("void LocalizationGerman::Prepare()"), std::string::npos);
    EXPECT_NE(code.find("mText[4] = \"Loading...\";"), std::string::npos);
    // Key 0 gets no assignment in the generated code. In the line count below, 426 stands for one
    // assignment per key and 13 for the further pieces of key 2, which has 14.
    EXPECT_EQ(code.find("mText[0]"), std::string::npos);
    // Info is set once and then grown piece by piece.
    EXPECT_EQ(Lines(code).size(), 0u + 4 + 426 + 13 + 1);
    EXPECT_NE(code.find("mText[2] += "), std::string::npos);
}

TEST_F(GeneratorTest, MissingTableStandsInWithEnglish) {
    Write("English", english);
    // Only English.tsv exists here. The run must succeed and mention the absent file, and the
    // function must still carry the name of the language asked for.
    const auto run = Generate("Polish");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Polish.tsv not found"), std::string::npos) << run.output;
    EXPECT_NE(ReadAll(dir / "out.cpp").find("void LocalizationPolish::Prepare()"), std::string::npos);
}

// One way to break a good table. The edit gets a copy of the lines and the zero-based index of
// row, while reported lines count from 1. A lineShift of 1 therefore means the position row had
// before the edit, 2 the line after it and 0 the line before.
struct Fault {
    const char* name;
    const char* row;  // the line the fault is on
    std::function<void(std::vector<std::string>&, std::size_t)> edit;
    const char* message;
    int lineShift;  // reported line relative to row
};

TEST_F(GeneratorTest, BrokenTablesStopWithFileAndLine) {
    // In "order" keys 10 and 11 change places, so 10 is met one line late: shift 2. In "pieces"
    // the last piece of key 2 is removed, key 3 moves up one line and the shortage is reported
    // there: shift 0. "overlong" spells '/' (0x2F) in two bytes where one is enough.
    const Fault faults[] = {
        {"duplicate", "5\t", [](auto& l, std::size_t i) { l.insert(l.begin() + i, l[i - 1]); }, "duplicate key 4", 1},
        {"missing", "5\t", [](auto& l, std::size_t i) { l.erase(l.begin() + i); }, "missing key 5", 1},
        {"order", "10\t", [](auto& l, std::size_t i) { std::swap(l[i], l[i + 1]); }, "key 10 out of order", 2},
        {"name", "4\t", [](auto& l, std::size_t i) { l[i] = "4\tLoad\tLoading..."; }, "key 4 is 'Loading', not 'Load'",
         1},
        {"unnamed", "69\t", [](auto& l, std::size_t i) { l[i] = "69\tResults\tResults"; },
         "key 69 is '-', not 'Results'", 1},
        {"escape", "4\t", [](auto& l, std::size_t i) { l[i] = "4\tLoading\tLoading\\x"; }, "bad escape '\\x'", 1},
        {"utf8", "4\t", [](auto& l, std::size_t i) { l[i] = "4\tLoading\tLoad\xC3(ing"; }, "invalid UTF-8", 1},
        {"overlong", "4\t", [](auto& l, std::size_t i) { l[i] = "4\tLoading\t\xC0\xAF"; }, "invalid UTF-8", 1},
        {"pieces", "3\t", [](auto& l, std::size_t i) { l.erase(l.begin() + i - 1); },
         "key 2 (Info) needs 14 pieces, found 13", 0},
        {"tabs", "4\t", [](auto& l, std::size_t i) { l[i] = "4 Loading Loading..."; }, "a row needs", 1},
        {"range", "426\t", [](auto& l, std::size_t i) { l.insert(l.begin() + i + 1, "427\t-\tx"); },
         "key 427 outside 1..426", 2},
    };
    for (const auto& fault : faults) {
        auto lines = english;
        // The index is taken before the edit, which may add or remove lines; lineShift is measured
        // from this old position.
        const auto row = Find(lines, fault.row);
        fault.edit(lines, row);
        Write("German", lines);
        const auto run = Generate("German");
        const std::string where =
            (dir / "German.tsv").string() + ":" + std::to_string(row + fault.lineShift) + ": error: ";
        EXPECT_NE(run.status, 0) << fault.name;
        EXPECT_NE(run.output.find(where + fault.message), std::string::npos)
            << fault.name << ": expected " << where << fault.message << "\ngot: " << run.output;
    }
}

}  // namespace
