// Every character of every table must be drawable by the faces the desktop
// build picks for that language; a glyph missing here shows as a gap in game.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Platform.h"
#include "engine/sdl/Fonts.h"
#include "game/texts/Localization.h"
#include "tests/game/texts/TableLanguages.h"

using engine::SystemLanguage;
using engine::sdl::Fonts;

namespace {

// Each code point is printed with a leading space and at least four hex digits, so U+E9 comes out
// as " U+00E9" and the list can follow "lacks" directly.
std::string CodePoints(const std::u32string& missing) {
    std::string out;
    for (char32_t c : missing) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

class FontCoverageTest : public ::testing::TestWithParam<texttest::TableLanguage> {
protected:
    // Both classes keep static state, so the next language must not start with this one's table or
    // faces.
    void TearDown() override {
        Localization::Reset();
        Fonts::Reset();
    }
};

TEST_P(FontCoverageTest, FacesDrawEveryCharacterOfTheTable) {
    const texttest::TableLanguage& table = GetParam();
    ASSERT_FALSE(Fonts::Faces(table.language).empty()) << "no face found for " << table.name;
    Localization::Prepare(table.language);
    // A language without a table is mapped to English; without this stop the loop would test
    // English texts under another name.
    ASSERT_EQ(Localization::TableLanguage(table.language), table.language) << table.name << " has no table";
    // Key 0 is the empty text and has nothing to draw. The loop uses EXPECT, so one run lists the
    // gaps of all keys.
    for (int key = 1; key < Localization::kCount; ++key) {
        const std::string& text = Localization::Get(key);
        const std::u32string missing = Fonts::MissingGlyphs(text, table.language);
        EXPECT_TRUE(missing.empty()) << table.name << " key " << key << " (" << Localization::KeyName(key) << ") lacks"
                                     << CodePoints(missing);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, FontCoverageTest, ::testing::ValuesIn(texttest::kTableLanguages),
                         texttest::TableLanguageName);

}  // namespace
