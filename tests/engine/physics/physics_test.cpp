// Ray casts as picking uses them, mesh colliders on moved objects, rigid-body
// drift in the fixed step, and a tap through the player's input path.
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "tests/engine/render/ExpectVector.h"
#include "tests/support/ObjectTap.h"

using namespace engine;

namespace {

// A unit cube around the origin, faces clockwise seen from outside.
std::shared_ptr<Mesh> CubeMesh() {
    // Each face gets its own four vertices, 24 in all, so RecalculateNormals has no corner to
    // share between faces and the normals stay flat.
    auto mesh = std::make_shared<Mesh>("cube");
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // u must not be parallel to n, or the cross product below would be zero; the top and
        // bottom faces therefore take x instead of y.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        const Vector3 c = n * 0.5f;
        mesh->vertices.push_back(c - u * 0.5f - v * 0.5f);
        mesh->vertices.push_back(c + u * 0.5f - v * 0.5f);
        mesh->vertices.push_back(c - u * 0.5f + v * 0.5f);
        mesh->vertices.push_back(c + u * 0.5f + v * 0.5f);
        // Both triangles wind so that the cross product of their edges points along n. For n = (1,
        // 0, 0), u is y and v is z, and u x v gives x again. Swapping two indices would turn the
        // face inward, and casts from outside would miss it.
        for (std::uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) mesh->Triangles().push_back(base + i);
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

class PhysicsTest : public ::testing::Test {
protected:
    // These classes keep static state that would leak into the next test. TearDown runs before the
    // fixture's members are destroyed, so the world still exists during the resets.
    void TearDown() override {
        Physics::Reset();
        RenderScene::Reset();
        Layers::Reset();
        Time::Reset();
        Input::Reset();
        Screen::Reset();
    }
    GameObject* Box(const std::string& name, const Vector3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>();
        return go;
    }
    World world;
};

}  // namespace

// --- picking ------------------------------------------------------------------

struct PickCase {
    const char* name;
    // Applied to the two boxes before the cast. The table's lambdas capture nothing, so they
    // convert to this plain function pointer.
    void (*change)(GameObject* nearBox, GameObject* farBox);
    int layerMask;
    const char* expected;  // null: no hit
};

// Bit n of the mask stands for layer n: ~(1 << 9) leaves every layer but 9, so a near box moved to
// layer 9 drops out and the far one is hit. Most rows take the near box out in some way and expect
// "Far"; a null name expects a miss.
const PickCase kPickCases[] = {
    {"the nearer of two", [](GameObject*, GameObject*) {}, Physics::kDefaultRaycastLayers, "Near"},
    {"a disabled collider is skipped",
     [](GameObject* n, GameObject*) { n->GetComponent<Collider>()->SetEnabled(false); }, Physics::kDefaultRaycastLayers,
     "Far"},
    {"an inactive object is skipped", [](GameObject* n, GameObject*) { n->SetActive(false); },
     Physics::kDefaultRaycastLayers, "Far"},
    {"an inactive parent hides its children",
     [](GameObject* n, GameObject*) {
         // Only the holder is switched off. The near box keeps its own active flag, so this row
         // fails if the cast looks at that flag alone.
         GameObject* holder = GameObject::Create("Holder");
         n->transform()->SetParent(holder->transform());
         holder->SetActive(false);
     },
     Physics::kDefaultRaycastLayers, "Far"},
    {"a layer outside the mask is skipped", [](GameObject* n, GameObject*) { n->SetLayer(9); }, ~(1 << 9), "Far"},
    {"Ignore Raycast is skipped by default", [](GameObject* n, GameObject*) { n->SetLayer(2); },
     Physics::kDefaultRaycastLayers, "Far"},
    {"an empty mask sees nothing", [](GameObject*, GameObject*) {}, 0, nullptr},
    {"both skipped",
     [](GameObject* n, GameObject* f) {
         n->SetActive(false);
         f->GetComponent<Collider>()->SetEnabled(false);
     },
     Physics::kDefaultRaycastLayers, nullptr},
    {"a collider re-enabled counts again",
     [](GameObject* n, GameObject*) {
         n->GetComponent<Collider>()->SetEnabled(false);
         n->GetComponent<Collider>()->SetEnabled(true);
     },
     Physics::kDefaultRaycastLayers, "Near"},
};

TEST_F(PhysicsTest, RaycastHitsTheNearestCastableCollider) {
    for (const auto& c : kPickCases) {
        SCOPED_TRACE(c.name);
        World local;                                  // each case starts from a clean scene
        GameObject* farBox = Box("Far", {0, 0, 10});  // made first: order must not matter
        GameObject* nearBox = Box("Near", {0, 0, 5});
        c.change(nearBox, farBox);
        RaycastHit hit;
        const bool found = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, Physics::kInfinity, c.layerMask);
        ASSERT_EQ(found, c.expected != nullptr);
        // On a miss the hit has no collider to read.
        if (!found) continue;
        EXPECT_EQ(hit.collider->Name(), c.expected);
        EXPECT_EQ(hit.transform, hit.collider->transform());
        // The ray starts at the origin and runs along z, so the distance equals the z of the front
        // face: 5 - 0.5 = 4.5 for the near box and 9.5 for the far one.
        const float face = hit.transform->Position().z - 0.5f;
        EXPECT_NEAR(hit.distance, face, 1e-5f);
        ExpectNear(hit.point, {0, 0, face});
        ExpectNear(hit.normal, {0, 0, -1});
    }
}

