#pragma once
// The game's sound player: one source for effects ("/Sound") and one for
// music ("/Music"), and the effect clips named by SoundType.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

enum class SoundType {
    Attach = 0,
    Detach = 1,
    Popup = 2,
    ServiceComplete = 3,
    Tap = 4,
    Vulcanization_Balansing = 5,
    Vulcanization_Tire = 6,
    Vulcanization_Air = 7,
    Repair_1 = 8,
    Repair_2 = 9,
    Incorrect = 10,
    Count = 11,
};

std::string_view SoundTypeName(SoundType type);

class Audio {
public:
    static engine::Ref<engine::AudioSource> mSound;
    static engine::Ref<engine::AudioSource> mMusic;
    static std::vector<std::shared_ptr<engine::AudioClip>> mSounds;
    static bool mInit;
    static float muteVolume;

    static void Init();
    // Over whatever plays.
    static void PlayOneTime(SoundType type);
    // Only while the effects source is silent (for sounds asked every frame).
    static void Play(SoundType type);
    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);
    static void Mute();
    static void UnMute();

    static void Reset();
};

}  // namespace game
