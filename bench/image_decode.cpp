// Decoding the largest banner picture the game accepts (2048 x 2048 PNG):
// the one-frame stall when the cross-promotion picture arrives.

#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

#include "engine/image/ImageDecode.h"

namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// A picture with gradients and some noise, compressing about as a real banner would.
std::vector<std::uint8_t> LargestPng() {
    const int size = 2048;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    std::uint32_t seed = 12345;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // A little noise in one pixel of four keeps the file under the 2 MiB cap.
            if ((x & 3) != 0) seed &= 0x00FFFFFFu;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4];
            p[0] = static_cast<std::uint8_t>(x / 8);
            p[1] = static_cast<std::uint8_t>(y / 8);
            p[2] = static_cast<std::uint8_t>((seed >> 24) & 0x01);
            p[3] = 255;
        }
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(Append, &png, size, size, 4, rgba.data(), size * 4);
    return png;
}

void BM_DecodeLargestBanner(benchmark::State& state) {
    const std::vector<std::uint8_t> png = LargestPng();
    for (auto _ : state) {
        auto sprite = engine::DecodeSprite(png, "ad", {2048, 2048});
        benchmark::DoNotOptimize(sprite);
    }
    state.counters["file_MiB"] = static_cast<double>(png.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DecodeLargestBanner)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
