// Renderers, their materials, particles and the lists the renderer draws
// from.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "tests/engine/render/ExpectVector.h"

using namespace engine;

namespace {

// Eight corners without triangles, enough for the bounds tests: the box is centred on the origin
// with extents of 0.5 on each axis.
std::shared_ptr<Mesh> UnitCubeCorners() {
    auto mesh = std::make_shared<Mesh>("cube");
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) mesh->vertices.emplace_back(x, y, z);
    mesh->RecalculateBounds();
    return mesh;
}

// Gives each test an empty world, into which the tests create objects directly. TearDown runs
// before the world member is destroyed, and it resets the static state that a test may have
// touched, such as the layer names.
class SceneData : public ::testing::Test {
protected:
    void TearDown() override {
        RenderScene::Reset();
        Layers::Reset();
        Time::Reset();
    }
    World world;
};

}  // namespace

// --- materials --------------------------------------------------------------

TEST_F(SceneData, MaterialInstanceOnFirstAccessLeavesTheSharedOneUntouched) {
    auto chrome = std::make_shared<Material>(Shader::Find("Diffuse"), "Chrom_Body");
    chrome->SetMainColor(Color::Gray());
    MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>(chrome);
    MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>(chrome);

    // The first call makes a copy of the shared material and puts it in the slot, which is why
    // SharedMaterial returns the same copy afterwards.
    const auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, chrome);
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(a->SharedMaterial(), own);
    EXPECT_EQ(own->Name(), "Chrom_Body (Instance)");
    EXPECT_EQ(own->GetShader(), chrome->GetShader());

    // Edits to the instance must reach neither the material it was made from nor the other
    // renderer, which still holds that one.
    own->SetMainColor(Color::Red());
    own->SetShader(Shader::Find("Reflective/Specular"));
    EXPECT_EQ(chrome->MainColor(), Color::Gray());
    EXPECT_EQ(chrome->GetShader()->Name(), "Diffuse");
    EXPECT_EQ(b->SharedMaterial(), chrome);

    // A copy of the renderer starts on the instance it was copied with and
    // makes its own when asked.
    MeshRenderer* copy = Instantiate(a);
    EXPECT_EQ(copy->SharedMaterial(), own);
    EXPECT_NE(copy->material(), own);
    EXPECT_EQ(copy->material()->MainColor(), Color::Red());

    // A shared material set later is the base of the next instance.
    a->SetSharedMaterial(chrome);
    // The variable own keeps the old instance alive, so a new one cannot land at the same address
    // and this comparison means something.
    EXPECT_NE(a->material(), own);
    // Gray shows that the new instance was made from chrome; the earlier instance was red.
    EXPECT_EQ(a->material()->MainColor(), Color::Gray());
}

TEST_F(SceneData, MaterialsInstancesEverySlotAndSetMaterialIsOwn) {
    auto m0 = std::make_shared<Material>(), m1 = std::make_shared<Material>();
    MeshRenderer* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    // A renderer without materials gives null; no instance is made out of nothing.
    EXPECT_EQ(r->material(), nullptr);
    r->SetSharedMaterials({m0, m1});
    // Asking for the whole list makes an instance in each slot, not just in the first.
    const auto& own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], m0);
    EXPECT_NE(own[1], m1);

    auto given = std::make_shared<Material>();
    r->SetMaterial(given);
    // A material that is set this way counts as the renderer's own already, so reading it back
    // gives the same object and not a copy.
    EXPECT_EQ(r->material(), given);
    // Only the first slot was replaced; the second keeps the instance made above.
    EXPECT_EQ(r->SharedMaterials()[1], own[1]);
}

// --- meshes and bounds ----------------------------------------------------------

