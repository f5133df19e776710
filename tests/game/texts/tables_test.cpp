// Checks every language table against the rules all tables share and the
// particular rules of its language, and compares the rows whose wording is
// fixed word for word (quoted/<Language>.tsv).

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "game/texts/Localization.h"

using engine::Platform;
using engine::SystemLanguage;
namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// Loads a language and copies all its texts, so the copy outlives the next Prepare. Key 0 is
// included to make the index in the vector equal the key.
Texts Prepared(SystemLanguage language) {
    Localization::Prepare(language);
    Texts texts;
    for (int key = 0; key < Localization::kCount; ++key) texts.push_back(Localization::Get(key));
    return texts;
}

std::string Name(SystemLanguage language) { return std::string(Platform::LanguageName(language)); }

// Counts occurrences that do not overlap. The part must not be empty, or the search would never
// move on. Counting "%v" also counts "%v1" and "%v2".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Compares bytes, so it works for marks of several bytes such as "。" as well as for ASCII.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Decodes each character and checks the result. For "é", bytes C3 A9, the lead gives length 2 and
// the bits 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9, which is at least 0x80 and so
// valid.
bool ValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
        // Length 0 means a byte that cannot start a character, such as a stray continuation byte.
        // The second test catches a character cut off by the end of the text and keeps the loop
        // below inside the string.
        if (length == 0 || i + length > text.size()) return false;
        // The shift leaves only the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // The smallest code point that needs each length. C0 AF decodes to 0x2F, which is below
        // 0x80 and is refused as overlong. Surrogates and values above 0x10FFFF are refused too.
        static constexpr unsigned kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// key -> text of a file in the tables' row format; key 2's pieces are joined.
std::map<int, std::string> ReadRows(const fs::path& path) {
    std::map<int, std::string> rows;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Files with CRLF line ends then read the same as those with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        // With no tab at all, tab1 + 1 wraps round to 0 and the second search starts at the front;
        // it finds nothing either, and the row is reported and skipped.
        if (tab1 == std::string::npos || tab2 == std::string::npos) {
            ADD_FAILURE() << path << ": bad row " << line;
            continue;
        }
        std::string text;
        for (std::size_t i = tab2 + 1; i < line.size(); ++i) {
            // "\n" and "\t" become the control characters, and any other escaped character stands
            // for itself, so a doubled backslash gives one. A lone backslash at the end of the
            // line is kept.
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            } else {
                text += line[i];
            }
        }
        // Appending is what joins the pieces of key 2, in file order. For a key with one row it
        // just sets the text. The name in the middle column is not looked at.
        rows[std::stoi(line.substr(0, tab1))] += text;
    }
    return rows;
}

// The final mark of a text in the ASCII sense: one of . ? ! : or none.
char Mark(const std::string& text) {
    // Only the last byte is examined. Full-width marks consist of bytes above 0x7F and so count as
    // no mark here; the checks for Chinese and Japanese use EndsWith for them.
    if (text.empty()) return '\0';
    const char last = text.back();
    return last == '.' || last == '?' || last == '!' || last == ':' ? last : '\0';
}

const std::set<int> kLicenceNames = {81, 83, 85, 87, 89, 91, 93, 95};

const std::vector<SystemLanguage> kLanguages = {
    SystemLanguage::English, SystemLanguage::German,  SystemLanguage::French,
    SystemLanguage::Chinese, SystemLanguage::Italian, SystemLanguage::Japanese,
    SystemLanguage::Polish,  SystemLanguage::Russian, SystemLanguage::Spanish,
};

// Runs each rule once per language, with the English texts as the reference for placeholders, line
// breaks and final marks.
class TableTest : public ::testing::TestWithParam<SystemLanguage> {
protected:
    void SetUp() override {
        Platform::Reset();
        if (!fs::exists(fs::path(BH_TEXT_TABLES_DIR) / (Name(GetParam()) + ".tsv")))
            GTEST_SKIP() << Name(GetParam()) << ".tsv is not written yet; English stands in";
        // Both calls fill the same static array, so the tested language goes last and stays loaded
        // for the test.
        english = Prepared(SystemLanguage::English);
        texts = Prepared(GetParam());
    }
    void TearDown() override { Localization::Reset(); }

