/*
 * Starts a freshly reset game in English, builds a world around the main canvas, and lets tests
 * read and tap widgets by their path below that canvas. Build has to come before any lookup or
 * tap, because it sets the canvas pointer that the path search starts from. Taps go through the
 * world's input, and the sounds they cause are read back from the null mixer's history.
 */
#include "tests/game/ui/UiFixture.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/main/Compose.h"
#include "tests/support/GameStart.h"
#include "tests/support/UiTap.h"

namespace bhtest {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<engine::AudioClip> TapClip() {
    return std::make_shared<engine::AudioClip>("Tap", std::vector<std::int16_t>(441, 0));
}

}  // namespace

void UiFixture::SetUp() {
    bh::testing::ResetGame();
    game::Compose();
    Localization::Prepare(engine::SystemLanguage::English);
    mWorld = std::make_unique<engine::World>();
}

// The world goes first, so its objects are destroyed while the game state they were built on still
// stands.
void UiFixture::TearDown() {
    mWorld.reset();
    bh::testing::ResetGame();
}

void UiFixture::Build(const std::function<void(engine::GameObject*)>& extra) {
    mWorld->BuildScene("Main", [&](engine::Scene& scene) {
        auto* sound = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
        mCanvas = content::BuildMainCanvas(scene);
        if (extra) extra(mCanvas);
        game::Audio::mSound = sound;
        // One empty slot per sound type keeps indexing by type in range; the tap slot alone gets a
        // clip, whose name is what Taps() counts.
        game::Audio::mSounds.assign(static_cast<std::size_t>(game::SoundType::Count), nullptr);
        game::Audio::mSounds[static_cast<std::size_t>(game::SoundType::Tap)] = TapClip();
        game::Audio::mInit = true;
    });
    mWorld->Step(kFrame);
}

engine::GameObject* UiFixture::Object(std::string_view path) const {
    engine::Transform* t = mCanvas->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}

// A missing widget yields a marker holding its path, so a failed comparison names the path instead
// of crashing.
std::string UiFixture::TextOf(std::string_view path) const {
    auto* text = Get<engine::Text>(path);
    return text != nullptr ? text->GetText() : std::string("<no text at ") + std::string(path) + ">";
}

// An inactive parent makes this false, and so does a path that finds nothing.
bool UiFixture::Active(std::string_view path) const {
    engine::GameObject* go = Object(path);
    return go != nullptr && go->ActiveInHierarchy();
}

void UiFixture::Tap(std::string_view path) {
    engine::GameObject* go = Object(path);
    // A failed ASSERT leaves this function but not the calling test, which runs on.
    ASSERT_NE(go, nullptr) << path;
    const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, go);
    EXPECT_TRUE(tap) << path << " was not hit (the press landed on \"" << tap.hitName << "\")";
}

bool UiFixture::State(const engine::Component* panel) {
    auto* animator = panel->gameObject()->GetComponent<engine::Animator>();
    return animator != nullptr && animator->GetBool("state");
}

float UiFixture::BlockAlpha() const { return game::Interface::mRaycastBlock->alpha; }
bool UiFixture::BlockActive() const { return game::Interface::mRaycastBlock->gameObject()->ActiveSelf(); }
bool UiFixture::BlockPanelActive() const { return game::Interface::mRaycastBlockPanel->gameObject()->ActiveSelf(); }

int UiFixture::Taps() const {
    const auto* mixer = engine::AudioSystem::AsNull();
    if (mixer == nullptr) return 0;
    return static_cast<int>(
        std::count_if(mixer->History().begin(), mixer->History().end(), [](const auto& p) { return p.clip == "Tap"; }));
}

}  // namespace bhtest
