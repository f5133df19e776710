#pragma once
// A random source whose draws a test scripts by their bounds: a draw with
// scripted bounds takes the next scripted value, any other draw comes from
// a seeded generator. Scripting by bounds keeps a test independent of how
// many unrelated draws come first.

#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Random.h"

namespace game::test {

class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 7) : mFallback(seed) {}

    // Installs a new scripted source as the game's generator; returns it.
    static ScriptedRandom& Install(std::uint32_t seed = 7) {
        auto source = std::make_unique<ScriptedRandom>(seed);
        ScriptedRandom& ref = *source;
        engine::Random::SetSource(std::move(source));
        return ref;
    }

    ScriptedRandom& Int(int lo, int hi, int value) {
        mInts[{lo, hi}].push_back(value);
        return *this;
    }
    ScriptedRandom& Float(float lo, float hi, float value) {
        mFloats[{lo, hi}].push_back(value);
        return *this;
    }
    // Every later draw with these bounds gives value.
    ScriptedRandom& AlwaysInt(int lo, int hi, int value) {
        mAlwaysInts[{lo, hi}] = value;
        return *this;
    }

    ScriptedRandom& AlwaysFloat(float lo, float hi, float value) {
        mAlwaysFloats[{lo, hi}] = value;
        return *this;
    }

    int RangeInt(int lo, int hi) override {
        if (auto it = mInts.find({lo, hi}); it != mInts.end() && !it->second.empty()) {
            const int v = it->second.front();
            it->second.pop_front();
            return v;
        }
        if (auto it = mAlwaysInts.find({lo, hi}); it != mAlwaysInts.end()) return it->second;
        return mFallback.RangeInt(lo, hi);
    }
    float RangeFloat(float lo, float hi) override {
        if (auto it = mFloats.find({lo, hi}); it != mFloats.end() && !it->second.empty()) {
            const float v = it->second.front();
            it->second.pop_front();
            return v;
        }
        if (auto it = mAlwaysFloats.find({lo, hi}); it != mAlwaysFloats.end()) return it->second;
        return mFallback.RangeFloat(lo, hi);
    }
    void Seed(std::uint32_t seed) override { mFallback.Seed(seed); }

private:
    engine::DefaultRandomSource mFallback;
    std::map<std::pair<int, int>, std::deque<int>> mInts;
    std::map<std::pair<int, int>, int> mAlwaysInts;
    std::map<std::pair<float, float>, std::deque<float>> mFloats;
    std::map<std::pair<float, float>, float> mAlwaysFloats;
};

}  // namespace game::test