TEST_F(SceneData, RendererBoundsAreInTheWorldAndFollowASwappedMesh) {
    GameObject* go = GameObject::Create("part");
    auto* filter = go->AddComponent<MeshFilter>(UnitCubeCorners());
    auto* renderer = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 1, 4});
    go->transform()->SetEulerAngles({0, 90, 0});  // x and z swap places
    Bounds b = renderer->WorldBounds();
    ExpectNear(b.center, {1, 2, 3});
    // Extents of 0.5 scaled by 2, 1 and 4 become 1, 0.5 and 2, and the quarter turn about y swaps
    // the first and last to give 2, 0.5, 1.
    ExpectNear(b.extents, {2, 0.5f, 1});

    auto tall = std::make_shared<Mesh>();
    tall->vertices = {{0, 0, 0}, {0, 10, 0}};
    tall->RecalculateBounds();
    filter->SetSharedMesh(tall);
    EXPECT_EQ(renderer->GetMesh(), tall.get());
    b = renderer->WorldBounds();
    // The new mesh has its centre at y = 5 and a y scale of 1, so the position's 2 gives 7.
    // Extents left over from the cube would fail here.
    ExpectNear(b.center, {1, 7, 3});
    ExpectNear(b.extents, {0, 5, 0});

    filter->SetSharedMesh(nullptr);
    // Without a mesh the bounds shrink to a point at the object's position.
    ExpectNear(renderer->WorldBounds().center, {1, 2, 3});
    ExpectNear(renderer->WorldBounds().extents, {0, 0, 0});
}

// --- particles ----------------------------------------------------------------

