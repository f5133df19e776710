/*
 * Starts, stops and rescales sounds through whichever mixer is installed, and supplies a silent
 * one that works out from the clock what would still be playing. An AudioSource holds only voice
 * numbers, one for its own clip and a list for its one-shots, and passes them back to the mixer
 * for every later change. Finished voices are not announced: both the null mixer and the source
 * drop them when they are next asked or, for one-shots, when another one starts.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

// A frequency of at least 1 and one or two channels keep Length from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int frequency, int channels)
    : Asset(std::move(name)),
      mSamples(std::move(samples)),
      mFrequency(std::max(1, frequency)),
      mChannels(std::clamp(channels, 1, 2)) {}

AudioClip::AudioClip(std::string name, SampleSource source, int frequency, int channels,
                     std::optional<std::size_t> sampleCount)
    : Asset(std::move(name)),
      mSource(std::move(source)),
      mSampleCount(sampleCount),
      mFrequency(std::max(1, frequency)),
      mChannels(std::clamp(channels, 1, 2)) {}

// The source is taken out and cleared before it runs, so it is called once and a call to Samples()
// from inside it doesn't start it again. With a count given, the result is cut or padded with
// silence to match the length already reported.
void AudioClip::MakeSamples() const {
    const SampleSource source = std::move(mSource);
    mSource = nullptr;
    mSamples = source();
    if (mSampleCount) mSamples.resize(*mSampleCount, 0);
}

// The count covers all channels together: 88200 stereo samples at 44100 are one second. When the
// count isn't known in advance, asking for the length makes the samples.
float AudioClip::Length() const {
    const std::size_t count = mSource && mSampleCount ? *mSampleCount : Samples().size();
    return static_cast<float>(count) / static_cast<float>(mFrequency * mChannels);
}

// ---------------------------------------------------------------------------

double NullMixer::Now() const { return mPaused ? mPausedAt : Time::UnscaledTimeSinceStart(); }

// A voice started at 2.0 with a length of 1.5 is dropped from 3.5 on; a looping one stays until it
// is stopped.
void NullMixer::Prune() const {
    const double now = Now();
    std::erase_if(mVoices, [&](const VoiceState& v) { return !v.loop && now - v.start >= v.length; });
}

// The length is taken once, at the start. A null clip gets voice 0 and leaves no trace in the
// history.
AudioMixer::Voice NullMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    const Voice id = mNext++;
    mVoices.push_back({id, Now(), clip->Length(), volume, loop});
    mHistory.push_back({clip->Name(), volume, loop});
    return id;
}

void NullMixer::Stop(Voice voice) {
    std::erase_if(mVoices, [&](const VoiceState& v) { return v.id == voice; });
}

bool NullMixer::IsPlaying(Voice voice) const {
    Prune();
    return std::any_of(mVoices.begin(), mVoices.end(), [&](const VoiceState& v) { return v.id == voice; });
}

int NullMixer::ActiveVoices() const {
    Prune();
    return static_cast<int>(mVoices.size());
}

void NullMixer::SetVolume(Voice voice, float volume) {
    for (auto& v : mVoices)
        if (v.id == voice) v.volume = volume;
}

// Repeating the current state must do nothing, or a second pause would overwrite the moment the
// first began.
void NullMixer::Pause(bool paused) {
    if (paused == mPaused) return;
    if (paused) {
        mPausedAt = Time::UnscaledTimeSinceStart();
    } else {
        // Nothing played while paused: move every start forward by the pause.
        const double gap = Time::UnscaledTimeSinceStart() - mPausedAt;
        // Paused at 10 and resumed at 14, a voice started at 9 moves to 13 and is still one second
        // in. One started during the pause has start 10 and moves to 14, as if it began on
        // resuming.
        for (auto& v : mVoices) v.start += gap;
    }
    mPaused = paused;
}

// ---------------------------------------------------------------------------

namespace {
// Created on first use, so there is a mixer even before anyone sets one.
std::unique_ptr<AudioMixer>& CurrentMixer() {
    static std::unique_ptr<AudioMixer> mixer = std::make_unique<NullMixer>();
    return mixer;
}
}  // namespace

// The reference is valid only until SetMixer or Reset replaces the mixer; the sources fetch it
// anew in each method.
AudioMixer& AudioSystem::Mixer() { return *CurrentMixer(); }
void AudioSystem::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    CurrentMixer() = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
}
NullMixer* AudioSystem::AsNull() { return dynamic_cast<NullMixer*>(CurrentMixer().get()); }
void AudioSystem::Reset() { CurrentMixer() = std::make_unique<NullMixer>(); }

// ---------------------------------------------------------------------------

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      mClip(other.mClip),
      mVolume(other.mVolume),
      mLoop(other.mLoop),
      mPlayOnAwake(other.mPlayOnAwake) {}

AudioSource::~AudioSource() = default;

// One-shots keep their own scale: volume 0.5 with a scale of 0.4 plays at 0.2.
void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    auto& mixer = AudioSystem::Mixer();
    if (mVoice != 0) mixer.SetVolume(mVoice, mVolume);
    for (const auto& s : mShots) mixer.SetVolume(s.voice, mVolume * s.scale);
}

// One-shots play on. Volume and loop are handed over here, so a later SetLoop takes effect at the
// next Play.
void AudioSource::Play() {
    auto& mixer = AudioSystem::Mixer();
    if (mVoice != 0) mixer.Stop(mVoice);
    mVoice = mClip ? mixer.Play(mClip, mVolume, mLoop) : 0;
}

void AudioSource::Stop() {
    auto& mixer = AudioSystem::Mixer();
    if (mVoice != 0) mixer.Stop(mVoice);
    mVoice = 0;
    for (const auto& s : mShots) mixer.Stop(s.voice);
    mShots.clear();
}

// Finished shots are cleared out first, so the list doesn't grow with every sound played.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    auto& mixer = AudioSystem::Mixer();
    std::erase_if(mShots, [&](const Shot& s) { return !mixer.IsPlaying(s.voice); });
    const auto voice = mixer.Play(clip, mVolume * volumeScale, false);
    if (voice != 0) mShots.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    const auto& mixer = AudioSystem::Mixer();
    if (mVoice != 0 && mixer.IsPlaying(mVoice)) return true;
    std::erase_if(mShots, [&](const Shot& s) { return !mixer.IsPlaying(s.voice); });
    return !mShots.empty();
}

void AudioSource::Awake() {
    if (mPlayOnAwake) Play();
}

// The mixer knows nothing of the source, so a looping voice would sound on after it if it weren't
// stopped here.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
