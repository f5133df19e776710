// The long texts of every table drawn offscreen with the desktop fonts in a
// panel, the way a tutorial or info page shows them. Each picture is also
// written to text_shots/<Language>.png in the build folder, to be looked at.
// Needs a GL 3.3 context (Mesa's llvmpipe under SDL_VIDEODRIVER=offscreen).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/texts/Localization.h"
#include "tests/game/texts/TableLanguages.h"

using namespace engine;
using namespace engine::sdl;

namespace {

constexpr int kWidth = 940;
constexpr int kHeight = 860;
constexpr float kPadding = 16.0f;

// A tutorial page at a large size and the longest text of all, the info
// page, at a small one.
struct Page {
    TranslateState key;
    int fontSize;
    Rect panel;  // window pixels, y up
};

const Page kPages[] = {
    {TranslateState::TutorialLevel, 30, {20, 440, 900, 400}},
    {TranslateState::Info, 17, {20, 20, 900, 400}},
};

// Marks a line of Chinese or Japanese may not start or end with.
constexpr char32_t kNoLineStart[] = U"。、，．！？：；）」』】〉》…";
constexpr char32_t kNoLineEnd[] = U"（「『【〈《";

bool Holds(std::u32string_view marks, char32_t c) { return marks.find(c) != std::u32string_view::npos; }

Rect TextRect(const Page& page) {
    return {page.panel.x + kPadding, page.panel.y + kPadding, page.panel.width - 2 * kPadding,
            page.panel.height - 2 * kPadding};
}

GameObject* Box(Transform* parent, const char* name, Rect r) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    return go;
}

// Lit (text) pixels of the frame: the green channel of white text on a dark panel.
class Frame {
public:
    Frame() : mPixels(ReadPixels(0, 0, kWidth, kHeight)) {}
    bool Lit(int x, int y) const {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
        return mPixels[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4 + 1] >= 128;
    }

private:
    std::vector<std::uint8_t> mPixels;
};

class TextRenderTest : public ::testing::TestWithParam<texttest::TableLanguage> {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        settings.resizable = false;
        std::string error;
        window = Window::Open(settings, error);
        ASSERT_NE(window, nullptr) << "no GL context: " << error;
        Screen::SetSize(kWidth, kHeight);
        renderer = std::make_unique<WorldRenderer>();
        ASSERT_TRUE(renderer->Ready());
        FontMetrics::Set(std::make_shared<FreeTypeMetrics>());
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        Canvas::Reset();
        RenderScene::Reset();
        FontMetrics::Reset();
        Screen::Reset();
        Localization::Reset();
        Fonts::Reset();
    }

    World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<WorldRenderer> renderer;
};

TEST_P(TextRenderTest, LongTextsWrapIntoTheirPanelWithEveryLineDrawn) {
    const texttest::TableLanguage& table = GetParam();
    Localization::Prepare(table.language);
    Fonts::SetLanguage(table.language);
    std::vector<Text*> texts;
    world.BuildScene("page", [&](Scene&) {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
        for (const Page& page : kPages) {
            Box(root->transform(), "Panel", page.panel)->AddComponent<Image>()->color = Color(0.13f, 0.15f, 0.2f, 1);
            auto* text = Box(root->transform(), "Body", TextRect(page))->AddComponent<Text>();
            text->fontSize = page.fontSize;
            text->color = Color::White();
            text->SetText(Localization::Get(page.key));
            texts.push_back(text);
        }
    });
    world.Step(1.0f / 60.0f);
    renderer->Render(world, kWidth, kHeight);

    const std::filesystem::path shots = BH_TEXT_SHOTS_DIR;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(SaveScreenshot((shots / (std::string(table.name) + ".png")).string(), kWidth, kHeight));

    const Frame frame;
    for (std::size_t p = 0; p < std::size(kPages); ++p) {
        const Rect area = TextRect(kPages[p]);
        const TextLayout& layout = texts[p]->Layout();
        const std::string page =
            std::string(table.name) + " key " + Localization::KeyName(static_cast<int>(kPages[p].key));
        EXPECT_FALSE(layout.truncated) << page << " does not fit its panel";
        EXPECT_GE(layout.lines.size(), 2u) << page;
        for (std::size_t l = 0; l < layout.lines.size(); ++l) {
            const TextLine& line = layout.lines[l];
            EXPECT_LE(line.width, area.width + 0.01f) << page << " line " << l;
            ASSERT_GT(line.runCount, 0u) << page << " line " << l << " is empty";
            const TextRun& first = layout.runs[line.firstRun];
            const TextRun& last = layout.runs[line.firstRun + line.runCount - 1];
            const std::u32string chars =
                DecodeUtf8(std::string_view(layout.visible).substr(first.begin, last.end - first.begin));
            EXPECT_FALSE(Holds(kNoLineStart, chars.front())) << page << " line " << l << " starts with a closing mark";
            EXPECT_FALSE(Holds(kNoLineEnd, chars.back())) << page << " line " << l << " ends with an opening mark";
            // The ink of a line lies in its band and reaches from near its
            // first pen position to within an em of its last (a full-width full
            // stop inks only the left of its cell).
            const int baseline = static_cast<int>(area.y + line.baseline);
            const int bottom = baseline - static_cast<int>(layout.fontSize * 0.3f);
            const int top = baseline + static_cast<int>(layout.ascent);
            int left = kWidth, right = -1;
            for (int y = bottom; y <= top; ++y)
                for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                    if (frame.Lit(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, 0) << page << " line " << l << " drew nothing";
            const float start = area.x + line.x;
            EXPECT_NEAR(static_cast<float>(left), start, layout.fontSize * 0.5f) << page << " line " << l;
            EXPECT_NEAR(static_cast<float>(right), start + line.width, layout.fontSize) << page << " line " << l;
        }
    }
    // No glyph pixel outside the text rectangles, but for a sliver at the
    // sides: a line may start with a letter that reaches left of its pen
    // ("j"), as it does in print.
    const auto inside = [](const Page& page, Vector2 p) {
        const Rect r = TextRect(page);
        return Rect{r.x - 2.0f, r.y, r.width + 4.0f, r.height}.Contains(p);
    };
    int outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!frame.Lit(x, y)) continue;
            const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            outside += std::none_of(std::begin(kPages), std::end(kPages),
                                    [&](const Page& page) { return inside(page, centre); });
        }
    EXPECT_EQ(outside, 0) << table.name;
}

INSTANTIATE_TEST_SUITE_P(Tables, TextRenderTest, ::testing::ValuesIn(texttest::kTableLanguages),
                         texttest::TableLanguageName);

}  // namespace
