#pragma once
// The runtime's mixer over SDL2_mixer: every voice is a mixer channel, so
// one-shots overlap and music plays beside them; the channel count grows
// when all are busy.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"

namespace engine::sdl {

class SdlMixer final : public AudioMixer {
public:
    // Null with the reason when no sound device opens.
    static std::unique_ptr<SdlMixer> Open(std::string& error);
    ~SdlMixer() override;

    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Pause(bool paused) override;

    int Frequency() const { return mFrequency; }
    int Channels() const { return mChannels; }

private:
    SdlMixer() = default;
    struct Playing {
        int channel;
        std::shared_ptr<AudioClip> clip;  // kept alive while it sounds
    };
    int ChannelOf(Voice voice) const;
    std::unordered_map<Voice, Playing> mVoices;
    std::vector<Voice> mChannelVoice;  // which voice each channel plays
    Voice mNext = 1;
    int mFrequency = 44100;
    int mChannels = 2;
    unsigned short mFormat = 0;
};

}  // namespace engine::sdl
