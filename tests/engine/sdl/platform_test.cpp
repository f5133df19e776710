/*
 * Feeds made-up SDL events to an EventPump and plays sounds through SdlMixer, checking what the
 * engine reports in return. In the event tests an event goes through Send into the pump,
 * world.Step advances a frame, and the Input queries are read after that step. Pause, quit and
 * redraw state is read straight after the event, with no step. Input and Application hold state
 * shared by the whole process, so the fixture resets them before and after each test. The mixer
 * test uses neither the pump nor a world and runs in real time.
 */
#include "engine/core/Platform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"

using namespace engine;
using namespace engine::sdl;

namespace {

class PauseWatcher final : public Behaviour {
    BH_COMPONENT(PauseWatcher)
public:
    // Records the argument of every call in order, so a repeated pause shows up as an extra entry.
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Application::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Application::Reset();
    }
    // Passes the window height along because SDL counts y from the top, and the pump needs the
    // height to turn it round.
    void Send(const SDL_Event& e) { pump.Handle(e, world, kHeight); }
    // The zeroed event leaves the window id and data fields at 0; the kind of window event is what
    // varies.
    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Send(e);
    }
    static constexpr int kHeight = 720;
    World world;
    EventPump pump;
};

TEST_F(EventPumpTest, MouseArrivesWithYFromTheBottom) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 20;  // near the top of the window
    Send(e);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 720 minus 20 gives 700.
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 700));

    // SDL_Event is a union, so bytes left from the button event would be read as motion fields if
    // it were not cleared.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 110;
    e.motion.y = 30;
    Send(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    Send(e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    // The right button is released while the left one is held. The left must still read as held
    // afterwards, which shows that buttons are tracked separately.
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 110;
    e.button.y = 30;
    Send(e);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Input::MousePosition(), Vector2(110, 690));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -2));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The press counts as new for one frame; by the second step the button is merely held.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(EventPumpTest, FingersBecomeTouchesInWindowPixels) {
    // SDL gives finger positions as fractions of the window. With this size 0.25 across is 320,
    // and 0.25 from the top is 0.75 of 720 from the bottom, or 540.
    Screen::SetSize(1280, kHeight);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;  // SDL measures from the top
    Send(e);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
    // The time since the last change comes from SDL's own stamps.
    e.type = SDL_FINGERMOTION;
    e.tfinger.timestamp = 1040;
    e.tfinger.x = 0.3f;
    Send(e);
    world.Step(1.0f / 60.0f);
    e.type = SDL_FINGERMOTION;
    e.tfinger.timestamp = 1090;
    e.tfinger.x = 0.35f;
    Send(e);
    world.Step(1.0f / 60.0f);
    // The stamps are in milliseconds: 1090 minus 1040 is 50, or 0.05 seconds. The frame step of
    // about 0.017 would fail here.
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 0.05f, 1e-4);
    e.type = SDL_FINGERUP;
    // The event was not cleared, so it still carries finger id 7 and ends the same touch.
    Send(e);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The fixture does not reset the screen, so the size set above is undone here.
    Screen::Reset();
}

TEST_F(EventPumpTest, MouseMadeUpFromATouchIsNotASecondPointer) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events that it makes from touches with this id. Taking them as well would
    // report one finger twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 20;
    Send(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = SDL_TOUCH_MOUSEID;
    e.motion.x = 300;
    e.motion.y = 300;
    Send(e);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // (300, 420) is where the motion would have put the pointer after the flip, 720 minus 300.
    EXPECT_NE(Input::MousePosition(), Vector2(300, 420));
}

TEST_F(EventPumpTest, KeysMapToTheRuntimesCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F8, KeyCode::F8},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_PRINTSCREEN, KeyCode::None},
    };
    // Several SDL keys may share one code, as keypad enter does with Return, and a key with no
    // counterpart gives None.
    for (const auto& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F10;
    Send(e);
    e.key.repeat = 1;  // held-key repeats are not new presses
    Send(e);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F10));
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKey(KeyCode::F10));
    // Held but no longer newly pressed, one step later.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F10));
}

