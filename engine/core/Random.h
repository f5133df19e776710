#pragma once
// The one random generator of the game. Integer ranges exclude the upper
// bound (equal bounds give the bound); float ranges include both ends.
// Tests replace the source to script the draws.

#include <cstdint>
#include <memory>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int RangeInt(int minInclusive, int maxExclusive) = 0;
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

// xoshiro128** : small, fast and the same on every machine.
class DefaultRandomSource final : public RandomSource {
public:
    explicit DefaultRandomSource(std::uint32_t seed = 1);
    int RangeInt(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t seed) override;
    std::uint32_t Next();

private:
    std::uint32_t mS[4]{};
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // 0..1 inclusive
    static void InitState(std::uint32_t seed);

    // Installs a source (tests); null restores a fresh default source.
    static void SetSource(std::unique_ptr<RandomSource> source);
    static RandomSource& Source();
    static void Reset();
};

}  // namespace engine
