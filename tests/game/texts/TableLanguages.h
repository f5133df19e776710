#pragma once
// The nine languages that have a table of their own, named as their files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Platform.h"

namespace texttest {

struct TableLanguage {
    const char* name;
    engine::SystemLanguage language;
};

inline const TableLanguage kTableLanguages[] = {
    {"English", engine::SystemLanguage::English}, {"German", engine::SystemLanguage::German},
    {"French", engine::SystemLanguage::French},   {"Chinese", engine::SystemLanguage::Chinese},
    {"Italian", engine::SystemLanguage::Italian}, {"Japanese", engine::SystemLanguage::Japanese},
    {"Polish", engine::SystemLanguage::Polish},   {"Russian", engine::SystemLanguage::Russian},
    {"Spanish", engine::SystemLanguage::Spanish},
};

inline void PrintTo(const TableLanguage& table, std::ostream* os) { *os << table.name; }

// Names parameterised tests after the language.
inline std::string TableLanguageName(const ::testing::TestParamInfo<TableLanguage>& info) { return info.param.name; }

}  // namespace texttest
