/*
 * Plays clips through SDL_mixer and hands out voice ids in place of channel numbers, which get
 * reused. Play converts a clip to the device's format on first use, keeps the result on the clip,
 * and records the voice in two tables: channel to voice and voice to channel. Stop, IsPlaying and
 * SetVolume find their channel through ChannelOf, so an outdated id does nothing. Voice 0 means no
 * sound.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// The clip converted once to the device's format.
struct ClipChunk {
    // The chunk points into this buffer, so it must not be resized once the chunk is filled in.
    std::vector<Uint8> pcm;
    Mix_Chunk chunk{};
};

constexpr int kInitialChannels = 16;

// SDL_mixer volumes run from 0 to 128: 0.5 gives 64, and anything above 1 gives 128.
int ToMixVolume(float volume) { return static_cast<int>(std::lround(math::Clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio does not start: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixer> m(new SdlMixer());
    Uint16 format = 0;
    // The device may open with other settings than those asked for, so Play converts to what is
    // reported here.
    Mix_QuerySpec(&m->mFrequency, &format, &m->mChannels);
    m->mFormat = format;
    Mix_AllocateChannels(kInitialChannels);
    m->mChannelVoice.assign(kInitialChannels, 0);
    return m;
}

SdlMixer::~SdlMixer() {
    // Playback has to end before the device closes.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioMixer::Voice SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip || clip->Samples().empty() || clip->Channels() < 1 || clip->Channels() > 2) return 0;
    auto* data = static_cast<ClipChunk*>(clip->BackendData());
    if (data == nullptr) {
        auto made = std::make_shared<ClipChunk>();
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(), mFormat,
                              static_cast<Uint8>(mChannels), mFrequency) < 0) {
            Log::Warning(std::string("Audio: cannot convert ") + clip->Name() + ": " + SDL_GetError());
            return 0;
        }
        const auto bytes = clip->Samples().size() * sizeof(std::int16_t);
        // SDL converts in place, so the buffer must hold the largest intermediate size, not just
        // the source.
        made->pcm.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(made->pcm.data(), clip->Samples().data(), bytes);
        cvt.buf = made->pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning(std::string("Audio: cannot convert ") + clip->Name() + ": " + SDL_GetError());
            return 0;
        }
        made->pcm.resize(static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
        // The conversion needs len_mult times the room (16 times for the
        // music); only the converted sound stays.
        made->pcm.shrink_to_fit();
        made->chunk.allocated = 0;
        // Taken only after the final shrink, which may move the buffer. With allocated at 0,
        // SDL_mixer does not free it.
        made->chunk.abuf = made->pcm.data();
        made->chunk.alen = static_cast<Uint32>(made->pcm.size());
        made->chunk.volume = MIX_MAX_VOLUME;
        data = made.get();
        clip->SetBackendData(std::move(made));
    }
    int channel = Mix_PlayChannel(-1, &data->chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: add more rather than drop a sound.
        const int count = static_cast<int>(mChannelVoice.size()) * 2;
        // The table must match the mixer's channel count, since it is indexed by channel: 16 grows
        // to 32, with new slots at 0.
        Mix_AllocateChannels(count);
        mChannelVoice.resize(static_cast<std::size_t>(count), 0);
        channel = Mix_PlayChannel(-1, &data->chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    // A channel keeps its volume from the sound before, so it is set for each new voice.
    Mix_Volume(channel, ToMixVolume(volume));
    // Forget whatever this channel played before.
    if (const Voice old = mChannelVoice[static_cast<std::size_t>(channel)]; old != 0) mVoices.erase(old);
    const Voice id = mNext++;
    mChannelVoice[static_cast<std::size_t>(channel)] = id;
    mVoices[id] = {channel, clip};
    return id;
}

int SdlMixer::ChannelOf(Voice voice) const {
    const auto it = mVoices.find(voice);
    if (it == mVoices.end()) return -1;
    // A voice counts only while its channel still names it as the current one.
    if (mChannelVoice[static_cast<std::size_t>(it->second.channel)] != voice) return -1;
    return it->second.channel;
}

void SdlMixer::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        mChannelVoice[static_cast<std::size_t>(channel)] = 0;
    }
    mVoices.erase(voice);
}

bool SdlMixer::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A finished voice keeps its table entries until Stop or reuse of the channel, so the mixer is
    // asked too. A paused sound still counts as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

// Acts on the channels in use at the time; a sound started during the pause is heard.
void SdlMixer::Pause(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine::sdl
