/*
 * Plays effects through one source and music through another, both looked up by path in the scene,
 * with the effect clips kept in a list indexed by SoundType. Init has to run before anything can
 * be heard; until then the play calls do nothing, while volume changes still reach Player. Mute
 * and UnMute work as a pair through the stored volume and touch the music alone.
 */
#include "game/core/Audio.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Content.h"
#include "game/core/Player.h"

namespace game {

engine::Ref<engine::AudioSource> Audio::mSound;
engine::Ref<engine::AudioSource> Audio::mMusic;
std::vector<std::shared_ptr<engine::AudioClip>> Audio::mSounds;
bool Audio::mInit = false;
float Audio::muteVolume = 0.0f;

namespace {

engine::AudioSource* FindSource(std::string_view path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go != nullptr ? go->GetComponent<engine::AudioSource>() : nullptr;
}

// Null for Count, for a clip list that is still empty and for a slot whose clip did not load, so
// both play methods test the result before using it.
std::shared_ptr<engine::AudioClip> Clip(SoundType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < Audio::mSounds.size() ? Audio::mSounds[i] : nullptr;
}

// Set between a Mute and the next UnMute: a second Mute must not take the
// silence it made for the volume to come back to.
bool gMuted = false;

}  // namespace

std::string_view SoundTypeName(SoundType type) {
    static constexpr std::string_view kNames[] = {"Attach",
                                                  "Detach",
                                                  "Popup",
                                                  "ServiceComplete",
                                                  "Tap",
                                                  "Vulcanization_Balansing",
                                                  "Vulcanization_Tire",
                                                  "Vulcanization_Air",
                                                  "Repair_1",
                                                  "Repair_2",
                                                  "Incorrect",
                                                  "Count"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "Count";
}

void Audio::Init() {
    mSound = FindSource("/Sound");
    mMusic = FindSource("/Music");
    // The sources are looked up on every call, the clips loaded once. Calling Init again therefore
    // picks up new scene objects at no further loading cost.
    if (mInit) return;
    mSounds.clear();
    for (int t = 0; t < static_cast<int>(SoundType::Count); ++t)
        mSounds.push_back(Content::GetAudio(static_cast<SoundType>(t)));
    mInit = true;
}

void Audio::PlayOneTime(SoundType type) {
    const auto clip = Clip(type);
    if (clip && mSound) mSound->PlayOneShot(clip);
}

void Audio::Play(SoundType type) {
    const auto clip = Clip(type);
    if (clip && mSound && !mSound->IsPlaying()) mSound->PlayOneShot(clip);
}

void Audio::SetMusicVolume(float volume) {
    if (mMusic) mMusic->SetVolume(volume);
    Player::mMusic = volume;
}

void Audio::SetSoundVolume(float volume) {
    Player::mSound = volume;
    if (mSound) mSound->SetVolume(volume);
}

void Audio::Mute() {
    if (!gMuted) muteVolume = mMusic ? mMusic->Volume() : Player::mMusic;
    gMuted = true;
    Player::mMusic = 0.0f;
    if (mMusic) mMusic->SetVolume(0.0f);
}

// Needs an earlier Mute: muteVolume starts at 0, so a lone first UnMute would silence the music. A
// volume set between the two calls is replaced by the one Mute stored.
void Audio::UnMute() {
    gMuted = false;
    Player::mMusic = muteVolume;
    if (mMusic) mMusic->SetVolume(muteVolume);
}

void Audio::Reset() {
    mSound = nullptr;
    mMusic = nullptr;
    mSounds.clear();
    mInit = false;
    muteVolume = 0.0f;
    gMuted = false;
}

}  // namespace game
