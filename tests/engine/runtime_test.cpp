// Input edges, audio sources over the null mixer, and the resource registry.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

using namespace engine;

// --- input ------------------------------------------------------------------

TEST(InputTest, KeyAndButtonEdgesLastOneFrame) {
    // Input is static and shared by all tests, so each input test clears it first. Queued events
    // show only after the next Step.
    Input::Reset();
    World world;
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueMouseMove({100, 50});
    Input::QueueMouseButton(0, true);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 50));
    // Nothing was queued for this frame: the down edge goes away, while the key and the button
    // stay held.
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::QueueKey(KeyCode::Escape, false);
    Input::QueueMouseButton(0, false);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(InputTest, PressAndReleaseInOneFrameStillShowBothEdges) {
    Input::Reset();
    World world;
    // Both events fall into the same Step. Working out the edges from the held state at the
    // frame's start and end would see no change and lose the click.
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(0, false);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, TouchPhasesIdsAndDeltas) {
    Input::Reset();
    World world;
    Input::QueueTouchDown(3, {10, 10});
    Input::QueueTouchDown(7, {200, 100});
    world.Step(0.016f);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The index follows the order of arrival, while fingerId is the number the platform gave.
    // Finger 7 is therefore touch 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    Input::QueueTouchMove(3, {15, 12});
    world.Step(0.016f);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the move from (10, 10) to (15, 12). The other finger sent no report and so
    // reads as stationary.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Input::QueueTouchUp(3, {15, 12});
    // The last argument marks the touch as cancelled by the system and not lifted by the user.
    Input::QueueTouchUp(7, {200, 100}, true);
    world.Step(0.016f);
    // Ended and cancelled touches stay in the list for one frame, so that code polling once a
    // frame can see their last phase.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    world.Step(0.016f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// FixedTouchDelta divides by this: a finger reported every other frame must
// show two frames here, and one reported every frame one frame.
TEST(InputTest, TouchTimeSinceLastChangeFollowsTheReports) {
    Input::Reset();
    Time::Reset();
    World world;
    const float dt = 0.02f;
    Input::QueueTouchDown(0, {10, 10});
    world.Step(dt);
    // A touch that has just begun has no earlier change to measure from.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.0f);
    Input::QueueTouchMove(0, {12, 10});
    world.Step(dt);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, dt, 1e-5);
    world.Step(dt);  // no report: the last change stays where it was
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, dt, 1e-5);
    Input::QueueTouchMove(0, {14, 10});
    world.Step(dt);
    // The last change came two steps ago, since the silent frame in between did not count as one:
    // 2 * 0.02 is 0.04 s.
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2 * dt, 1e-5);

    // Platform stamps win over the frame clock.
    Input::QueueTouchDown(1, {50, 50}, 10.0);
    world.Step(dt);
    Input::QueueTouchMove(1, {55, 50}, 10.05);
    world.Step(dt);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_NEAR(Input::GetTouch(1).deltaTime, 0.05f, 1e-5);
}

TEST(InputTest, ReleaseAllOnFocusLossEndsHeldState) {
    Input::Reset();
    World world;
    Input::QueueKey(KeyCode::Space, true);
    Input::QueueMouseButton(0, true);
    world.Step(0.016f);
    // The release is queued like any other event, so it takes hold in the next Step and gives a
    // normal up edge.
    Input::QueueReleaseAll();
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// --- audio ------------------------------------------------------------------

namespace {
// A silent clip with 44100 samples for each second, so 0.5 s makes 22050. A fraction of a sample
// is cut off.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100), 0));
}
}  // namespace