TEST_F(PhysicsTest, RaycastRespectsTheDistanceAndStartsOutside) {
    Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 10});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // The near face is at 4.5, so 4.4 falls just short of it and 4.6 just reaches it.
    EXPECT_FALSE(Physics::Raycast(ray, 4.4f));
    EXPECT_TRUE(Physics::Raycast(ray, 4.6f));

    // From inside the near box, the far one is the first hit.
    RaycastHit hit;
    // The start at z = 5 lies inside the near box, which spans 4.5 to 5.5. A collider that
    // contains the start is passed over.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->Name(), "Far");
    // A miss leaves the hit as it was.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit));
    EXPECT_EQ(hit.collider->Name(), "Far");

    std::vector<RaycastHit> all;
    // The return value is the number of hits written to the vector.
    EXPECT_EQ(Physics::RaycastAll(ray, all), 2);
    EXPECT_EQ(all[0].collider->Name(), "Near");
    EXPECT_EQ(all[1].collider->Name(), "Far");
}

TEST_F(PhysicsTest, BoxColliderFollowsItsCenterSizeAndTransform) {
    GameObject* go = Box("Door", {2, 0, 0});
    auto* box = go->GetComponent<BoxCollider>();
    // The centre offset is in the object's own space. It lies on the turning axis here, so the
    // turn leaves it alone and the world centre is (2, 0, 0) + (0, 1, 0).
    box->SetCenter({0, 1, 0});
    box->SetSize({1, 2, 4});
    go->transform()->SetEulerAngles({0, 90, 0});  // the long side now runs along x
    const Bounds b = box->GetBounds();
    ExpectNear(b.center, {2, 1, 0});
    // The size 1 x 2 x 4 becomes 4 x 2 x 1 after the quarter turn, and extents are half of that.
    ExpectNear(b.extents, {2, 1, 0.5f});

    RaycastHit hit;
    // The box now spans x from 0 to 4 and y from 0 to 2. From x = -5 the left face is 5 away; the
    // cast at y = 2.5 below passes over the top.
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 1.5f, 0}, {1, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    ExpectNear(hit.normal, {-1, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({-5, 2.5f, 0}, {1, 0, 0})));
}

// --- mesh colliders -------------------------------------------------------------

struct MeshCase {
    const char* name;
    Ray ray;
    bool hits;
    float distance;
    Vector3 normal;
};