TEST_F(SceneData, StoppedParticlesLiveOutTheirLives) {
    auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->SetPlayOnAwake(false);
    // The system plays on awake and has already woken by now, so clearing the flag alone would
    // come too late to keep it still.
    ps->Stop();
    ps->SetEmissionRate(20.0f);
    ps->SetStartLifetime(1.0f);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    world.StepFrames(30, 1.0f / 60.0f);  // half a second at 20 a second
    EXPECT_TRUE(ps->IsPlaying());
    const int emitted = ps->ParticleCount();
    // 30 frames of a sixtieth are 0.5 s, and 20 a second gives 10. The margin of one allows for
    // rounding in the summed frame times.
    EXPECT_NEAR(emitted, 10, 1);

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    world.StepFrames(15, 1.0f / 60.0f);  // nobody has reached a second yet
    // The oldest particle is at most 45 frames old, 0.75 s of its 1 s, so an equal count means
    // that none died and none was added after Stop.
    EXPECT_EQ(ps->ParticleCount(), emitted);
    EXPECT_TRUE(ps->IsAlive());
    for (const Particle& p : ps->Particles()) EXPECT_LT(p.color.a, 1.0f);  // fading

    // 65 frames have now passed since Stop, about 1.08 s, so even the youngest particle has
    // outlived its second.
    world.StepFrames(50, 1.0f / 60.0f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(SceneData, ParticlesFlyAlongTheConeFromTheEmitterAndClear) {
    GameObject* go = GameObject::Create("Spray");
    go->transform()->SetPosition({0, 1, 0});
    go->transform()->SetEulerAngles({-90, 0, 0});   // forward is up
    auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
    ps->SetConeAngle(10.0f);
    ps->SetStartSpeed(2.0f);
    ps->SetMaxParticles(5);
    ps->Emit(20);
    // Emit stops at the maximum of 5 and drops the other 15.
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Simulate(0.25f);
    for (const Particle& p : ps->Particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        EXPECT_LE(math::Angle(p.velocity, {0, 1, 0}), 10.0f + 1e-3f);
        // At speed 2 a particle covers 0.5 in a quarter second. Tilted by the full 10 degrees it
        // still rises about 0.49 from y = 1, to 1.49.
        EXPECT_GT(p.position.y, 1.4f);
    }
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    // Clear takes the particles away but does not stop the system.
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(SceneData, ParticlesRepeatWithTheSeedAndLeaveTheGameRandomAlone) {
    // Makes a new system for each run and seeds it before emitting, so that the velocities depend
    // on nothing but the seed.
    auto run = [&](std::uint32_t seed) {
        auto* ps = GameObject::Create("p")->AddComponent<ParticleSystem>();
        ps->SetRandomSeed(seed);
        ps->Emit(8);
        std::vector<Vector3> v;
        for (const Particle& p : ps->Particles()) v.push_back(p.velocity);
        return v;
    };
    Random::InitState(7);
    const int before = Random::Range(0, 1 << 30);
    // Seeding again rewinds the game's generator. If the particle run drew even one number from
    // it, the next Range would no longer equal the first.
    Random::InitState(7);
    const auto first = run(3);
    EXPECT_EQ(Random::Range(0, 1 << 30), before);
    EXPECT_EQ(run(3), first);
    EXPECT_NE(run(4), first);
}

// --- what the renderer draws ----------------------------------------------------

TEST_F(SceneData, TheRendererSeesActiveComponentsByDepthAndMask) {
    Layers::SetName(8, "Unlit");
    const int unlit = Layers::NameToLayer("Unlit");
    ASSERT_EQ(unlit, 8);
    EXPECT_EQ(LayerMaskOf("Unlit"), 1 << 8);
    EXPECT_EQ(LayerMaskOf("Nowhere"), 0);
    // Unlit sets bit 8 and Default bit 0, which makes 257; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Unlit", "Default", "Nowhere"}), (1 << 8) | 1);

    auto* back = GameObject::Create("Back")->AddComponent<Camera>();
    back->SetDepth(-1.0f);
    back->SetCullingMask(LayerMaskOf("Unlit"));
    auto* front = GameObject::Create("Front")->AddComponent<Camera>();
    front->SetDepth(1.0f);
    auto* middle = GameObject::Create("Middle")->AddComponent<Camera>();
    GameObject::Create("Off")->AddComponent<Camera>()->SetEnabled(false);

    std::vector<Camera*> cameras;
    RenderScene::Cameras(cameras);
    // Lowest depth first. The cameras were created in the order back, front, middle, so creation
    // order would not pass, and the disabled one is left out.
    EXPECT_EQ(cameras, (std::vector<Camera*>{back, middle, front}));

    auto* plain = GameObject::Create("Plain")->AddComponent<MeshRenderer>();
    GameObject* wheelGo = GameObject::Create("WheelSide");
    wheelGo->SetLayer(unlit);
    auto* wheel = wheelGo->AddComponent<MeshRenderer>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    GameObject::Create("Disabled")->AddComponent<MeshRenderer>()->SetEnabled(false);

    std::vector<MeshRenderer*> renderers;
    RenderScene::RenderersFor(*front, renderers);
    // The renderers here have neither mesh nor material and are still listed: being active,
    // enabled and on a layer in the mask is enough.
    EXPECT_EQ(renderers, (std::vector<MeshRenderer*>{plain, wheel}));
    RenderScene::RenderersFor(*back, renderers);
    // The vector still held two entries from the call before, so the call must replace its content
    // and not append.
    EXPECT_EQ(renderers, (std::vector<MeshRenderer*>{wheel}));

    // A light switched off by code leaves the list; one that skips a layer
    // says so.
    auto* lamp = GameObject::Create("/VulcanizationLight")->AddComponent<Light>(LightType::Spot);
    lamp->SetCullingMask(~LayerMaskOf("Unlit"));
    // The culling mask does not take the lamp off the list; it only answers per layer through
    // LightsLayer.
    EXPECT_EQ(RenderScene::Lights(), (std::vector<Light*>{lamp}));
    EXPECT_FALSE(lamp->LightsLayer(unlit));
    EXPECT_TRUE(lamp->LightsLayer(0));
    lamp->SetEnabled(false);
    EXPECT_TRUE(RenderScene::Lights().empty());

    GameObject* smokeGo = GameObject::Create("Smoke");
    smokeGo->SetLayer(unlit);
    auto* smoke = smokeGo->AddComponent<ParticleSystem>();
    std::vector<ParticleSystem*> effects;
    RenderScene::ParticleSystemsFor(*back, effects);
    EXPECT_EQ(effects, (std::vector<ParticleSystem*>{smoke}));
    smokeGo->SetActive(false);
    RenderScene::ParticleSystemsFor(*back, effects);
    EXPECT_TRUE(effects.empty());

    // Takes effect within the call, so the next query, with no step between, must no longer find
    // the renderer.
    DestroyImmediate(wheelGo);
    RenderScene::RenderersFor(*front, renderers);
    EXPECT_EQ(renderers, (std::vector<MeshRenderer*>{plain}));
}

TEST_F(SceneData, LightsArePlacedByTheirTransform) {
    GameObject* go = GameObject::Create("Sun");
    auto* sun = go->AddComponent<Light>();
    go->transform()->SetPosition({1, 5, 0});
    go->transform()->SetEulerAngles({90, 0, 0});
    ExpectNear(sun->Position(), {1, 5, 0});
    // A quarter turn about x points forward straight down. The transform is set after the light
    // was added, so the light has to read it when asked.
    ExpectNear(sun->Direction(), {0, -1, 0});
}
