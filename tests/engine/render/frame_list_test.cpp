// The frame a world draws, gathered headless: what each camera takes, and
// the record that tells an unchanged picture from a changed one. A change
// that the record missed would leave a stale picture on screen; one it saw
// where nothing changed would only cost a frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/render/FrameList.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Builds a zigzag strip: count + 2 vertices, with each triangle sharing two of them with the one
// before. Triangles(4) has 6 vertices and the triples 0-1-2, 1-2-3, 2-3-4 and 3-4-5. The count
// asked for is thus the count that the tests expect to find in the frame's totals.
std::shared_ptr<Mesh> Triangles(int count) {
    auto mesh = std::make_shared<Mesh>("strip");
    for (int i = 0; i < count + 2; ++i)
        mesh->vertices.emplace_back(static_cast<float>(i), static_cast<float>(i % 2), 0);
    for (int i = 0; i < count; ++i)
        mesh->Triangles().insert(
            mesh->Triangles().end(),
            {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(i + 2)});
    mesh->RecalculateBounds();
    return mesh;
}

// Each test starts from one small scene: a camera five units back from a box, a lamp, and an
// emitter that is silent until told otherwise. The tests then collect the frame through the one
// shared list and look at its passes, its totals or its record.
class FrameListTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.BuildScene("s", [&](Scene&) {
            camera = GameObject::Create("Camera")->AddComponent<Camera>();
            camera->transform()->SetPosition({0, 0, -5});
            GameObject* box = GameObject::Create("Box");
            box->AddComponent<MeshFilter>(Triangles(4));
            material = std::make_shared<Material>(Shader::Find("Diffuse"));
            texture = Texture::Solid("paint", Color::White());
            material->SetMainTexture(texture);
            renderer = box->AddComponent<MeshRenderer>(material);
            light = GameObject::Create("Lamp")->AddComponent<Light>(LightType::Point);
            sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
            // With no emission of its own, the system holds just the particles that a test emits.
            // Otherwise the picture would change from frame to frame, and neither the triangle
            // totals nor the unchanged-record test could hold.
            sparks->SetEmissionRate(0.0f);
        });
        world.Step(1.0f / 60.0f);
    }
    // The render scene and the clock are static and outlive the fixture, so both are put back for
    // the next test in the same process.
    void TearDown() override {
        RenderScene::Reset();
        Time::Reset();
    }
    // Collects first, because the record describes the last collected frame. It is returned by
    // value, so a record kept from earlier can still be compared after the list has been collected
    // again.
    FrameRecord Record() {
        list.Collect(world, 1);
        return list.Record();
    }

public:  // the changes below reach in
    World world;
    FrameList list;
    // The plain pointers below are filled in by SetUp and point at components living in the world,
    // so they are good only while their objects are.
    Camera* camera = nullptr;
    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
    Light* light = nullptr;
    ParticleSystem* sparks = nullptr;
};

TEST_F(FrameListTest, TakesWhatEachCameraSeesAndCountsItsTriangles) {
    GameObject* hidden = nullptr;
    world.BuildScene("more", [&](Scene&) {
        hidden = GameObject::Create("Hidden");
        hidden->AddComponent<MeshFilter>(Triangles(7));
        hidden->AddComponent<MeshRenderer>(material);
        // Layer 5 is the one taken out of the camera's culling mask further down. This mesh has 7
        // triangles, a number that would show up in the total if it slipped through.
        hidden->SetLayer(5);
        // Two sub-meshes and one material: the material serves both.
        GameObject* two = GameObject::Create("Two");
        auto mesh = Triangles(3);
        // Six more indices over the same five vertices make a second sub-mesh of two triangles,
        // beside the three that the strip already has.
        mesh->submeshes.push_back({0, 1, 2, 1, 2, 3});
        two->AddComponent<MeshFilter>(mesh);
        two->AddComponent<MeshRenderer>(material);
    });
    camera->SetCullingMask(~LayerBit(5));
    sparks->Emit(5);
    world.Step(1.0f / 60.0f);
    list.Collect(world, 1);
    ASSERT_EQ(list.Passes().size(), 1u);
    const auto items = list.Items(list.Passes()[0]);
    // One item for the box and one for each sub-mesh of the second object. Particles are not among
    // the items.
    EXPECT_EQ(items.size(), 3u);
    for (const DrawItem& item : items) EXPECT_NE(item.mesh, hidden->GetComponent<MeshFilter>()->SharedMesh().get());
    // The box gives 4, the two sub-meshes 3 and 2, and each of the 5 particles is a quad of two
    // triangles: 19 in all.
    EXPECT_EQ(list.Counts().triangles, 4 + 3 + 2 + 2 * 5);
    // Three mesh items and a single call for all five particles.
    EXPECT_EQ(list.Counts().drawCalls, 4);
    EXPECT_EQ(list.Lights().size(), 1u);
}

TEST_F(FrameListTest, TheRecordStaysWhileNothingChanges) {
    const FrameRecord before = Record();
    // Time moves on here although nothing drawn does, so a record that took in the clock or a
    // frame number would fail.
    world.StepFrames(3);
    EXPECT_EQ(Record(), before);
}

