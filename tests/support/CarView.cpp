/*
 * Builds by hand the scene objects a car view relies on, and fills the game's static audio state
 * so that playing a sound finds a source and a clip. Only the camera is handed back; the other
 * objects are left in the scene to be found by name.
 */
#include "tests/support/CarView.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Audio.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"

namespace bhtest {

using engine::GameObject;

engine::Camera* BuildCarViewArea(engine::Vector3 cameraAt) {
    game::Audio::mSound = GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
    // The list has one slot per SoundType value, so a type cast to an index lands on its own clip.
    // The loop then replaces every null.
    game::Audio::mSounds.assign(static_cast<std::size_t>(game::SoundType::Count), nullptr);
    for (int i = 0; i < static_cast<int>(game::SoundType::Count); ++i)
        game::Audio::mSounds[static_cast<std::size_t>(i)] = std::make_shared<engine::AudioClip>(
            std::string(game::SoundTypeName(static_cast<game::SoundType>(i))), std::vector<std::int16_t>(441, 0));
    game::Audio::mInit = true;
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    auto* main = camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition(cameraAt);
    // The camera is placed first, because LookAt turns it from the position it has at that moment.
    camera->transform()->LookAt(engine::Vector3(0.0f, 0.8f, 0.0f));
    GameObject::Create("CarPivot");
    GameObject::Create("Pool");
    GameObject::Create("GameInput")->AddComponent<game::GameInput>();
    return main;
}

}  // namespace bhtest
