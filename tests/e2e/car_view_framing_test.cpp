// How the car view frames every group of every model, with the car
// camera's own numbers: the real main scene (camera, studio, canvas), the
// model's car brought in and its service started. Each group is opened
// from the sides a player opens it from (a wheel from outboard, the engine
// through the bonnet from either front corner, the chassis from either
// flank, the dashboard from the front corners and through the front doors),
// as a tap does it (the group selected; a wheel's tap moves the pivot onto
// the wheel), and the view checked once the camera's glide has settled:
// - every part of the group (what a tap selects; the construction round the
//   parts may run on out of the view) lies on the screen, clear of the top
//   bar, the side bars and the name under the view;
// - a wheel group shows its brake, and its strut over the tyre's shoulder,
//   the tyre leaving room round it; the dashboard is seen from the cabin,
//   the camera on the side its face looks to;
// - zoomed in to the group's nearest, from the opening side and round the
//   whole circle a drag turns it through, the camera is in no part and
//   farther than the near plane from every part.
// The triangles the car draws are counted as the renderer gathers them:
// in the overview (its inner groups put away) within the car's share of
// that view, and in the car view, whole or with any group open, within the
// car view's budget.
// The opening pictures (with the interface) stay in this folder's
// "framing" for a person to look at; each view's draw list is checked for
// legibility faults too. BH_FRAMING_DEBUG=1 prints where every part lands on
// the screen, for whoever fits a group's content.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/mesh/TriangleBudgets.h"
#include "engine/core/Platform.h"
#include "engine/render/FrameList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "game/workshop/Unit.h"
#include "tests/game/workshop/WorkshopFixture.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Whole-car camera pitch the openings are made at: the service's start.
constexpr float kPitch = 22.0f;
// Near clip plane of the main camera (content/scenes/CameraArea.cpp).
constexpr float kNear = 0.05f;

struct Opening {
    const char* name;  // for messages and pictures
    float yaw;         // where the camera stands round the car, degrees: 0 in front, 90 at its left (+x)
    float pitch = kPitch;
};

// The triangles the frame hands the rasteriser, as the renderer gathers
// them (engine::FrameList); of the meshes under `under` alone when given.
// BH_TRI_DEBUG=1 prints each of those renderers' share, for whoever trims a
// model to its budget.
std::int64_t TrianglesDrawn(const engine::World& world, const char* view, const engine::Transform* under = nullptr) {
    engine::FrameList frame;
    frame.Collect(world, engine::Platform::QualityLevel());
    if (under == nullptr) return frame.Counts().triangles;
    std::set<const engine::Mesh*> own;
    static const bool print = std::getenv("BH_TRI_DEBUG") != nullptr;
    for (const auto* r : under->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        const engine::Mesh* mesh = r->GetMesh();
        if (mesh == nullptr || !own.insert(mesh).second || !print) continue;
        std::int64_t triangles = 0;
        for (int i = 0; i < static_cast<int>(mesh->submeshes.size()); ++i)
            triangles += engine::SubmeshTriangles(*mesh, i);
        std::printf("TRI %s %s/%s %lld\n", view, r->transform()->Parent()->Name().c_str(),
                    r->gameObject()->Name().c_str(), static_cast<long long>(triangles));
    }
    std::int64_t sum = 0;
    for (const engine::FrameList::Pass& pass : frame.Passes())
        for (const engine::DrawItem& item : frame.Items(pass))
            if (own.count(item.mesh) != 0) sum += engine::SubmeshTriangles(*item.mesh, item.submesh);
    return sum;
}

// The sides each group is opened from.
std::vector<Opening> OpeningsOf(const std::string& group) {
    if (group == "K1") return {{"outboard", 55.0f}, {"side", 90.0f}};
    if (group == "K2") return {{"outboard", -55.0f}, {"side", -90.0f}};
    if (group == "K3") return {{"outboard", 125.0f}, {"side", 90.0f}};
    if (group == "K4") return {{"outboard", -125.0f}, {"side", -90.0f}};
    if (group == "S") return {{"front_left", 40.0f}, {"front_right", -40.0f}};
    if (group == "P") return {{"left", 90.0f, 8.0f}, {"right", -90.0f, 8.0f}};
    return {{"front_left", 35.0f}, {"front_right", -35.0f}, {"door_left", 55.0f}, {"door_right", -55.0f}};
}

