#pragma once
// Sound clips and sources over a mixer interface. Headless runs use the null
// mixer, which plays nothing but keeps time, so "is playing" answers the same
// way it would with a sound card.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

// Mono or stereo 16-bit samples.
class AudioClip final : public Asset {
public:
    using SampleSource = std::function<std::vector<std::int16_t>()>;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<std::int16_t> samples, int frequency = 44100, int channels = 1);
    // A clip whose samples are made when they are first needed (a sound that
    // never plays is never made). With the sample count given, its length is
    // known without making them.
    AudioClip(std::string name, SampleSource source, int frequency, int channels = 1,
              std::optional<std::size_t> sampleCount = std::nullopt);
    float Length() const;  // seconds
    int Frequency() const { return mFrequency; }
    int Channels() const { return mChannels; }
    const std::vector<std::int16_t>& Samples() const {
        if (mSource) MakeSamples();
        return mSamples;
    }
    // For a backend that keeps its own copy of the sound.
    void* BackendData() const { return mBackendData.get(); }
    void SetBackendData(std::shared_ptr<void> data) const { mBackendData = std::move(data); }

private:
    void MakeSamples() const;

    mutable std::vector<std::int16_t> mSamples;
    mutable SampleSource mSource;
    std::optional<std::size_t> mSampleCount;
    int mFrequency = 44100;
    int mChannels = 1;
    mutable std::shared_ptr<void> mBackendData;
};

class AudioMixer {
public:
    using Voice = std::uint32_t;  // 0 is no voice
    virtual ~AudioMixer() = default;
    virtual Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Pause(bool paused) = 0;
};

class NullMixer final : public AudioMixer {
public:
    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Pause(bool paused) override;

    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    // Everything started, in order (tests read it).
    const std::vector<Played>& History() const { return mHistory; }
    int ActiveVoices() const;

private:
    // Time comes from the frame clock (unscaled), so headless runs keep the
    // same "is playing" answers as a sound card would.
    struct VoiceState {
        Voice id;
        double start;
        float length;
        float volume;
        bool loop;
    };
    double Now() const;
    void Prune() const;
    mutable std::vector<VoiceState> mVoices;
    std::vector<Played> mHistory;
    Voice mNext = 1;
    bool mPaused = false;
    double mPausedAt = 0.0;
};

class AudioSystem {
public:
    static AudioMixer& Mixer();
    // Null restores a fresh null mixer.
    static void SetMixer(std::unique_ptr<AudioMixer> mixer);
    static NullMixer* AsNull();
    static void Reset();
};

class AudioSource final : public Component {
    BH_COMPONENT(AudioSource)

public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> Clip() const { return mClip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { mClip = std::move(clip); }
    float Volume() const { return mVolume; }
    void SetVolume(float volume);  // 0..1, applies to what plays now too
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool PlayOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }

    // Restarts the source's own clip.
    void Play();
    void Stop();
    // Plays over whatever plays; several overlap.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // True while the clip or any one-shot still sounds.
    bool IsPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shot {
        AudioMixer::Voice voice;
        float scale;
    };
    std::shared_ptr<AudioClip> mClip;
    float mVolume = 1.0f;
    bool mLoop = false;
    bool mPlayOnAwake = false;
    AudioMixer::Voice mVoice = 0;
    mutable std::vector<Shot> mShots;
};

}  // namespace engine