TEST_F(EventPumpTest, FocusLossAndMinimisePauseAndCloseQuits) {
    GameObject* go = nullptr;
    world.BuildScene("s", [&](Scene&) { go = GameObject::Create("watcher"); });
    auto* watcher = go->AddComponent<PauseWatcher>();
    world.Step(1.0f / 60.0f);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // A button is held down before the pause to show that the pause releases it, since its release
    // event may go to another window.
    Send(e);
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(Input::GetMouseButton(0));

    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Lost focus and minimising are two separate reasons to pause. The pump resumes when both are
    // gone, so the four events lead to one pause and one resume.
    EXPECT_TRUE(pump.Paused());
    Window(SDL_WINDOWEVENT_MINIMIZED);  // still paused, no second call
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(pump.Paused());  // minimised still
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(pump.Paused());
    EXPECT_EQ(watcher->calls, (std::vector<bool>{true, false}));
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a pause lets go of held buttons";

    EXPECT_FALSE(Application::IsQuitRequested());
    // Closing the window raises a request and does not end the program, so the caller decides when
    // to stop.
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The window's picture is drawn again after whatever may have spoilt or
// changed it; other events leave an unchanged picture passed over.
TEST_F(EventPumpTest, ExposeResizeShowAndFocusAskForTheWindowToBeDrawnAgain) {
    // A new pump asks for nothing, so what is seen in the loop comes from the events sent there.
    EXPECT_FALSE(pump.TakeRedraw());
    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED,
                       SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED,
                       SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        Window(what);
        // Reading the request also clears it. Without that, one event would force a redraw on
        // every later frame.
        EXPECT_TRUE(pump.TakeRedraw()) << static_cast<int>(what);
        EXPECT_FALSE(pump.TakeRedraw()) << "taken once";
    }
    Window(SDL_WINDOWEVENT_MOVED);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    Send(motion);
    EXPECT_FALSE(pump.TakeRedraw());
}

// Makes a mono sawtooth that repeats every 50 samples, 441 times a second at 22050 samples a
// second. Values run from -5000 to 4800, well inside the 16-bit range.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(22050 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 200 - 5000);
    return std::make_shared<AudioClip>(name, std::move(samples), 22050, 1);
}

TEST(SdlMixerTest, OneShotsOverlapAndVoicesStopOnTheirOwn) {
    std::string error;
    // On failure the result is null and the reason is left in the string, which the assertion
    // prints.
    auto mixer = SdlMixer::Open(error);
    ASSERT_NE(mixer, nullptr) << error;
    const auto longClip = Tone("long", 5.0f);
    const auto shortClip = Tone("short", 0.05f);
    // The same clip is played several times at once, so voices must be told apart by their own ids
    // and not by clip.
    const auto a = mixer->Play(longClip, 1.0f, false);
    const auto b = mixer->Play(longClip, 0.5f, false);
    const auto music = mixer->Play(longClip, 0.2f, true);
    ASSERT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    EXPECT_TRUE(mixer->IsPlaying(music));
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->SetVolume(b, 0.1f);

    // More voices than channels: the mixer grows instead of dropping sounds.
    std::vector<AudioMixer::Voice> many;
    for (int i = 0; i < 40; ++i) many.push_back(mixer->Play(longClip, 0.1f, false));
    // The clip lasts five seconds, so none of these should have ended by itself yet; a voice that
    // is not playing was dropped or cut off.
    for (auto v : many) EXPECT_TRUE(mixer->IsPlaying(v));

    const auto blip = mixer->Play(shortClip, 1.0f, false);
    // Playback runs in real time, so the test polls, for up to about two seconds, until the 0.05
    // second clip ends. It stops waiting as soon as the voice does.
    for (int i = 0; i < 100 && mixer->IsPlaying(blip); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(mixer->IsPlaying(blip));
    EXPECT_TRUE(mixer->IsPlaying(music));
    // Zero is the id for no voice, which is why the first real voice was checked against it.
    EXPECT_EQ(mixer->Play(nullptr, 1.0f, false), 0u);
}

}  // namespace
