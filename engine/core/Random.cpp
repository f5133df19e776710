/*
 * Forwards the static Random calls to one replaceable process-wide source, created on first use.
 * The default source expands a 32-bit seed into four words of state and steps them with
 * xoshiro128**, so equal seeds and equal calls give equal results. Changing the number or order of
 * draws shifts the results that follow.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::unique_ptr<RandomSource>& Current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<DefaultRandomSource>();
    return source;
}
}  // namespace

DefaultRandomSource::DefaultRandomSource(std::uint32_t seed) { Seed(seed); }

void DefaultRandomSource::Seed(std::uint32_t seed) {
    // splitmix32 spreads one seed over the four words of state.
    std::uint32_t z = seed;
    for (auto& word : mS) {
        z += 0x9E3779B9u;
        std::uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        word = x ^ (x >> 16);
    }
    // An all-zero state would only ever produce zeros, as the step is made of xors, shifts and
    // rotations.
    if ((mS[0] | mS[1] | mS[2] | mS[3]) == 0) mS[0] = 1;
}

std::uint32_t DefaultRandomSource::Next() {
    const std::uint32_t result = Rotl(mS[1] * 5, 7) * 9;
    const std::uint32_t t = mS[1] << 9;
    mS[2] ^= mS[0];
    mS[3] ^= mS[1];
    mS[1] ^= mS[2];
    mS[0] ^= mS[3];
    mS[2] ^= t;
    mS[3] = Rotl(mS[3], 11);
    return result;
}

int DefaultRandomSource::RangeInt(int minInclusive, int maxExclusive) {
    // An empty span returns without drawing, so the sequence does not advance.
    if (minInclusive == maxExclusive) return minInclusive;
    // Reversed bounds draw from the same half-open span, counted from the
    // larger bound downward, so the smaller bound stays excluded.
    const bool reversed = maxExclusive < minInclusive;
    // The span of two ints can exceed int, hence the wider type.
    const long long lo = reversed ? maxExclusive : minInclusive;
    const long long hi = reversed ? minInclusive : maxExclusive;
    const auto span = static_cast<std::uint64_t>(hi - lo);
    // Scales 32 random bits to 0..span-1: for (0, 10) a draw of 0x80000000 gives 5. Reversed as
    // (10, 0), the results run from 10 down to 1.
    const std::uint64_t draw = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    if (reversed) return static_cast<int>(hi - static_cast<long long>(draw));
    return static_cast<int>(lo + static_cast<long long>(draw));
}

float DefaultRandomSource::RangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    const double u = static_cast<double>(Next()) / 4294967295.0;  // 0..1, both ends reachable
    const double v = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u;
    // Rounding to float could land just outside the bounds.
    return std::clamp(static_cast<float>(v), minInclusive, maxInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) { return Current()->RangeInt(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
    return Current()->RangeFloat(minInclusive, maxInclusive);
}
float Random::Value() { return Current()->RangeFloat(0.0f, 1.0f); }
void Random::InitState(std::uint32_t seed) { Current()->Seed(seed); }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    // A null source means the default one, so Current is not left empty.
    Current() = source ? std::move(source) : std::make_unique<DefaultRandomSource>();
}
// The reference ends with the source, at the next SetSource or Reset.
RandomSource& Random::Source() { return *Current(); }
void Random::Reset() { Current() = std::make_unique<DefaultRandomSource>(); }

}  // namespace engine
