#pragma once
// The game's sounds, synthesised: the effect clips under "Sounds/" named
// like their SoundType, and the workshop music under "Music/Workshop".

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace content {

inline constexpr std::string_view kMusicPath = "Music/Workshop";

// Registers every clip as a factory; a clip is synthesised on its first load.
void RegisterSounds();
void RegisterMusic();

// The synthesis itself, by clip name ("Tap", "Repair_1" ...); null for a name
// that has no sound.
std::shared_ptr<engine::AudioClip> SynthesizeEffect(std::string_view name);
std::shared_ptr<engine::AudioClip> SynthesizeMusic();

}  // namespace content
