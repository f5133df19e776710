#pragma once
// The text service: every text the player sees is looked up here by key at
// the moment it is shown. The current language's texts live in one array
// indexed by key; each language table fills it through its static Prepare.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Platform.h"
#include "game/texts/TranslateState.h"

class Localization {
public:
    // Replaces the array with a fresh one ("???" everywhere, key 0 empty)
    // and lets the table of that language fill it. Languages without a table
    // of their own, and the separate simplified/traditional Chinese values,
    // get English.
    static void Prepare(engine::SystemLanguage language);
    // Prepare for the platform's system language. `--lang` sets that through
    // engine::Platform::SetSystemLanguage for one run; it is never stored.
    static void Init();

    // The current text of a key, exactly as the array holds it. A number
    // outside the keys (Count, None, negatives, or any key before the first
    // Prepare) gives "???" and a warning instead of reading past the array.
    static const std::string& Get(TranslateState translate);
    static const std::string& Get(int index);
    // Every "%v" replaced by the decimal digits of val.
    static std::string Get(TranslateState translate, int val);
    // Every "%v1" replaced by val1, then every "%v2" by val2.
    static std::string Get(TranslateState translate, int val1, int val2);

    // The table chosen for a language: the language itself when it has a
    // table, English otherwise.
    static engine::SystemLanguage TableLanguage(engine::SystemLanguage language);
    // The member name of a key ("Loading"), or its number for the numbers
    // that name no member.
    static std::string KeyName(int index);

    // Developer checks for the authors of the tables; the game never runs
    // them. They leave the array prepared for the last language checked.
    static void Test(engine::SystemLanguage language);
    static void TestEndLine(engine::SystemLanguage language, const std::vector<std::string>& baseText);
    static void Test();

    // Drops the array, as at process start.
    static void Reset();

    static constexpr int kCount = static_cast<int>(TranslateState::Count);

protected:
    static std::vector<std::string> mText;
};