    bool Is(SystemLanguage language) const { return GetParam() == language; }

    Texts english;
    Texts texts;
};

TEST_P(TableTest, EveryKeyIsFilledWithValidText) {
    EXPECT_EQ(texts[0], "");
    for (int key = 1; key < Localization::kCount; ++key) {
        EXPECT_NE(texts[key], "???") << key;
        EXPECT_FALSE(texts[key].empty()) << key;
        EXPECT_TRUE(ValidUtf8(texts[key])) << key;
    }
    // The text of key 2 is built by appending. If a second Prepare did not start afresh, its
    // pieces would be there twice.
    EXPECT_EQ(Prepared(GetParam()), texts) << "a second Prepare must give the same texts";
}

TEST_P(TableTest, PlaceholdersMatchEnglish) {
    for (int key = 1; key < Localization::kCount; ++key) {
        // The Italian text of key 280 does without the number, so it must hold no placeholder at
        // all.
        const bool countless = Is(SystemLanguage::Italian) && key == 280;
        EXPECT_EQ(Count(texts[key], "%v"), countless ? 0 : Count(english[key], "%v")) << key << ": " << texts[key];
        // A numbered placeholder would pass the count above, since "%v1" contains "%v"; this check
        // rules it out.
        EXPECT_EQ(Count(texts[key], "%v1") + Count(texts[key], "%v2"), 0) << key;
    }
}

TEST_P(TableTest, LineBreaksMatchEnglish) {
    // These Japanese texts must be on one line, whatever the number of breaks in English; it is a
    // requirement and not just a permission.
    const std::set<int> oneLine = Is(SystemLanguage::Japanese) ? std::set<int>{17, 18, 20, 98} : std::set<int>{};
    for (int key = 1; key < Localization::kCount; ++key)
        EXPECT_EQ(Count(texts[key], "\n"), oneLine.count(key) ? 0 : Count(english[key], "\n")) << key;
}

TEST_P(TableTest, LicenceNamesNameTheModelOnTheirSecondLine) {
    static const std::map<SystemLanguage, std::string> word = {
        {SystemLanguage::English, "License"},     {SystemLanguage::German, "Lizenz"},
        {SystemLanguage::French, "Licence"},      {SystemLanguage::Italian, "Licenza"},
        {SystemLanguage::Japanese, "ライセンス"}, {SystemLanguage::Polish, "Licencja"},
        {SystemLanguage::Russian, "Лицензия"},    {SystemLanguage::Spanish, "Licencia"},
    };
    for (int key : kLicenceNames) {
        // The model is what follows the first line break of the English name, so the other tables
        // must repeat it letter for letter.
        const std::string model = english[key].substr(english[key].find('\n') + 1);
        // Chinese puts the word after the model and leaves the first line empty. It has no entry
        // in the map, and at() is not reached for it because only one branch is evaluated.
        const std::string expected =
            Is(SystemLanguage::Chinese) ? "\n" + model + "执照" : word.at(GetParam()) + "\n" + model;
        EXPECT_EQ(texts[key], expected) << key;
    }
}