// One row of the table below: a change made to the fixture, and a name that serves as the test's
// suffix and in failure messages. The names must be unique and keep to letters, digits and
// underscores, as GoogleTest demands.
struct Change {
    const char* name;
    std::function<void(FrameListTest&)> make;
};
// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class FrameListChange : public FrameListTest, public ::testing::WithParamInterface<Change> {};

TEST_P(FrameListChange, ChangesTheRecord) {
    const FrameRecord before = Record();
    GetParam().make(*this);
    // The change passes through a whole frame, as it would in play. The step by itself leaves the
    // record alone, as the test above shows, so a difference must come from the change.
    world.Step(1.0f / 60.0f);
    EXPECT_NE(Record(), before) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryDrawnThing, FrameListChange,
    ::testing::Values(
        Change{"camera_moves",
               [](FrameListTest& fixture) {
                   fixture.camera->transform()->SetPosition({0, 0.001f, -5});
               }},
        Change{"camera_zooms", [](FrameListTest& fixture) { fixture.camera->SetFieldOfView(59.0f); }},
        Change{"camera_clears_to_another_colour",
               [](FrameListTest& fixture) { fixture.camera->SetBackgroundColor(Color::Red()); }},
        Change{"object_moves",
               [](FrameListTest& fixture) {
                   // A tenth of a millimetre in units of a metre must still count, so the record
                   // cannot round positions coarsely.
                   fixture.renderer->transform()->SetPosition({0, 0, 1e-4f});
               }},
        Change{"object_hides", [](FrameListTest& fixture) { fixture.renderer->gameObject()->SetActive(false); }},
        Change{"object_changes_layer", [](FrameListTest& fixture) { fixture.renderer->gameObject()->SetLayer(3); }},
        Change{
            "mesh_swapped",
            [](FrameListTest& fixture) { fixture.renderer->GetComponent<MeshFilter>()->SetSharedMesh(Triangles(4)); }},
        Change{"mesh_edited",
               [](FrameListTest& fixture) {
                   // The vertices are a public field, and writing to them tells nobody.
                   // MarkChanged is what gives the mesh a new stamp, so it has to follow the edit.
                   auto mesh = fixture.renderer->GetComponent<MeshFilter>()->SharedMesh();
                   mesh->vertices[0].x += 1.0f;
                   mesh->MarkChanged();
               }},
        Change{"material_colour", [](FrameListTest& fixture) { fixture.material->SetMainColor(Color::Red()); }},
        Change{"material_shader",
               [](FrameListTest& fixture) { fixture.material->SetShader(Shader::Find("Unlit/Color")); }},
        Change{"material_swapped",
               [](FrameListTest& fixture) {
                   // The copy has the same content as the material it replaces, yet the record
                   // must still tell the two apart.
                   fixture.renderer->SetSharedMaterial(std::make_shared<Material>(*fixture.material));
               }},
        Change{"texture_pixels", [](FrameListTest& fixture) { fixture.texture->SetPixel(0, 0, Color::Black()); }},
        Change{"light_moves",
               [](FrameListTest& fixture) {
                   fixture.light->transform()->SetPosition({0, 1, 0});
               }},
        Change{"light_dims", [](FrameListTest& fixture) { fixture.light->SetIntensity(0.5f); }},
        Change{"light_off", [](FrameListTest& fixture) { fixture.light->SetEnabled(false); }},
        Change{"ambient", [](FrameListTest&) { RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f)); }},
        Change{"particle_emitted", [](FrameListTest& fixture) { fixture.sparks->Emit(1); }}),
    [](const ::testing::TestParamInfo<Change>& row) { return std::string(row.param.name); });

TEST_F(FrameListTest, TheQualityIsPartOfThePicture) {
    // Same world, no step in between: the second argument is the sole difference between the two
    // records.
    list.Collect(world, 1);
    const FrameRecord medium = list.Record();
    list.Collect(world, 0);
    EXPECT_NE(list.Record(), medium);
}

// A stamp names one state of one asset: a copy shares it with what it
// copied (the same content), every change and every new asset takes a new one.
TEST(RenderStamps, TellEveryStateOfEveryAssetApart) {
    // Both meshes are empty and equal in content, but each is a new asset and so has its own
    // stamp.
    Mesh a, b;
    EXPECT_NE(a.Version(), b.Version());
    const Mesh copy = a;
    EXPECT_EQ(copy.Version(), a.Version());
    const auto before = a.Version();
    a.MarkChanged();
    EXPECT_NE(a.Version(), before);
    EXPECT_NE(a.Version(), b.Version());
    Texture t("t", 2, 2), u("u", 2, 2);
    EXPECT_NE(t.Version(), u.Version());
    EXPECT_NE(t.Version(), a.Version()) << "one count for every kind of asset";
    Material m, n;
    EXPECT_NE(m.Version(), n.Version());
}

}  // namespace
