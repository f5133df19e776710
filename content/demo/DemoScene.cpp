/*
 * Registers a scene whose build function creates a camera, lights, a row of solids, a particle
 * system and then the canvas. The builder goes through two helpers: one wraps a shader and a
 * colour in a new material, the other puts a mesh and a material on a new object and returns it,
 * so a caller can chain a further component. Meshes and the sky are shared between solids, while
 * materials are not, so setting a property on one leaves its neighbours alone.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoCanvas.h"
#include "content/demo/DemoMeshes.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace content::demo {

using namespace engine;

namespace {

// Turns its object about the world's up axis.
class Spin final : public Behaviour {
    BH_COMPONENT(Spin)

public:
    explicit Spin(float degreesPerSecond = 30.0f) : mSpeed(degreesPerSecond) {}
    // The step is scaled by the frame time, so the rate does not depend on the frame rate: 30
    // degrees per second over a 0.02 s frame adds 0.6 degrees. A negative speed turns the object
    // the other way.
    void Update() override {
        Vector3 e = transform()->LocalEulerAngles();
        e.y += mSpeed * Time::DeltaTime();
        transform()->SetLocalEulerAngles(e);
    }

private:
    float mSpeed;
};

std::shared_ptr<Material> Make(std::string_view shader, Color color) {
    auto m = std::make_shared<Material>(Shader::Find(shader));
    m->SetMainColor(color);
    return m;
}

GameObject* Solid(const char* name, const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material,
                  Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>(mesh);
    go->AddComponent<MeshRenderer>(std::move(material));
    go->transform()->SetLocalPosition(position);
    return go;
}

void BuildWorkbench() {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0.12f, 0.14f, 0.18f));
    camera->SetFieldOfView(50.0f);
    // Looking a little to the right of the row, so the language panel leaves it in view.
    cameraObject->transform()->SetLocalPosition({2.2f, 2.4f, -7.5f});
    // Aims from the position set just above, so the order matters. Both points have x 2.2, which
    // keeps the view square to the row; it drops 1.7 over a distance of 7.5, about 13 degrees
    // downwards.
    cameraObject->transform()->LookAt({2.2f, 0.7f, 0.0f});

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>(LightType::Directional)->SetIntensity(0.9f);
    sun->transform()->SetLocalEulerAngles({45.0f, 30.0f, 0.0f});
    GameObject* lamp = GameObject::Create("Lamp");
    auto* point = lamp->AddComponent<Light>(LightType::Point);
    point->SetColor(Color(1.0f, 0.7f, 0.4f));
    point->SetRange(6.0f);
    point->SetIntensity(1.2f);
    lamp->transform()->SetLocalPosition({-2.5f, 2.0f, -1.5f});
    RenderSettings::SetAmbientLight(Color(0.22f, 0.22f, 0.26f));

    auto floorMat = Make("Diffuse", Color(0.55f, 0.55f, 0.55f));
    Solid("Floor", MakePlane(30.0f), floorMat, {0.0f, 0.0f, 6.0f});

    const auto sky = MakeSky(32);
    const auto sphere = MakeSphere(0.6f, 32);
    const auto cube = MakeCube(1.0f);

    // The heights in this row are half the cube's size (0.5) and the sphere's radius (0.6), so
    // centred meshes rest on the floor at y 0. Change a size and its height has to follow.
    Solid("Diffuse", cube, Make("Diffuse", Color(0.85f, 0.2f, 0.15f)), {-2.7f, 0.5f, 0.0f})->AddComponent<Spin>(25.0f);
    auto chrome = Make("Reflective/Diffuse", Color(0.25f, 0.35f, 0.8f));
    chrome->SetCubeMap(prop::Cube, sky);
    chrome->SetColor(prop::ReflectColor, Color(0.6f, 0.6f, 0.6f));
    Solid("ReflectiveDiffuse", sphere, chrome, {-0.9f, 0.6f, 0.0f});
    auto paint = Make("Reflective/Specular", Color(0.9f, 0.7f, 0.1f));
    paint->SetCubeMap(prop::Cube, sky);
    paint->SetColor(prop::ReflectColor, Color(0.35f, 0.35f, 0.35f));
    paint->SetColor(prop::SpecColor, Color(1, 1, 1));
    paint->SetFloat(prop::Shininess, 0.3f);
    Solid("ReflectiveSpecular", sphere, paint, {0.9f, 0.6f, 0.0f});
    Solid("TransparentDiffuse", cube, Make("Transparent/Diffuse", Color(0.2f, 0.9f, 0.3f, 0.5f)), {2.7f, 0.5f, 0.0f})
        ->AddComponent<Spin>(-20.0f);
    // A window pane in front of the middle two, over the floor.
    Solid("Pane", MakePane(2.6f, 1.2f), Make("Transparent/Diffuse", Color(0.6f, 0.85f, 1.0f, 0.3f)),
          {0.0f, 0.6f, -1.4f});
    Solid("Marker", MakeCube(0.25f), Make("Unlit/Color", Color(1.0f, 0.9f, 0.2f)), {0.0f, 1.9f, 0.0f})
        ->AddComponent<Spin>(90.0f);

    GameObject* sparks = GameObject::Create("Sparks");
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->SetStartColor(Color(1.0f, 0.6f, 0.2f, 1.0f));
    ps->SetStartSize(0.12f);
    ps->SetStartSpeed(1.5f);
    ps->SetEmissionRate(40.0f);
    // With 40 particles a second living 1.2 s each, about 48 are alive once the stream is steady.
    ps->SetStartLifetime(1.2f);
    // A soft round spot rather than a hard square.
    auto spot = std::make_shared<Texture>("Demo/Spark", 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the middle of the pixel indices 0 to 31. Pixel (15, 15) gives d of about
            // 0.04 and, squared below, an alpha near 0.91; a corner gives about 1.37, which the
            // clamp turns into 0, so the square's corners vanish.
            const float d = glm::length(Vector2(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f)) / 16.0f;
            const float a = math::Clamp01(1.0f - d);
            spot->SetPixel(x, y, Color(1, 1, 1, a * a));
        }
    auto additive = std::make_shared<Material>(Shader::Find("Particles/Additive"));
    additive->SetMainTexture(spot);
    ps->SetMaterial(additive);
    sparks->transform()->SetLocalPosition({0.0f, 1.9f, 0.0f});
    sparks->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
}

}  // namespace

void Register() {
    SceneDefinition definition;
    // The objects are created when this function runs, not when the scene is registered.
    definition.build = [](Scene&) {
        BuildWorkbench();
        BuildCanvas();
    };
    World::RegisterScene(std::string(kSceneName), std::move(definition));
}

}  // namespace content::demo