TEST_P(TableTest, StoreListingIsJoinedFromItsPieces) {
    // The file is read a second time, independently of the generator, so an error in joining or
    // unescaping on either side shows as a difference.
    const auto rows = ReadRows(fs::path(BH_TEXT_TABLES_DIR) / (Name(GetParam()) + ".tsv"));
    // Must stop the test here, because rows.at(2) throws when the key is absent.
    ASSERT_TRUE(rows.count(2));
    EXPECT_EQ(texts[2], rows.at(2));
    EXPECT_EQ(Count(texts[2], "\n"), 0);

    // Twelve feature lines: English opens them with an en dash, German,
    // French and Chinese with a hyphen; French goes on in small letters.
    const std::string dash = Is(SystemLanguage::English) ? "\u2013 " : "- ";
    if (Is(SystemLanguage::English) || Is(SystemLanguage::German) || Is(SystemLanguage::French) ||
        Is(SystemLanguage::Chinese)) {
        EXPECT_EQ(Count(texts[2], dash), 12) << texts[2];
        // The pieces are joined with nothing between them, so the opening sentence ends directly
        // against the first dash, as in ".- ".
        const std::string stop = Is(SystemLanguage::Chinese) ? "。" : ".";
        EXPECT_NE(texts[2].find(stop + dash), std::string::npos) << "the opening sentence runs into the first line";
    }
    if (Is(SystemLanguage::French)) {
        for (auto at = texts[2].find(dash); at != std::string::npos; at = texts[2].find(dash, at + 1)) {
            const auto next = static_cast<unsigned char>(texts[2][at + dash.size()]);
            // An accented letter starts with a byte of 0x80 or more, which islower cannot judge,
            // so it is accepted without knowing its case.
            EXPECT_TRUE(std::islower(next) || next >= 0x80) << texts[2].substr(at, 20);
        }
    }
    // Seven keywords; German and French keep the English ones.
    const std::string comma = Is(SystemLanguage::Chinese) ? "，" : ", ";
    if (Is(SystemLanguage::English) || Is(SystemLanguage::German) || Is(SystemLanguage::French) ||
        Is(SystemLanguage::Chinese)) {
        // Seven keywords have six separators between them.
        EXPECT_EQ(Count(texts[3], comma), 6) << texts[3];
    }
    if (Is(SystemLanguage::German) || Is(SystemLanguage::French)) {
        EXPECT_EQ(texts[3], english[3]);
    }
}

TEST_P(TableTest, NamesStayInLatinLetters) {
    const std::map<int, std::string> names = {
        {71, "Facebook"},    {72, "Facebook"}, {73, "Google Play"}, {74, "Google Play"}, {75, "Game Center"},
        {76, "Game Center"}, {1, "Bolthaven"}, {380, "Bolthaven"},  {309, "Korvan"},     {311, "Korvan"},
        {312, "Ulmarq"},     {314, "Korvan"},  {315, "Ulmarq"},     {319, "Korvan"},     {321, "Korvan"},
        {323, "Korvan"},     {325, "Korvan"},  {327, "Korvan"},     {345, "Korvan"},     {351, "Korvan"},
        {359, "Korvan"},
    };
    for (const auto& [key, name] : names)
        EXPECT_NE(texts[key].find(name), std::string::npos) << key << ": " << texts[key];
    // The title itself appears in the short description and the welcome
    // line (and may in the long description), nowhere else.
    for (int key = 3; key < Localization::kCount; ++key) {
        if (key != 380) {
            EXPECT_EQ(texts[key].find("Bolthaven"), std::string::npos) << key;
        }
    }
}

TEST_P(TableTest, NoMarkup) {
    for (int key = 1; key < Localization::kCount; ++key)
        EXPECT_EQ(texts[key].find_first_of("<>[]{}"), std::string::npos) << key << ": " << texts[key];
}