Vector3 Direction(float yaw, float pitch) {
    const float y = yaw * engine::math::kDeg2Rad, p = pitch * engine::math::kDeg2Rad;
    // Yaw 0 stands in front of the car, whose nose points to -z.
    return {std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)};
}

// A drawn piece of the group: one renderer and its mesh in the world.
struct Piece {
    std::string name;
    bool part = false;  // of a part the player can tap, not of the construction round them
    const engine::MeshRenderer* renderer;
    std::vector<Vector3> points;           // world vertices
    std::vector<std::uint32_t> triangles;  // indices into points
    engine::Bounds bounds;
};

std::vector<Piece> PiecesOf(engine::Transform* group) {
    std::vector<Piece> pieces;
    for (auto* r : group->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        if (!r->Enabled()) continue;
        const auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        if (filter == nullptr || !filter->SharedMesh()) continue;
        Piece p;
        // The part's own object name (its renderer may be a look under it).
        const engine::Transform* t = r->transform();
        while (t->Parent() != nullptr && t->Parent() != group) t = t->Parent();
        p.name = t->Name() + "/" + r->gameObject()->Name();
        p.part = t->gameObject()->GetComponent<game::Unit>() != nullptr;
        p.renderer = r;
        const engine::Matrix4x4 m = r->transform()->LocalToWorldMatrix();
        for (const Vector3& v : filter->SharedMesh()->vertices)
            p.points.push_back(engine::math::MultiplyPoint3x4(m, v));
        p.triangles = filter->SharedMesh()->Triangles();
        p.bounds = r->WorldBounds();
        pieces.push_back(std::move(p));
    }
    return pieces;
}