TEST_F(PhysicsTest, MeshColliderHitsOnATurnedAndScaledObject) {
    // A cube scaled to 2 x 1 x 4, turned 90 degrees about y (so 4 along x,
    // 2 along z) and moved to (10, 0, 0).
    GameObject* go = GameObject::Create("Maska");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 1, 4});
    go->transform()->SetEulerAngles({0, 90, 0});
    auto* collider = go->AddComponent<MeshCollider>(CubeMesh());
    ExpectNear(collider->GetBounds().extents, {2, 0.5f, 1});

    // The turned cube spans x 8 to 12, y -0.5 to 0.5 and z -1 to 1. The slanted ray starts at (7,
    // 0, -4) and goes 3 along both x and z to reach the side at (10, 0, -1), a length of 3 *
    // sqrt(2). The misses at x = 12.2 and z = 1.2 pass 0.2 outside the shape.
    const MeshCase cases[] = {
        {"along x onto the long end", Ray({0, 0, 0}, {1, 0, 0}), true, 8.0f, {-1, 0, 0}},
        {"down onto the top", Ray({11.5f, 5, 0.5f}, {0, -1, 0}), true, 4.5f, {0, 1, 0}},
        {"along z onto the side", Ray({9, 0.2f, -6}, {0, 0, 1}), true, 5.0f, {0, 0, -1}},
        {"slanted onto the side",
         Ray({7, 0, -4}, glm::normalize(Vector3(1, 0, 1))),
         true,
         3.0f * std::sqrt(2.0f),
         {0, 0, -1}},
        {"past the scaled end", Ray({12.2f, 5, 0}, {0, -1, 0}), false, 0, {}},
        {"past the turned side", Ray({10, 5, 1.2f}, {0, -1, 0}), false, 0, {}},
        {"from inside, back faces are not hit", Ray({10, 0, 0}, {1, 0, 0}), false, 0, {}},
        {"pointing away", Ray({0, 0, 0}, {-1, 0, 0}), false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_EQ(hit.collider, collider);
        // Distances and normals are expected in world units, so the object's uneven scale must not
        // leak into them.
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
        ExpectNear(hit.normal, c.normal);
    }

    // Every sub-mesh counts; a swapped mesh replaces the shape.
    auto split = CubeMesh();
    // An empty sub-mesh is added and swapped to the front, which leaves the triangles in the
    // second one. A collider that read only the first would find nothing to hit.
    split->submeshes.push_back({});
    std::swap(split->submeshes[0], split->submeshes[1]);
    collider->SetSharedMesh(split);
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0})));
    // A null mesh is accepted and leaves the collider with no shape.
    collider->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0})));
}

TEST_F(PhysicsTest, MeshColliderAddedBareTakesTheObjectsMesh) {
    // A collision child shown by a renderer becomes tappable once it gets a
    // collider, with the renderer switched off.
    GameObject* go = GameObject::Create("Kolizja_Silnik");
    // The filter goes on before the collider, so there is a mesh to take when the collider is
    // added without one.
    go->AddComponent<MeshFilter>(CubeMesh());
    // A disabled renderer hides the object but must not stop the cast from hitting its collider.
    go->AddComponent<MeshRenderer>()->SetEnabled(false);
    auto* collider = go->AddComponent<MeshCollider>();
    EXPECT_EQ(collider->SharedMesh(), go->GetComponent<MeshFilter>()->SharedMesh());
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1})));

    // Nothing to take: no mesh, no hit.
    EXPECT_EQ(GameObject::Create("Empty")->AddComponent<MeshCollider>()->SharedMesh(), nullptr);
}

TEST_F(PhysicsTest, AnObjectScaledToNothingIsNeverHit) {
    // Vector3(0.0f) flattens all three axes, (1, 0, 1) only the height. Either one makes the
    // object's matrix impossible to invert, so a ray cannot be carried into its local space.
    for (const Vector3& scale : {Vector3(0.0f), Vector3(1, 0, 1)}) {
        World local;
        GameObject* mesh = GameObject::Create("Mesh");
        mesh->AddComponent<MeshCollider>(CubeMesh());
        mesh->transform()->SetLocalScale(scale);
        // Box and mesh share the spot, so a hit on either collider fails the checks below.
        Box("Box", {0, 0, 0})->transform()->SetLocalScale(scale);
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1})));
        // For the scale (1, 0, 1) this ray runs straight at the flattened sheet, and even that
        // must count as a miss.
        EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0})));
    }
}

