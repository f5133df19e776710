#include "content/canvas/MainCanvas.h"
#include "content/cars/CarModels.h"
#include "content/icons/Icons.h"
#include "content/platform/PlatformArea.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/Sounds.h"
#include "content/stations/Stations.h"
#include "content/tutorial/TutorialArrow.h"
#include "content/units/UnitPictures.h"
#include "content/workshop/Workshop.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/main/Level.h"

namespace content {

// /Level   the level component: builds the game state, runs the clock, saves
void BuildLevelArea(engine::Scene& /*scene*/) { engine::GameObject::Create("Level")->AddComponent<game::Level>(); }

// /Sound   the effects source
// /Music   the music source, looping the workshop music from the start
void BuildAudioArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
    auto* music = GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    music->SetClip(engine::Resources::Load<engine::AudioClip>(kMusicPath));
    music->SetLoop(true);
    music->SetVolume(0.2f);  // the default setting until the player's file is read
    music->SetPlayOnAwake(true);
}

void BuildPlayAreas(engine::Scene& scene) {
    BuildCameraArea(scene);
    BuildStudioArea(scene);
    BuildWorkshopArea(scene);
    BuildPoolArea(scene);
    BuildInputArea(scene);
    BuildMainCanvas(scene);
}

namespace {

void BuildMainScene(engine::Scene& scene) {
    BuildAudioArea(scene);
    BuildLevelArea(scene);
    BuildCameraArea(scene);
    BuildStudioArea(scene);
    BuildWorkshopArea(scene);
    BuildPoolArea(scene);
    BuildInputArea(scene);
    BuildStationGamesArea(scene);
    BuildMainCanvas(scene);
    BuildStationArea(scene);
    BuildPlatformArea(scene);
}

}  // namespace

void RegisterScenes() {
    RegisterLayers();
    if (engine::World::HasScene(kMainScene)) return;
    tutorial::RegisterTutorialArrow();
    engine::World::RegisterScene(kLoadingScene, {{}, BuildLoadingScene});
    // Each preparation step is one frame of the background load.
    engine::World::RegisterScene(
        kMainScene, {{RegisterUnitPictures, RegisterIcons, RegisterSounds, RegisterMusic, workshop::RegisterWorkshop,
                      cars::RegisterCars, stations::RegisterStationTextures},
                     BuildMainScene});
}

void StartGame(engine::World& world) {
    RegisterScenes();
    world.LoadScene(kLoadingScene);
}

}  // namespace content
