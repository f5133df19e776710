// Ray casts into a car-sized scene: 500 mesh colliders packed into a 4.4 by
// 1.5 by 1.8 metre box, each its own mesh, turned and scaled, cast from the
// workshop camera through points of the car. The argument is the
// grid of each box face: 2, 4 and 8 give 48, 192 and 768 triangles a part.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// A box with every face cut into n by n quads, clockwise seen from outside.
std::shared_ptr<Mesh> GridBox(int n, DefaultRandomSource& random) {
    auto mesh = std::make_shared<Mesh>("part");
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& normal : normals) {
        const Vector3 u = std::fabs(normal.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = glm::cross(normal, u);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const float a = static_cast<float>(i) / static_cast<float>(n) - 0.5f;
                const float b = static_cast<float>(j) / static_cast<float>(n) - 0.5f;
                // A little bulge so that no two parts share a shape.
                const float bulge = 1.0f + random.RangeFloat(0.0f, 0.03f);
                mesh->vertices.push_back((normal * 0.5f + u * a + v * b) * bulge);
            }
        const auto row = static_cast<std::uint32_t>(n + 1);
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j)
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i) {
                const std::uint32_t p = base + j * row + i;
                for (std::uint32_t k : {p, p + 1, p + row, p + 1, p + row + 1, p + row}) mesh->Triangles().push_back(k);
            }
    }
    mesh->RecalculateBounds();
    return mesh;
}

struct CarScene {
    explicit CarScene(int grid) {
        Screen::SetSize(1280, 720);
        DefaultRandomSource random(42);
        for (int i = 0; i < 500; ++i) {
            GameObject* part = GameObject::Create("Part");
            part->transform()->SetPosition(
                {random.RangeFloat(-2.2f, 2.2f), random.RangeFloat(0.0f, 1.5f), random.RangeFloat(-0.9f, 0.9f)});
            part->transform()->SetEulerAngles(
                {random.RangeFloat(0, 360), random.RangeFloat(0, 360), random.RangeFloat(0, 360)});
            part->transform()->SetLocalScale(
                {random.RangeFloat(0.05f, 0.6f), random.RangeFloat(0.05f, 0.4f), random.RangeFloat(0.05f, 0.6f)});
            part->AddComponent<MeshCollider>(GridBox(grid, random));
        }
        GameObject* cameraGo = GameObject::Create("Camera");
        cameraGo->SetTag("MainCamera");
        camera = cameraGo->AddComponent<Camera>();
        cameraGo->transform()->SetPosition({3.5f, 2.5f, -4.5f});
        cameraGo->transform()->LookAt({0, 0.75f, 0});
        // Taps land on the car: through a random point of its box.
        for (int i = 0; i < 256; ++i) {
            const Vector3 target{random.RangeFloat(-2.2f, 2.2f), random.RangeFloat(0.0f, 1.5f),
                                 random.RangeFloat(-0.9f, 0.9f)};
            rays.push_back(camera->ScreenPointToRay(Vector2(camera->WorldToScreenPoint(target))));
        }
    }
    World world;
    Camera* camera = nullptr;
    std::vector<Ray> rays;
};

void BM_RaycastCarScene(benchmark::State& state) {
    Log::SetEcho(false);
    CarScene scene(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    long long hits = 0, casts = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const Ray& ray = scene.rays[next++ & 255u];
        const bool found = Physics::Raycast(ray, hit);
        benchmark::DoNotOptimize(found);
        hits += found ? 1 : 0;
        ++casts;
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(casts);
    state.counters["triangles_per_part"] = 12.0 * static_cast<double>(state.range(0) * state.range(0));
}
BENCHMARK(BM_RaycastCarScene)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
