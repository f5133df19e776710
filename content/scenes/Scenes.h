#pragma once
// The game's two scenes: the loading scene the game starts in, and the main
// scene it loads in the background.

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainScene = "Main";

// The render layer the tyre machine and its balancer light share.
inline constexpr int kUnlitLayer = 8;
// Names the game's own render layers.
void RegisterLayers();
// Registers the scene definitions (once per process; later calls do nothing)
// and the layers.
void RegisterScenes();
// Registers everything and loads the loading scene into the world.
void StartGame(engine::World& world);

// The main scene's areas, each readable like a scene file.
void BuildLevelArea(engine::Scene& scene);
void BuildAudioArea(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildCameraArea(engine::Scene& scene);
void BuildStudioArea(engine::Scene& scene);
void BuildWorkshopArea(engine::Scene& scene);
void BuildPoolArea(engine::Scene& scene);
void BuildInputArea(engine::Scene& scene);
void BuildStationGamesArea(engine::Scene& scene);
void BuildStationArea(engine::Scene& scene);
// The workshop as the player plays in it: the camera, studio, workshop,
// pool and input areas and the main canvas (the main scene without its
// level, audio, stations and platform: the world fixtures and benchmarks
// build).
void BuildPlayAreas(engine::Scene& scene);

}  // namespace content
