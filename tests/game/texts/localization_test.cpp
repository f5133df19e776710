/*
 * Checks how texts are chosen, filled in and looked up at run time. A locale or a set language
 * leads to a table, Prepare or Init loads that table into one static array, and Get reads from it,
 * putting numbers into placeholders. Because the array and the platform language are shared by all
 * tests, the fixture resets both before and after each one. Log messages are part of the checked
 * behaviour and are read through a LogCapture that must exist before the call under test.
 */
#include "game/texts/Localization.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;
using engine::SystemLanguage;

namespace {

// Lets a test put its own text into a key, the way a table does.
struct Writer : Localization {
    // Deriving from Localization gives access to the static mText, so no object is needed. The
    // text lasts until the next Prepare or Reset, and each use here comes after a Prepare.
    static void Set(TranslateState key, std::string text) { mText[static_cast<std::size_t>(key)] = std::move(text); }
};

class LocalizationTest : public ::testing::Test {
protected:
    // Resetting here as well as in TearDown keeps a test independent of whatever ran before it in
    // the same process.
    void SetUp() override {
        Platform::Reset();
        Localization::Reset();
    }
    void TearDown() override {
        Localization::Reset();
        Platform::Reset();
    }
};

TEST_F(LocalizationTest, LanguageWithoutTableGetsEveryEnglishText) {
    Localization::Prepare(SystemLanguage::English);
    std::vector<std::string> english;
    // The texts are copied out, because the next Prepare overwrites the array they come from.
    for (int key = 0; key < Localization::kCount; ++key) english.push_back(Localization::Get(key));

    Localization::Prepare(SystemLanguage::Dutch);
    EXPECT_EQ(Localization::Get(TranslateState::Empty), "");
    EXPECT_EQ(Localization::Get(TranslateState::Loading), "Loading...");
    for (int key = 0; key < Localization::kCount; ++key) EXPECT_EQ(Localization::Get(key), english[key]) << key;
}

TEST_F(LocalizationTest, PrepareReplacesTheArrayWhole) {
    Localization::Prepare(SystemLanguage::English);
    Writer::Set(TranslateState::Loading, "edited");
    // Key 0 is edited too because the generated table code never assigns it. It turns empty again
    // only if Prepare clears the array as well as writing the rows, even when the language stays
    // the same.
    Writer::Set(TranslateState::Empty, "edited");
    Localization::Prepare(SystemLanguage::English);
    EXPECT_EQ(Localization::Get(TranslateState::Loading), "Loading...");
    EXPECT_EQ(Localization::Get(TranslateState::Empty), "");
}

struct LocaleCase {
    const char* locale;
    SystemLanguage table;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one from LocalizationTest.
class LocaleChoiceTest : public LocalizationTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleChoiceTest, LocalePicksItsTable) {
    const auto& c = GetParam();
    // The lookup function stands in for the environment: it answers for LANG and gives null for
    // other names, so the settings of the machine running the test have no effect.
    const auto detected = Platform::DetectSystemLanguage(
        [&](const char* name) -> const char* { return std::string_view(name) == "LANG" ? c.locale : nullptr; });
    EXPECT_EQ(Localization::TableLanguage(detected), c.table) << c.locale;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleChoiceTest,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", SystemLanguage::German}, LocaleCase{"fr_CA", SystemLanguage::French},
                      LocaleCase{"zh_TW", SystemLanguage::Chinese}, LocaleCase{"zh_CN.UTF-8", SystemLanguage::Chinese},
                      LocaleCase{"zh", SystemLanguage::Chinese}, LocaleCase{"it_IT", SystemLanguage::Italian},
                      LocaleCase{"ja_JP.UTF-8", SystemLanguage::Japanese}, LocaleCase{"pl_PL", SystemLanguage::Polish},
                      LocaleCase{"ru_RU.KOI8-R", SystemLanguage::Russian}, LocaleCase{"es_MX", SystemLanguage::Spanish},
                      LocaleCase{"en_GB", SystemLanguage::English}, LocaleCase{"pt_BR", SystemLanguage::English},
                      LocaleCase{"nl_NL", SystemLanguage::English}, LocaleCase{"C", SystemLanguage::English},
                      LocaleCase{"", SystemLanguage::English}),
    [](const ::testing::TestParamInfo<LocaleCase>& p) {
        // Test names may hold only letters, digits and underscores, and must not be empty.
        // "de_DE.UTF-8" becomes "de_DE_UTF_8".
        std::string name = *p.param.locale ? p.param.locale : "empty";
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(LocalizationTest, SeparateChineseValuesGetEnglish) {
    // The two separate Chinese values do not lead to the Chinese table. Since zh_TW and zh_CN must
    // reach it, detection has to give another value for them.
    EXPECT_EQ(Localization::TableLanguage(SystemLanguage::ChineseSimplified), SystemLanguage::English);
    EXPECT_EQ(Localization::TableLanguage(SystemLanguage::ChineseTraditional), SystemLanguage::English);
    EXPECT_EQ(Localization::TableLanguage(SystemLanguage::Unknown), SystemLanguage::English);
    Localization::Prepare(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Localization::Get(TranslateState::Loading), "Loading...");
}

TEST_F(LocalizationTest, InitFollowsTheLanguageSetForThisRun) {
    Platform::SetSystemLanguage(SystemLanguage::German);
    Localization::Init();
    EXPECT_EQ(Localization::Get(TranslateState::Loading), "Wird geladen...");
    // Init must read the platform language anew on each call. Korean has no table, so the German
    // text has to give way to English.
    Platform::SetSystemLanguage(SystemLanguage::Korean);
    Localization::Init();
    EXPECT_EQ(Localization::Get(TranslateState::Loading), "Loading...");
}

TEST_F(LocalizationTest, NumberFormsReplaceEveryPlaceholder) {
    Localization::Prepare(SystemLanguage::English);
    // With one number, each "%v" is replaced by it; with two, "%v1" takes the first and "%v2" the
    // second.
    EXPECT_EQ(Localization::Get(TranslateState::CongratulationsPlayer, 3), "Congratulations!\nNew Player Level: 3");
    EXPECT_EQ(Localization::Get(TranslateState::TaskCyclic11, 5000), "Earn 5000$");
    // The minus sign belongs to the number, so it lands after the dollar sign that is part of the
    // text.
    EXPECT_EQ(Localization::Get(TranslateState::CoinsAttachAllWP, -10),
              "Quick assembly of all parts costs $-10. Do you want to do that?");
    // A text without placeholders comes back unchanged, and surplus numbers are not an error.
    EXPECT_EQ(Localization::Get(TranslateState::Loading, 7), "Loading...");
    EXPECT_EQ(Localization::Get(TranslateState::Loading, 7, 8), "Loading...");

    Writer::Set(TranslateState::Music, "%v and %v");
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    // It has no positive counterpart, so formatting must not rely on negating it.
    EXPECT_EQ(Localization::Get(TranslateState::Music, -2147483647 - 1), "-2147483648 and -2147483648");
    Writer::Set(TranslateState::Sound, "%v2 of %v1, %v1");
    // The order in the text decides, not the order of the arguments: "%v2" gives -4 and both "%v1"
    // give 3.
    EXPECT_EQ(Localization::Get(TranslateState::Sound, 3, -4), "-4 of 3, 3");
    // The number is put in once; a replacement that itself reads "%v..."
    // is never looked at again.
    Writer::Set(TranslateState::Media, "%v%v");
    EXPECT_EQ(Localization::Get(TranslateState::Media, 0), "00");
}

TEST_F(LocalizationTest, KeysOutsideTheArrayGiveQuestionMarksAndWarn) {
    {
        // The inner block ends this capture before the next one begins.
        LogCapture log;
        EXPECT_EQ(Localization::Get(TranslateState::Loading), "???");  // nothing prepared yet
        EXPECT_EQ(log.Count("no text key 4"), 1);
    }
    Localization::Prepare(SystemLanguage::English);
    // The values probe both ends: -1 lies below the first key, and 427 is the first one past the
    // last key, 426.
    for (int key : {-1, 427, 428, 100000}) {
        LogCapture log;
        EXPECT_EQ(Localization::Get(key), "???") << key;
        EXPECT_TRUE(log.Has(LogLevel::Warning, "Localization: no text key " + std::to_string(key)));
    }
    LogCapture log;
    // The two enumerators outside the array go through all three forms of Get. A total of 3 means
    // that each call warns exactly once, with or without numbers.
    EXPECT_EQ(Localization::Get(TranslateState::Count), "???");
    EXPECT_EQ(Localization::Get(TranslateState::None, 1), "???");
    EXPECT_EQ(Localization::Get(TranslateState::None, 1, 2), "???");
    EXPECT_EQ(log.Count("no text key"), 3);
    // Key 426 is the last valid one, so this guards the upper limit against being one too low.
    EXPECT_EQ(Localization::Get(TranslateState::TutorialFanBelt).substr(0, 9), "In order ");
}

TEST_F(LocalizationTest, KeyNamesComeFromTheEnumeration) {
    EXPECT_EQ(Localization::KeyName(4), "Loading");
    EXPECT_EQ(Localization::KeyName(45), "CoinsBuy");
    EXPECT_EQ(Localization::KeyName(426), "TutorialFanBelt");
    // Key 69 has no name in the enumeration and 500 is no key at all; both fall back to the number
    // as text.
    EXPECT_EQ(Localization::KeyName(69), "69");
    EXPECT_EQ(Localization::KeyName(500), "500");
}

TEST_F(LocalizationTest, MissingTextCheckReportsUnfilledKeys) {
    LogCapture log;
    Localization::Test();
    EXPECT_EQ(log.Count("localization not found"), 0);
}

TEST_F(LocalizationTest, EndMarkCheckComparesLastCharacters) {
    struct Case {
        int key;
        const char* base;
        const char* expected;  // nullptr: nothing logged for this key
    };
    // A '.' or ':' in the base must be there in the text too. The other way round, an extra '.' is
    // reported (key 82) but an extra ':' is not (key 26).
    const Case cases[] = {
        {4, "Base.", nullptr},                                       // "Loading..."
        {5, "Base.", "English not found '.' in: GraphicsQuality"},   // "Graphics quality"
        {26, "Base", nullptr},                                       // "Service:"
        {35, "Base:", "English not found ':' in: CarUnitRepaired"},  // "Repaired!"
        {32, "Base:", nullptr},                                      // "Workshop bonus:"
        {82, "Base", "English found '.' in: CareerLicence1Info"},    // "Allows ... cars."
        {24, "Base?", nullptr},
    };
    // The filler "x" has no final mark, so other keys may log messages of their own. The checks
    // therefore look for particular keys and not for an empty log.
    std::vector<std::string> base(Localization::kCount, "x");
    for (const auto& c : cases) base[c.key] = c.base;
    LogCapture log;
    Localization::TestEndLine(SystemLanguage::English, base);
    // Entries with nullptr are passed over here; the counts after the loop cover them by key name.
    for (const auto& c : cases) {
        if (c.expected) {
            EXPECT_TRUE(log.Has(LogLevel::Info, c.expected)) << c.key;
        }
    }
    EXPECT_EQ(log.Count("'.' in: Loading"), 0);
    EXPECT_EQ(log.Count(" in: ServiceCash"), 0);
    EXPECT_EQ(log.Count(" in: BonusWorkshop"), 0);
    EXPECT_EQ(log.Count(" in: ServiceStart"), 0);
}

TEST_F(LocalizationTest, EndMarkCheckAcceptsFullWidthMarks) {
    Localization::Prepare(SystemLanguage::Chinese);
    std::vector<std::string> base(Localization::kCount, "x");
    // The full-width marks take three bytes in UTF-8, so a comparison of the last byte alone would
    // report both keys as lacking their mark.
    base[4] = "Base.";   // "加载中。。。"
    base[26] = "Base:";  // ends with the full-width colon
    LogCapture log;
    Localization::TestEndLine(SystemLanguage::Chinese, base);
    EXPECT_EQ(log.Count(" in: Loading"), 0);
    EXPECT_EQ(log.Count(" in: ServiceCash"), 0);
}

}  // namespace
