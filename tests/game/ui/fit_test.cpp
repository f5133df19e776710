// Every text the canvas's dialogs, tutorial box and hint line show fits its
// box in every language, measured with the desktop build's real fonts: no
// line dropped, none wider than its box. A licence name breaks before its
// car model and the longest tutorial step runs to six lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/canvas/MainCanvas.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Player.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelBuy.h"
#include "tests/game/texts/TableLanguages.h"
#include "tests/support/GameStart.h"

namespace bhtest {
namespace {

using engine::Text;

// Builds the real canvas once per table language, writes texts into its widgets and measures the
// layouts that result. Texts of the buy dialog go through PanelBuy::Set, as its contents are put
// together from catalogue rows; the rest are written straight into their widget by key. Both ways
// end in ExpectFits, which compares the layout with the widget's box. Font metrics, language and
// game state are global, so SetUp puts them in place before the canvas is built and TearDown
// restores them.
class TextsFit : public ::testing::TestWithParam<texttest::TableLanguage> {
protected:
    void SetUp() override {
        const texttest::TableLanguage& table = GetParam();
        bh::testing::ResetGame();
        // Must come before the canvas is built, so that no text is laid out with other metrics
        // than the real fonts'.
        engine::FontMetrics::Set(std::make_shared<engine::sdl::FreeTypeMetrics>());
        engine::Platform::SetSystemLanguage(table.language);
        engine::sdl::Fonts::SetLanguage(table.language);
        bh::testing::StartState();
        game::Player::mLevel = 0;  // below every row's level: the longest info texts
        mWorld = std::make_unique<engine::World>();
        mWorld->BuildScene("Main", [&](engine::Scene& scene) { mCanvas = content::BuildMainCanvas(scene); });
        mWorld->Step(1.0f / 60.0f);
    }
    void TearDown() override {
        // The world goes first, while the fonts and metrics its texts were laid out with are still
        // in place.
        mWorld.reset();
        bh::testing::ResetGame();
        engine::FontMetrics::Reset();
        engine::sdl::Fonts::Reset();
    }

    // Returns null both for an unknown path and for an object without a Text, so callers have to
    // check the result.
    Text* At(std::string_view path) const {
        engine::Transform* t = mCanvas->transform()->Find(path);
        return t != nullptr ? t->gameObject()->GetComponent<Text>() : nullptr;
    }

    // Dropped lines and overlong lines are separate failures: a layout can lose a line while the
    // ones it keeps are narrow enough. Half a unit is allowed for rounding, so a box 300 wide
    // accepts a line of 300.5.
    static void ExpectFits(const Text& text, const std::string& what) {
        const engine::TextLayout& layout = text.Layout();
        const engine::Rect box = static_cast<const engine::RectTransform*>(text.transform())->GetRect();
        float widest = 0.0f;
        for (const engine::TextLine& line : layout.lines) widest = std::max(widest, line.width);
        EXPECT_FALSE(layout.truncated) << what << ": lines dropped";
        EXPECT_LE(widest, box.width + 0.5f) << what << ": wider than its box";
    }

    // Writes the key's text into the widget at path and checks it.
    void ExpectKeyFits(std::string_view path, int key) const {
        Text* text = At(path);
        // Leaves only this helper. The calling test goes on with its next key, so one run lists
        // every widget that is missing.
        ASSERT_NE(text, nullptr) << path;
        text->SetText(Localization::Get(key));
        ExpectFits(*text, std::string(path) + " with " + Localization::KeyName(key));
    }

    std::unique_ptr<engine::World> mWorld;
    // Points into the scene owned by mWorld and must not be used once the world is reset.
    engine::GameObject* mCanvas = nullptr;
};

TEST_P(TextsFit, EveryBuyFormFitsTheBuyDialog) {
    game::PanelBuy* buy = game::Interface::mPanelBuy;
    ASSERT_NE(buy, nullptr);
    auto check = [&](const std::string& row) {
        ExpectFits(*buy->mTitle, "title of " + row);
        ExpectFits(*buy->mInfo, "info of " + row);
    };
    // Generic because the four lists hold different data types. Each row is set twice, without and
    // with a callback, since the second form shows a price and both have to fit.
    auto both = [&](const auto& list) {
        for (const auto& data : list) {
            const std::string row = Localization::KeyName(static_cast<int>(data.mName));
            buy->Set(data);
            check(row);
            buy->Set(data, [] {});
            check(row + " with a price");
        }
    };
    both(LicenceData::mList);
    both(ToolData::mList);
    both(BuildingData::mList);
    both(BuildingElementData::mList);
}

TEST_P(TextsFit, QuestionsInformationTutorialStepsAndPartNamesFitTheirBoxes) {
    for (int key = 0; key < static_cast<int>(TranslateState::Count); ++key) {
        const std::string name = Localization::KeyName(key);
        // rfind with position 0 can only match at the very start, so this is a plain prefix test.
        auto starts = [&](std::string_view prefix) { return name.rfind(prefix, 0) == 0; };
        // CarDelete is a question, while CareerLicence3Name also begins with Car but belongs to
        // the buy dialog, which the other test covers.
        if (starts("Car") && !starts("Career")) ExpectKeyFits("PanelQuestion/Question", key);
        if (starts("Coins")) ExpectKeyFits("PanelQuestion/Question", key);
        if (starts("Info") && name != "Info") ExpectKeyFits("PanelInfo/Info", key);
        // The longer prefix has to be tested first. TutorialContinueOrders begins with Tutorial
        // too and would otherwise be measured in the wrong box.
        if (starts("TutorialContinue"))
            ExpectKeyFits("PanelTutorial/InfoNext", key);
        else if (starts("Tutorial"))
            ExpectKeyFits("PanelTutorial/Info", key);
        if (starts("Part")) ExpectKeyFits("TextDown", key);
    }
    // This key has none of the prefixes above, so the loop never reaches it.
    ExpectKeyFits("PanelQuestionGift/Question", static_cast<int>(TranslateState::AdvertisingMore));
}

INSTANTIATE_TEST_SUITE_P(Tables, TextsFit, ::testing::ValuesIn(texttest::kTableLanguages), texttest::TableLanguageName);

}  // namespace
}  // namespace bhtest