// Where a piece shows on screen, in pixels (origin bottom left).
Rect ScreenRect(const engine::Camera& camera, const Piece& piece) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& p : piece.points) {
        const Vector3 s = camera.WorldToScreenPoint(p);
        if (s.z <= 0.0f) return {-1e6f, -1e6f, 2e6f, 2e6f};  // behind the camera: nowhere sensible
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// The interface over the 3D view: the bars and the plate of the part's name.
std::vector<std::pair<std::string, Rect>> Bars() {
    std::vector<engine::UiDrawItem> items;
    engine::CollectDrawList(items);
    std::vector<std::pair<std::string, Rect>> bars;
    for (const engine::UiDrawItem& item : items) {
        if (item.image == nullptr || !item.visible || item.color.a < 0.05f) continue;
        const engine::Transform* t = item.graphic->transform();
        while (t->Parent() != nullptr && t->Parent()->Parent() != nullptr) t = t->Parent();
        const std::string& panel = t->Name();
        if (panel == "PanelTop" || panel == "PanelLeft" || panel == "PanelRight" || panel == "TextDownPlate")
            bars.emplace_back(item.graphic->gameObject()->Name(), item.screenRect);
    }
    return bars;
}

// Distance from a point to a triangle.
float Distance(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return glm::length(ap);
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return glm::length(bp);
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return glm::length(ap - ab * (d1 / (d1 - d3)));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return glm::length(cp);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return glm::length(ap - ac * (d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return glm::length(bp - (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    const float denom = 1.0f / (va + vb + vc);
    const Vector3 q = a + ab * (vb * denom) + ac * (vc * denom);
    return glm::length(p - q);
}

// Crossings of a ray from p along dir with the piece's triangles.
int Crossings(const Piece& piece, const Vector3& p, const Vector3& dir) {
    int n = 0;
    for (std::size_t i = 0; i + 2 < piece.triangles.size(); i += 3) {
        const Vector3& a = piece.points[piece.triangles[i]];
        const Vector3& b = piece.points[piece.triangles[i + 1]];
        const Vector3& c = piece.points[piece.triangles[i + 2]];
        const Vector3 e1 = b - a, e2 = c - a, h = glm::cross(dir, e2);
        const float det = glm::dot(e1, h);
        if (std::fabs(det) < 1e-9f) continue;
        const Vector3 s = p - a;
        const float u = glm::dot(s, h) / det;
        if (u < 0 || u > 1) continue;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) / det;
        if (v < 0 || u + v > 1) continue;
        if (glm::dot(e2, q) / det > 0) ++n;
    }
    return n;
}

// Why the camera at p cannot stand there for this piece, or empty.
std::string Inside(const Piece& piece, const Vector3& p) {
    const engine::Bounds grown{piece.bounds.center, piece.bounds.extents + Vector3(kNear)};
    if (!grown.Contains(p)) return {};
    float nearest = 1e9f;
    for (std::size_t i = 0; i + 2 < piece.triangles.size(); i += 3)
        nearest = std::min(nearest, Distance(p, piece.points[piece.triangles[i]], piece.points[piece.triangles[i + 1]],
                                             piece.points[piece.triangles[i + 2]]));
    if (nearest < kNear) return "within the near plane (" + std::to_string(nearest) + " m)";
    // Inside a closed shape: an odd number of crossings whichever way one looks.
    int odd = 0;
    for (const Vector3& dir : {Vector3(1, 0.013f, 0.007f), Vector3(-0.011f, 1, 0.017f), Vector3(0.019f, -0.009f, -1)})
        odd += Crossings(piece, p, glm::normalize(dir)) % 2;
    return odd >= 2 ? "inside" : "";
}

struct ModelCase {
    CarState model;
};
void PrintTo(const ModelCase& c, std::ostream* os) { *os << ToString(c.model); }

class CarViewFraming : public WorkshopFixture, public ::testing::WithParamInterface<ModelCase> {
protected:
    CarViewFraming() { mRealCars = true; }

    game::Car* Start() {
        engine::Platform::SetHasDisplay(true);
        Build(false);
        game::BuildingPlacement::Create();
        game::Car* car = BringCar(GetParam().model);
        if (car == nullptr) return nullptr;
        mWorld->StepFrames(3);
        mOverviewCar = TrianglesDrawn(*mWorld, "overview", car->transform());
        WorkshopOf()->OrderStart();
        mWorld->StepFrames(60);
        mWholeCar = TrianglesDrawn(*mWorld, "whole");
        return car;
    }

    std::int64_t mOverviewCar = 0;  // the car in the overview
    std::int64_t mWholeCar = 0;     // the car view at its start, the whole car in the studio

    // The whole-car view with the camera turned to the opening's side, as a
    // player's drags leave it, then the group opened as a tap opens it.
    void Open(game::Car& car, engine::Transform* group, const Opening& opening) {
        car.ShowBody();
        mWorld->StepFrames(2);
        engine::Transform* camera = CameraOf();
        const Vector3 pivot = car.mPivot->Position();
        camera->SetPosition(pivot + Direction(opening.yaw, opening.pitch) * car.mZoom);
        camera->LookAt(pivot);
        car.mCameraTargetPos = camera->Position();
        mWorld->StepFrames(2);
        ASSERT_TRUE(car.SelectGroup(group));
        if (group->Name().find('K') != std::string::npos)
            for (engine::Transform* child : group->Children())
                if (game::Unit* unit = child->gameObject()->GetComponent<game::Unit>();
                    unit != nullptr && unit->HasName("Kolo") && unit->mCollision)
                    car.SetPivotPos(unit->mCollision->transform(), true);
        // The glide in: 1.2 s takes it within a millimetre.
        mWorld->StepFrames(150);
    }
};

TEST_P(CarViewFraming, EveryGroupIsFramedAndTheNearestZoomStaysOutOfItsParts) {
    game::Car* car = Start();
    ASSERT_NE(car, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const std::string model(ToString(GetParam().model));
    EXPECT_LE(mOverviewCar, content::kOverviewCarTriangles) << model << " in the overview";
    EXPECT_LE(mWholeCar, content::kCarViewTriangles) << model << " whole in the car view";
    std::printf("%s: overview car %lld, car view whole %lld triangles\n", model.c_str(),
                static_cast<long long>(mOverviewCar), static_cast<long long>(mWholeCar));
    std::filesystem::create_directories("framing");
    std::vector<std::string> groups;
    for (engine::Transform* g : car->mBody->transform()->Children())
        if (g->Name() == "S" || g->Name() == "P" || g->Name() == "W" || g->Name().find('K') != std::string::npos)
            groups.push_back(g->Name());
    ASSERT_EQ(groups.size(), 7u) << "four wheels, the engine, the chassis and the dashboard";
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    for (const std::string& name : groups) {
        engine::Transform* group = car->mBody->transform()->Find(name);
        bool first = true;
        for (const Opening& opening : OpeningsOf(name)) {
            const std::string view = model + " " + name + " from " + opening.name;
            Open(*car, group, opening);
            const std::vector<Piece> pieces = PiecesOf(group);
            ASSERT_FALSE(pieces.empty()) << view;
            const std::int64_t drawn = TrianglesDrawn(*mWorld, "open");
            EXPECT_LE(drawn, content::kCarViewTriangles) << view;
            if (std::exchange(first, false))
                std::printf("%s %s open: %lld triangles\n", model.c_str(), name.c_str(), static_cast<long long>(drawn));
            const auto bars = Bars();
            // Framed: every part on screen, clear of the interface over the view.
            for (const Piece& piece : pieces) {
                if (!piece.part) continue;
                const Rect r = ScreenRect(*camera, piece);
                if (std::getenv("BH_FRAMING_DEBUG") != nullptr)
                    std::printf("%s %s: %.0f %.0f %.0f %.0f\n", view.c_str(), piece.name.c_str(), r.x, r.y, r.xMax(),
                                r.yMax());
                EXPECT_TRUE(r.x >= -1.0f && r.y >= -1.0f && r.xMax() <= width + 1.0f && r.yMax() <= height + 1.0f)
                    << view << ": " << piece.name << " runs off the screen";
                for (const auto& [bar, rect] : bars)
                    EXPECT_LE(Overlap(r, rect), 4.0f) << view << ": " << piece.name << " under " << bar;
            }
            // What a wheel group shows round its tyre; which way the dashboard faces.
            if (name.find('K') != std::string::npos) {
                Rect tyre{0, 0, 0, 0};
                float strutTop = -1e9f;
                bool brake = false;
                for (const Piece& piece : pieces) {
                    const Rect r = ScreenRect(*camera, piece);
                    if (piece.name.find("Opona") != std::string::npos) tyre = r;
                    brake |= piece.name.find("Tarcza") != std::string::npos ||
                             piece.name.find("Szczeki") != std::string::npos;
                    if (piece.name.find("Amortyzator") != std::string::npos) strutTop = std::max(strutTop, r.yMax());
                }
                EXPECT_TRUE(brake) << view << ": its brake";
                // The coil-over stands out over the tyre's shoulder; the tyre leaves room round it.
                EXPECT_GT(strutTop, tyre.yMax() + 24.0f) << view << ": the strut hides behind the tyre";
                EXPECT_LT(tyre.height, 0.76f * height) << view << ": the tyre fills the view";
            }
            if (name == "W") {
                // The camera stands on the side the dashboard's face looks to, the driver's.
                const engine::Transform* face = group->Find("C_Deska");
                ASSERT_NE(face, nullptr) << view;
                const Vector3 eye = camera->transform()->Position();
                EXPECT_GT(glm::dot(eye - face->Position(), face->Forward()), 0.0f)
                    << view << ": seen from behind the dashboard";
            }
            for (const std::string& fault : bh::testing::LegibilityFaults()) ADD_FAILURE() << view << ": " << fault;
            const std::string picture = "framing/" + model + "_" + name + "_" + opening.name + ".png";
            std::filesystem::remove(picture);
            EXPECT_EQ(bh::testing::RenderToFile(*mWorld, picture, 2), 0) << "no GL context or no file";

            // The nearest zoom, from the opening and round the circle a drag turns through.
            const Vector3 pivot = car->mPivot->Position();
            for (float turn = 0.0f; turn < 360.0f; turn += 15.0f) {
                const Vector3 eye = pivot + Direction(opening.yaw + turn, opening.pitch) * car->mMaxZoom;
                for (const Piece& piece : pieces)
                    if (const std::string why = Inside(piece, eye); !why.empty())
                        ADD_FAILURE() << view << " turned " << turn << " at the nearest zoom " << car->mMaxZoom
                                      << ": the camera is " << why << " " << piece.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CarViewFraming,
                         ::testing::Values(ModelCase{CarState::Car_1}, ModelCase{CarState::Car_2},
                                           ModelCase{CarState::Car_3}, ModelCase{CarState::Car_4},
                                           ModelCase{CarState::Car_5}, ModelCase{CarState::Car_6},
                                           ModelCase{CarState::Car_7}),
                         [](const auto& row) { return std::string(ToString(row.param.model)); });

}  // namespace
}  // namespace bhtest
