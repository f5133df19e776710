#pragma once
// The nine language tables. Their Prepare bodies are generated at build time
// from tables/<Language>.tsv; no object of these classes is ever made.

#include "game/texts/Localization.h"

#define BH_LANGUAGE_TABLE(Name)        \
    class Name : public Localization { \
    public:                            \
        Name() = delete;               \
        static void Prepare();         \
    }

BH_LANGUAGE_TABLE(LocalizationEnglish);
BH_LANGUAGE_TABLE(LocalizationGerman);
BH_LANGUAGE_TABLE(LocalizationFrench);
BH_LANGUAGE_TABLE(LocalizationChinese);
BH_LANGUAGE_TABLE(LocalizationItalian);
BH_LANGUAGE_TABLE(LocalizationJapanese);
BH_LANGUAGE_TABLE(LocalizationPolish);
BH_LANGUAGE_TABLE(LocalizationRussian);
BH_LANGUAGE_TABLE(LocalizationSpanish);

#undef BH_LANGUAGE_TABLE

// The key names, generated from TranslateState.h; empty for numbers that
// name no member.
extern const char* const kTranslateStateNames[Localization::kCount];
