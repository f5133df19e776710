#pragma once
// How tests and benchmarks start the game and clean up after it: through the
// level, as the executable does, never through a copy of its sequence.

namespace engine {
class World;
}  // namespace engine

namespace bh::testing {

// The game's state as the level builds it when the main scene loads
// (Level::BuildState: every stored callback, then the catalogues, the
// career, the task table, the texts of the system language, the content
// registry, the cars, the services and the audio). Register the content a
// test's own world needs, set its data folder (the state files' path is
// read here) and another language before it.
void StartState();

// "Main.dat"'s tutorial group of a player past the guided tutorial and
// every station's: a state file of a test that plays freely starts with it.
inline constexpr const char* kTutorialsDone =
    "|Tutorial^Main:1^Toolbox:1^Vulcanization:1^Repair:1^Computer:1^AirConditioning:1^FanBelt:1";

// Whose game starts: a player past the guided tutorial (what every test
// that plays freely wants), or a new player, whose first start runs it.
enum class Start { PastTutorial, NewPlayer };

// A player past the tutorials: the smallest "Main.dat" that says so,
// written into the data folder unless one is there already (a later start
// of the same game reads its own saves). Set the data folder first.
void WritePastTutorial();

// Starts the game in the world as the executable does (the loading scene,
// then the main scene loaded in the background) and steps frames until the
// level has started; false when it has not within maxFrames. Set the data
// folder first: a player past the tutorial has its "Main.dat" written there.
bool StartGame(engine::World& world, int maxFrames = 20, Start start = Start::PastTutorial);

// Both buildings owned, the given one standing with every element at a
// grade and the equipment at a tier (the grade's unless given), placed as
// the upgrade screens place them.
void Furnish(int building, int grade, int tier = 0);

// Every static of the engine and the game back to a fresh process's, the
// stored callbacks empty again, and English as the system language whatever
// the machine's locale: the teardown of every test and benchmark (and the
// start of its set-up).
void ResetGame();

}  // namespace bh::testing
