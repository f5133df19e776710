#include "content/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"

namespace content {
namespace {

constexpr int kRate = 44100;
constexpr int kMusicRate = 22050;
constexpr float kTau = 6.28318530718f;

// A mono float buffer that voices are mixed into, then written as 16-bit.
std::size_t SampleCount(float seconds, int sampleRate) {
    return static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
}

struct Buffer {
    explicit Buffer(float seconds, int sampleRate = kRate)
        : rate(sampleRate), samples(SampleCount(seconds, sampleRate), 0.0f) {}
    int rate;
    std::vector<float> samples;
};

float Envelope(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A plucked, bell-ish tone: a sine with a softer octave, fast attack, exponential decay.
void Tone(Buffer& b, float start, float length, float freq, float gain, float decay, float octave = 0.3f) {
    const auto first = static_cast<std::size_t>(start * static_cast<float>(b.rate));
    const auto count = static_cast<std::size_t>(length * static_cast<float>(b.rate));
    for (std::size_t i = 0; i < count && first + i < b.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(b.rate);
        const float env = Envelope(t, 0.004f, decay);
        const float s = std::sin(kTau * freq * t) + octave * std::sin(kTau * 2.0f * freq * t);
        b.samples[first + i] += gain * env * s;
    }
}

// A tone whose pitch glides from one frequency to another.
void Glide(Buffer& b, float start, float length, float from, float to, float gain, float decay) {
    const auto first = static_cast<std::size_t>(start * static_cast<float>(b.rate));
    const auto count = static_cast<std::size_t>(length * static_cast<float>(b.rate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < b.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(b.rate);
        const float f = from + (to - from) * (t / length);
        phase += kTau * f / static_cast<float>(b.rate);
        b.samples[first + i] += gain * Envelope(t, 0.006f, decay) * std::sin(phase);
    }
}

// Soft noise (a fixed generator, so every run sounds the same), smoothed.
void Hiss(Buffer& b, float start, float length, float gain, float smoothing) {
    const auto first = static_cast<std::size_t>(start * static_cast<float>(b.rate));
    const auto count = static_cast<std::size_t>(length * static_cast<float>(b.rate));
    std::uint32_t state = 0x12345678u;
    float low = 0.0f;
    for (std::size_t i = 0; i < count && first + i < b.samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        low += smoothing * (white - low);
        const float t = static_cast<float>(i) / static_cast<float>(b.rate);
        const float fade = std::min({1.0f, t / 0.03f, (length - t) / 0.08f});
        b.samples[first + i] += gain * fade * low;
    }
}

std::shared_ptr<engine::AudioClip> Finish(std::string name, Buffer& b) {
    // Short fades at both ends so no clip starts or stops with a click.
    const std::size_t edge = std::min<std::size_t>(b.samples.size() / 4, static_cast<std::size_t>(b.rate / 200));
    for (std::size_t i = 0; i < edge; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(edge);
        b.samples[i] *= g;
        b.samples[b.samples.size() - 1 - i] *= g;
    }
    float peak = 0.0f;
    for (float s : b.samples) peak = std::max(peak, std::fabs(s));
    const float scale = peak > 0.0f ? 0.7f / peak : 0.0f;  // headroom for clips that overlap
    std::vector<std::int16_t> pcm(b.samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b.samples[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(pcm), b.rate, 1);
}

// Note frequencies (equal temperament, A4 = 440 Hz).
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22;

constexpr std::string_view kEffects[] = {"Attach",
                                         "Detach",
                                         "Popup",
                                         "ServiceComplete",
                                         "Tap",
                                         "Vulcanization_Balansing",
                                         "Vulcanization_Tire",
                                         "Vulcanization_Air",
                                         "Repair_1",
                                         "Repair_2",
                                         "Incorrect"};

}  // namespace

std::shared_ptr<engine::AudioClip> SynthesizeEffect(std::string_view name) {
    const std::string n(name);
    if (name == "Attach") {  // a soft rising "clunk-click": the part seats
        Buffer b(0.18f);
        Tone(b, 0.0f, 0.18f, Note(E5 - 12), 0.6f, 0.05f);
        Tone(b, 0.05f, 0.13f, Note(A5), 0.5f, 0.04f);
        return Finish(n, b);
    }
    if (name == "Detach") {  // the same falling: the part comes away
        Buffer b(0.18f);
        Tone(b, 0.0f, 0.18f, Note(A5), 0.5f, 0.04f);
        Tone(b, 0.05f, 0.13f, Note(E5 - 12), 0.6f, 0.05f);
        return Finish(n, b);
    }
    if (name == "Popup") {  // a bright three-note chime
        Buffer b(0.45f);
        Tone(b, 0.00f, 0.45f, Note(C6), 0.4f, 0.12f);
        Tone(b, 0.06f, 0.39f, Note(E6), 0.4f, 0.12f);
        Tone(b, 0.12f, 0.33f, Note(G6), 0.4f, 0.14f);
        return Finish(n, b);
    }
    if (name == "ServiceComplete") {  // a happy rising arpeggio with a held top
        Buffer b(0.9f);
        const int notes[] = {C5, E5, G5, C6};
        for (int i = 0; i < 4; ++i)
            Tone(b, 0.09f * static_cast<float>(i), 0.9f - 0.09f * static_cast<float>(i), Note(notes[i]), 0.45f,
                 i == 3 ? 0.3f : 0.12f);
        Tone(b, 0.27f, 0.63f, Note(E6), 0.2f, 0.3f);
        return Finish(n, b);
    }
    if (name == "Tap") {  // a short, soft tick
        Buffer b(0.06f);
        Tone(b, 0.0f, 0.06f, 1400.0f, 0.5f, 0.012f, 0.1f);
        return Finish(n, b);
    }
    if (name == "Vulcanization_Balansing") {  // the balancer's low, wobbling spin
        Buffer b(0.6f);
        const auto count = b.samples.size();
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float wobble = 1.0f + 0.25f * std::sin(kTau * 6.0f * t);
            b.samples[i] = 0.5f * wobble * (std::sin(kTau * 110.0f * t) + 0.4f * std::sin(kTau * 220.0f * t));
        }
        return Finish(n, b);
    }
    if (name == "Vulcanization_Tire") {  // rubber stretching over the rim
        Buffer b(0.35f);
        Glide(b, 0.0f, 0.35f, 260.0f, 420.0f, 0.5f, 0.2f);
        Glide(b, 0.0f, 0.35f, 520.0f, 840.0f, 0.15f, 0.15f);
        return Finish(n, b);
    }
    if (name == "Vulcanization_Air") {  // a short puff of air
        Buffer b(0.3f);
        Hiss(b, 0.0f, 0.3f, 0.6f, 0.35f);
        return Finish(n, b);
    }
    if (name == "Repair_1") {  // a ratchet turning: six quick clicks
        Buffer b(0.42f);
        for (int i = 0; i < 6; ++i) Tone(b, 0.07f * static_cast<float>(i), 0.05f, 1900.0f, 0.45f, 0.008f, 0.2f);
        return Finish(n, b);
    }
    if (name == "Repair_2") {  // a light metallic tink
        Buffer b(0.4f);
        Tone(b, 0.0f, 0.4f, 1250.0f, 0.45f, 0.1f, 0.0f);
        Tone(b, 0.0f, 0.4f, 2890.0f, 0.2f, 0.06f, 0.0f);
        return Finish(n, b);
    }
    if (name == "Incorrect") {  // two low, gentle "uh-uh" notes
        Buffer b(0.34f);
        Tone(b, 0.0f, 0.14f, Note(E5 - 24), 0.6f, 0.08f, 0.5f);
        Tone(b, 0.17f, 0.17f, Note(C5 - 24), 0.6f, 0.09f, 0.5f);
        return Finish(n, b);
    }
    return nullptr;
}

namespace {
constexpr float kBeat = 0.5f;
constexpr float kMusicSeconds = 16.0f * kBeat * 2.0f;
}  // namespace

std::shared_ptr<engine::AudioClip> SynthesizeMusic() {
    // Eight bars of calm pad chords with a plucked line on top; it loops.
    Buffer b(kMusicSeconds, kMusicRate);
    const int chords[4][3] = {{C5 - 12, E5 - 12, G5 - 12},
                              {A5 - 24, C5 - 12, E5 - 12},
                              {D5 - 12, A5 - 24, C5 - 12},
                              {G5 - 24, D5 - 12, G5 - 12}};
    const int melody[16] = {E5, G5, A5, G5, C6, A5, G5, E5, D5, E5, G5, A5, G5, E5, D5, C5};
    for (int bar = 0; bar < 8; ++bar) {
        const float start = static_cast<float>(bar) * 4.0f * kBeat;
        for (int note : chords[bar % 4]) Tone(b, start, 4.0f * kBeat, Note(note), 0.12f, 1.2f, 0.1f);
        for (int beat = 0; beat < 2; ++beat)
            Tone(b, start + static_cast<float>(beat) * 2.0f * kBeat, 2.0f * kBeat, Note(melody[(bar * 2 + beat) % 16]),
                 0.14f, 0.35f);
    }
    return Finish("Workshop", b);
}

// The clips are made when they first play (or are measured): a start, and a
// headless run, synthesise nothing they do not play. The music's length is
// known without making it, so the null mixer can time it.
void RegisterSounds() {
    for (std::string_view name : kEffects)
        engine::Resources::RegisterFactory("Sounds/" + std::string(name), [name] {
            return std::make_shared<engine::AudioClip>(
                std::string(name), [name] { return SynthesizeEffect(name)->Samples(); }, kRate);
        });
}

void RegisterMusic() {
    engine::Resources::RegisterFactory(kMusicPath, [] {
        return std::make_shared<engine::AudioClip>(
            "Workshop", [] { return SynthesizeMusic()->Samples(); }, kMusicRate, 1,
            SampleCount(kMusicSeconds, kMusicRate));
    });
}

}  // namespace content
