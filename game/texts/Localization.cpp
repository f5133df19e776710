/*
 * Loads one language at a time into a shared list of texts, indexed by key number, and hands the
 * texts out with numbers filled in. Prepare must run before a lookup can find anything, and each
 * further Prepare replaces the whole list. The Test functions go through the same Prepare, so they
 * also change the language in use, and they report gaps and mismatched endings to the log.
 */
#include "game/texts/Localization.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/texts/LanguageTables.h"

using engine::Log;
using engine::Platform;
using engine::SystemLanguage;

std::vector<std::string> Localization::mText;

namespace {

const std::string kMissing = "???";

struct Table {
    SystemLanguage language;
    void (*prepare)();
};

// English stays first: TableFor falls back to the front entry, and TableLanguage names English for
// a language without a table.
constexpr std::array kTables{
    Table{SystemLanguage::English, &LocalizationEnglish::Prepare},
    Table{SystemLanguage::German, &LocalizationGerman::Prepare},
    Table{SystemLanguage::French, &LocalizationFrench::Prepare},
    Table{SystemLanguage::Chinese, &LocalizationChinese::Prepare},
    Table{SystemLanguage::Italian, &LocalizationItalian::Prepare},
    Table{SystemLanguage::Japanese, &LocalizationJapanese::Prepare},
    Table{SystemLanguage::Polish, &LocalizationPolish::Prepare},
    Table{SystemLanguage::Russian, &LocalizationRussian::Prepare},
    Table{SystemLanguage::Spanish, &LocalizationSpanish::Prepare},
};

const Table& TableFor(SystemLanguage language) {
    for (const auto& table : kTables)
        if (table.language == language) return table;
    return kTables.front();
}

// The search resumes behind the inserted value, so a value that contains the pattern is not
// replaced again. The pattern must not be empty, as it would match at every position without end.
void ReplaceAll(std::string& text, std::string_view pattern, std::string_view value) {
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + value.size()))
        text.replace(at, pattern.size(), value);
}

// The last code point of a UTF-8 text, as its bytes ("" for an empty text).
std::string_view LastCharacter(std::string_view text) {
    if (text.empty()) return {};
    auto start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.substr(start);
}

}  // namespace

void Localization::Prepare(SystemLanguage language) {
    std::vector<std::string> fresh(kCount, kMissing);
    fresh[0].clear();
    mText = std::move(fresh);
    TableFor(TableLanguage(language)).prepare();
}

void Localization::Init() { Prepare(Platform::GetSystemLanguage()); }

const std::string& Localization::Get(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mText.size()) {
        Log::Warning("Localization: no text key " + std::to_string(index));
        return kMissing;
    }
    return mText[static_cast<std::size_t>(index)];
}

const std::string& Localization::Get(TranslateState translate) { return Get(static_cast<int>(translate)); }

std::string Localization::Get(TranslateState translate, int val) {
    std::string text = Get(translate);
    ReplaceAll(text, "%v", std::to_string(val));
    return text;
}

// Works on a copy, so the stored text keeps its marks: "%v1/%v2" with 3 and 10 gives "3/10".
std::string Localization::Get(TranslateState translate, int val1, int val2) {
    std::string text = Get(translate);
    ReplaceAll(text, "%v1", std::to_string(val1));
    ReplaceAll(text, "%v2", std::to_string(val2));
    return text;
}

SystemLanguage Localization::TableLanguage(SystemLanguage language) {
    for (const auto& table : kTables)
        if (table.language == language) return language;
    return SystemLanguage::English;
}

std::string Localization::KeyName(int index) {
    if (index >= 0 && index < kCount && *kTranslateStateNames[index] != '\0') return kTranslateStateNames[index];
    return std::to_string(index);
}

void Localization::Test(SystemLanguage language) {
    Prepare(language);
    const std::string name(Platform::LanguageName(language));
    for (int key = 0; key < kCount; ++key) {
        const auto& text = mText[static_cast<std::size_t>(key)];
        // Key 0 may be empty; for any other key an empty text counts as missing.
        if (text == kMissing || (key > 0 && text.empty()))
            Log::Info(name + " - localization not found: " + KeyName(key));
    }
}

void Localization::TestEndLine(SystemLanguage language, const std::vector<std::string>& baseText) {
    Prepare(language);
    const std::string name(Platform::LanguageName(language));
    const auto keys = std::min(mText.size(), baseText.size());
    for (std::size_t key = 0; key < keys; ++key) {
        const auto& text = mText[key];
        if (text.empty()) continue;
        const auto base = LastCharacter(baseText[key]);
        const auto last = LastCharacter(text);
        // The ideographic full stop and, below, the fullwidth colon count as equals of the ASCII
        // marks. A base ending in neither mark, such as "Go!", makes a closing full stop here the
        // mismatch.
        const bool stop = last == "." || last == "\u3002";
        if (base == ".") {
            if (!stop) Log::Info(name + " not found '.' in: " + KeyName(static_cast<int>(key)));
        } else if (base == ":") {
            if (last != ":" && last != "\uFF1A")
                Log::Info(name + " not found ':' in: " + KeyName(static_cast<int>(key)));
        } else if (stop) {
            Log::Info(name + " found '.' in: " + KeyName(static_cast<int>(key)));
        }
    }
}

void Localization::Test() {
    using L = SystemLanguage;
    for (auto language :
         {L::English, L::Polish, L::Russian, L::German, L::French, L::Spanish, L::Italian, L::Japanese, L::Chinese})
        Test(language);
    Prepare(L::Polish);
    // A copy, because each TestEndLine call overwrites mText. Chinese is the language left loaded
    // at the end.
    const std::vector<std::string> polish = mText;
    for (auto language :
         {L::English, L::Russian, L::German, L::French, L::Spanish, L::Italian, L::Japanese, L::Chinese})
        TestEndLine(language, polish);
}

void Localization::Reset() { mText.clear(); }