TEST_P(TableTest, FinalMarksFollowTheLanguage) {
    const bool fullWidth = Is(SystemLanguage::Chinese) || Is(SystemLanguage::Japanese);
    int bareQuestions = 0;
    for (int key = 1; key < Localization::kCount; ++key) {
        const auto& text = texts[key];
        const char base = Mark(english[key]);
        if (!fullWidth) {
            // Spanish key 18 ends in an exclamation mark, whatever the English text ends in.
            const char expected = Is(SystemLanguage::Spanish) && key == 18 ? '!' : base;
            EXPECT_EQ(Mark(text), expected) << key << ": " << text;
            // Spanish opens what it closes.
            if (Is(SystemLanguage::Spanish) && (base == '?' || base == '!')) {
                // The opening mark may stand anywhere, since a question or exclamation can begin
                // in the middle of a text.
                EXPECT_NE(text.find(base == '?' ? "¿" : "¡"), std::string::npos) << key << ": " << text;
            }
            continue;
        }
        // From here on the language is Chinese or Japanese. Mark sees only ASCII, so a full-width
        // ending needs its own test, and a text that still ends in an ASCII mark can be told
        // apart.
        const bool stop = EndsWith(text, "。"), colon = EndsWith(text, "："), bang = EndsWith(text, "！");
        const bool question = EndsWith(text, "？");
        const bool ascii = Mark(text) != '\0';
        if (Is(SystemLanguage::Chinese)) {
            // These three keys keep the ASCII colon and would fail the ban on ASCII marks below.
            if (key == 32 || key == 33 || key == 34) {
                EXPECT_TRUE(EndsWith(text, ":")) << key << ": " << text;
            } else if (key == 405) {
                // Key 405 must end without any mark, even if English has one.
                EXPECT_FALSE(stop || colon || bang || question || ascii) << key << ": " << text;
            } else {
                // Comparing two truth values catches both a missing mark and a surplus one.
                EXPECT_EQ(stop, base == '.') << key << ": " << text;
                EXPECT_EQ(question, base == '?') << key << ": " << text;
                EXPECT_EQ(bang, base == '!') << key << ": " << text;
                EXPECT_EQ(colon, base == ':') << key << ": " << text;
                EXPECT_FALSE(ascii) << key << ": " << text;
            }
            continue;
        }
        // Japanese asks as a statement: "...か。", now and then "...か".
        if (base == '?') {
            // A question without the final stop is allowed but counted; the limit is checked once
            // all keys have been seen.
            if (EndsWith(text, "か"))
                ++bareQuestions;
            else
                EXPECT_TRUE(EndsWith(text, "か。")) << key << ": " << text;
        } else {
            EXPECT_EQ(stop, base == '.') << key << ": " << text;
        }
        EXPECT_EQ(bang, base == '!') << key << ": " << text;
        EXPECT_EQ(colon, base == ':') << key << ": " << text;
    }
    // The counter is raised only for Japanese, so the other languages pass with 0.
    EXPECT_LE(bareQuestions, 4);
}

TEST_P(TableTest, PunctuationFollowsTheScript) {
    for (int key = 1; key < Localization::kCount; ++key) {
        const auto& text = texts[key];
        if (Is(SystemLanguage::German) || Is(SystemLanguage::French)) {
            // Only the ordinary space is looked for; a no-break space before the mark has other
            // bytes and is not counted.
            for (const char* spaced : {" ?", " !", " :"}) EXPECT_EQ(Count(text, spaced), 0) << key << ": " << text;
        } else if (Is(SystemLanguage::Japanese)) {
            EXPECT_EQ(text.find_first_of(".:!()?"), std::string::npos) << key << ": " << text;
            // Needs a search of its own: find_first_of works on single bytes, and the three bytes
            // of "？" in its set would also match parts of other characters.
            EXPECT_EQ(Count(text, "？"), 0) << key << ": " << text;
            for (auto at = text.find(','); at != std::string::npos; at = text.find(',', at + 1)) {
                // An ASCII comma is allowed only between two digits, as in "1,000". The limits are
                // tested first, so a comma at either end of the text fails without reading past
                // it.
                const bool inNumber = at > 0 && at + 1 < text.size() &&
                                      std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
                                      std::isdigit(static_cast<unsigned char>(text[at + 1]));
                EXPECT_TRUE(inNumber) << key << ": " << text;
            }
        } else if (Is(SystemLanguage::English)) {
            // Key 2 is exempt because the English listing uses en dashes, which are not ASCII.
            for (unsigned char c : text) EXPECT_TRUE(c < 0x80 || key == 2) << key << ": " << text;
        }
    }
}

TEST_P(TableTest, QuotedRowsAreVerbatim) {
    const fs::path quoted = fs::path(BH_TEXT_QUOTED_DIR) / (Name(GetParam()) + ".tsv");
    // Quoted rows are optional for a language, but a file that exists must hold at least one row.
    if (!fs::exists(quoted)) GTEST_SKIP() << "no quoted rows for " << Name(GetParam());
    const auto rows = ReadRows(quoted);
    EXPECT_FALSE(rows.empty());
    for (const auto& [key, text] : rows) {
        // The key comes from a file and is used as an index, so a value out of range has to end
        // the test before texts[key] is read.
        ASSERT_GT(key, 0);
        ASSERT_LT(key, Localization::kCount);
        EXPECT_EQ(texts[key], text) << Name(GetParam()) << " key " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TableTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<SystemLanguage>& p) { return Name(p.param); });

}  // namespace