TEST(AudioTest, OneShotsOverlapAndCountAsPlaying) {
    Time::Reset();
    AudioSystem::Reset();
    World world;
    AudioSource* source = nullptr;
    world.BuildScene("A", [&](Scene&) { source = GameObject::Create("Sound")->AddComponent<AudioSource>(); });
    source->SetVolume(0.5f);
    source->PlayOneShot(Clip("click", 0.2f), 0.5f);
    source->PlayOneShot(Clip("coin", 0.5f));
    EXPECT_TRUE(source->IsPlaying());
    // The voices and the history used below belong to the null mixer, so the test cannot go on
    // without it.
    ASSERT_NE(AudioSystem::AsNull(), nullptr);
    EXPECT_EQ(AudioSystem::AsNull()->ActiveVoices(), 2);
    const auto& history = AudioSystem::AsNull()->History();
    ASSERT_EQ(history.size(), 2u);
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.5 is 0.25. The coin gives no
    // scale and keeps the source's 0.5.
    EXPECT_FLOAT_EQ(history[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(history[1].volume, 0.5f);

    world.StepFrames(18, 1.0f / 60.0f);  // 0.3 s: the click is over, the coin is not
    EXPECT_EQ(AudioSystem::AsNull()->ActiveVoices(), 1);
    // The source has no clip of its own; the coin's voice alone keeps it playing.
    EXPECT_TRUE(source->IsPlaying());
    // Now 0.6 s in all, past the coin's 0.5 s as well.
    world.StepFrames(18, 1.0f / 60.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioTest, PlayStopLoopAndClamp) {
    Time::Reset();
    AudioSystem::Reset();
    World world;
    AudioSource* music = nullptr;
    world.BuildScene("A", [&](Scene&) { music = GameObject::Create("Music")->AddComponent<AudioSource>(); });
    music->SetClip(Clip("theme", 0.1f));
    music->SetLoop(true);
    music->SetVolume(3.0f);
    // Volume is held to at most 1, so the 3 set above does not come back.
    EXPECT_EQ(music->Volume(), 1.0f);
    music->Play();
    // 30 frames are 0.5 s, five times the length of the clip.
    world.StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(music->IsPlaying()) << "a loop outlasts its clip";
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    music->PlayOneShot(nullptr);  // nothing to play is not a crash
    EXPECT_FALSE(music->IsPlaying());
}

// --- resources --------------------------------------------------------------

TEST(ResourcesTest, CaseInsensitivePathsTypedLoadAndFolders) {
    // The registry is static, so entries from elsewhere must go before the folder is counted.
    Resources::Clear();
    Resources::Register("Textures/Units/Wheel", std::make_shared<TextAsset>("Wheel", "w"));
    Resources::Register("Textures/Units/Disc", std::make_shared<TextAsset>("Disc", "d"));
    // This path begins with the same letters as the folder loaded below but lies outside it.
    // Matching on the bare text would bring it in as a third result.
    Resources::Register("Textures/UnitsExtra/Other", std::make_shared<TextAsset>("Other", "o"));
    int built = 0;
    Resources::RegisterFactory("Sounds/Click", [&] {
        ++built;
        return std::make_shared<AudioClip>("Click", std::vector<std::int16_t>(10));
    });
    EXPECT_EQ(built, 0) << "factories run on first load";

    auto wheel = Resources::Load<TextAsset>("textures/units/WHEEL");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->Text(), "w");
    EXPECT_FALSE(Resources::Load<AudioClip>("Textures/Units/Wheel")) << "wrong type reads as missing";

    auto all = Resources::LoadAll<TextAsset>("Textures/Units");
    ASSERT_EQ(all.size(), 2u);
    // Results come in the order of registration; sorting by name would put Disc first.
    EXPECT_EQ(all[0]->Name(), "Wheel");
    EXPECT_EQ(all[1]->Name(), "Disc");

    EXPECT_TRUE(Resources::Load<AudioClip>("sounds/click"));
    EXPECT_TRUE(Resources::Load<AudioClip>("Sounds/Click"));
    // The first load keeps what the factory built, and the second, spelled in another case, finds
    // it again.
    EXPECT_EQ(built, 1);

    LogCapture log;
    // A missing path gives null and no exception, so callers have to check the result.
    EXPECT_EQ(Resources::LoadAsset("Prefabs/Missing"), nullptr);
}