TEST_F(PhysicsTest, MeshColliderIgnoresBrokenIndices) {
    auto mesh = CubeMesh();
    // The cube has vertices 0 to 23, so 999 points past the end. A whole triple is inserted, which
    // keeps the later triangles aligned; they must still be hit at 5 - 0.5 = 4.5.
    mesh->Triangles().insert(mesh->Triangles().begin(), {0u, 1u, 999u});
    GameObject::Create("Bad")->AddComponent<MeshCollider>(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
}

// --- rigid bodies -----------------------------------------------------------------

class Pusher : public Behaviour {
    BH_COMPONENT(Pusher)
public:
    Ref<Rigidbody> body;
    int steps = 0;
    void FixedUpdate() override {
        // Runs before the body moves in the same step.
        if (++steps == 1) body->SetVelocity({1, -2, 0});
    }
};

TEST_F(PhysicsTest, RigidBodyMovesByItsVelocityInEveryFixedStep) {
    Time::SetFixedDeltaTime(0.02f);
    GameObject* spot = GameObject::Create("DirtRed");
    spot->transform()->SetPosition({0, 0, 0});
    auto* body = spot->AddComponent<Rigidbody>();
    auto* pusher = GameObject::Create("Station")->AddComponent<Pusher>();
    pusher->body = body;

    // 0.1 / 0.02 gives five steps, and the position must show all five of them.
    world.Step(0.1f);  // five fixed steps
    EXPECT_EQ(pusher->steps, 5);
    ExpectNear(spot->transform()->Position(), Vector3(1, -2, 0) * 0.1f);

    // 0.03 pays for one step of 0.02 and leaves 0.01; the next 0.01 completes another. With the
    // first five that makes seven steps, or 0.14 of movement time.
    world.Step(0.03f);  // one step, a hundredth carried over
    world.Step(0.01f);  // the carried hundredth makes another
    ExpectNear(spot->transform()->Position(), Vector3(1, -2, 0) * 0.14f);

    // Frozen while inactive; a collider on the moving object moves with it.
    spot->AddComponent<BoxCollider>();
    spot->SetActive(false);
    // The inactive body keeps its velocity but must not move, so the position still stands at
    // 0.14.
    world.Step(0.1f);
    ExpectNear(spot->transform()->Position(), Vector3(1, -2, 0) * 0.14f);
    spot->SetActive(true);
    // Five steps at speed 10 move the body by 1 along z, and the collider's bounds must follow
    // from 0 to 1.
    body->SetVelocity({0, 0, 10});
    world.Step(0.1f);
    EXPECT_NEAR(spot->GetComponent<Collider>()->GetBounds().center.z, 1.0f, 1e-4f);

    // Time scale 0 stops the fixed steps and with them the drift.
    Time::SetTimeScale(0.0f);
    const Vector3 before = spot->transform()->Position();
    world.Step(0.1f);
    ExpectNear(spot->transform()->Position(), before);
}

// --- tapping ----------------------------------------------------------------------

class TapProbe : public Behaviour {
    BH_COMPONENT(TapProbe)
public:
    std::string tapped;
    int downs = 0;
    int heldFrames = 0;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) ++downs;
        if (Input::GetMouseButton(0)) ++heldFrames;
        if (!Input::GetMouseButtonUp(0)) return;
        RaycastHit hit;
        const Ray ray = Camera::main()->ScreenPointToRay(Input::MousePosition());
        // "nothing" marks a ray that missed, while an empty string means no release was seen at
        // all.
        tapped = Physics::Raycast(ray, hit) ? hit.collider->Name() : "nothing";
    }
};

TEST_F(PhysicsTest, ObjectTapHitsTheObjectThroughTheMainCamera) {
    Screen::SetSize(640, 480);
    GameObject* cameraGo = GameObject::Create("Camera");
    // The probe goes through Camera::main(), which finds a camera by this tag.
    cameraGo->SetTag("MainCamera");
    cameraGo->AddComponent<Camera>();
    cameraGo->transform()->SetPosition({0, 3, -8});
    cameraGo->transform()->LookAt({0, 0, 0});
    auto* probe = GameObject::Create("Input")->AddComponent<TapProbe>();

    // A part whose collision lives on a child, beside a neighbour.
    GameObject* part = GameObject::Create("C1_K1_Drzwi");
    part->transform()->SetPosition({1.5f, 0, 0});
    GameObject* collision = GameObject::Create("Drzwi", part->transform());
    collision->SetTag("Collision");
    // The collider sits on the child alone, so the cast reports the child's name "Drzwi" although
    // the tap is aimed at the parent part.
    collision->AddComponent<MeshCollider>(CubeMesh());
    Box("Kolo", {-1.5f, 0, 0});

    ASSERT_TRUE(bhtest::TapObject(world, part));
    EXPECT_EQ(probe->tapped, "Drzwi");
    EXPECT_EQ(probe->downs, 1);
    // GetMouseButton is also true in the frame of the press, so the press and one held frame make
    // 2.
    EXPECT_EQ(probe->heldFrames, 2);  // pressed, then held one frame
    ASSERT_TRUE(bhtest::TapObject(world, GameObject::Find("Kolo")));
    EXPECT_EQ(probe->tapped, "Kolo");

    // Nothing to tap: behind the camera, or no collider at all.
    EXPECT_FALSE(bhtest::TapObject(world, Box("Behind", {0, 3, -20})));
    EXPECT_FALSE(bhtest::TapObject(world, GameObject::Create("Bare")));
    // Still two presses from the two good taps: a refused tap must not send any input.
    EXPECT_EQ(probe->downs, 2);
}
