// Offscreen renders read back pixel by pixel. These need a GL 3.3 context
// (Mesa's llvmpipe under SDL_VIDEODRIVER=offscreen will do); without one
// they fail, loudly, rather than skip.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Shots.h"

using namespace engine;
using namespace engine::sdl;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Opens a real window with a GL context for each test and keeps the scene and canvas renderers on
// it. Tests draw through one of them and then read pixels back from the bottom left.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        // Keeps the tests from waiting for the display's refresh.
        settings.vsync = false;
        std::string error;
        window = Window::Open(settings, error);
        ASSERT_NE(window, nullptr) << "no GL context: " << error;
        // The probes count in pixels, so a drawable of another size would make them read the wrong
        // places.
        ASSERT_EQ(window->Width(), kWidth);
        // The renderers are made after the window because their GL objects need a current context.
        scene = std::make_unique<SceneRenderer>();
        canvas = std::make_unique<CanvasRenderer>();
        ASSERT_TRUE(scene->Ready());
        ASSERT_TRUE(canvas->Ready());
    }
    void TearDown() override {
        // Released in reverse order: the renderers must let go of their GL objects while the
        // window's context still exists.
        canvas.reset();
        scene.reset();
        window.reset();
        Fonts::Reset();
    }

    static std::shared_ptr<Mesh> Quad(float size) {
        // Facing the camera (which looks along +z): clockwise seen from -z.
        auto m = std::make_shared<Mesh>("quad");
        const float h = size * 0.5f;
        // Bottom left, top left, top right, bottom right. The two triangles below keep this
        // turning direction, which decides which side is visible.
        m->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
        // The normals point back at the camera, so light travelling along +z strikes the face
        // head-on.
        m->normals.assign(4, Vector3(0, 0, -1));
        m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m->Triangles() = {0, 1, 2, 0, 2, 3};
        // The vertices were written directly, so the bounds have to be worked out again from them.
        m->RecalculateBounds();
        return m;
    }

    // Leaves the view matrix at its default. The blue background stands apart from the red and
    // green the meshes use, so a missed mesh cannot pass for a drawn one.
    RenderView View() const {
        RenderView v;
        // The cast matters: dividing the two integers would give an aspect of 1 and not 1.33.
        v.projection = SceneRenderer::Perspective(60.0f, static_cast<float>(kWidth) / kHeight, 0.3f, 100.0f);
        v.background = Color::Blue();
        return v;
    }

    // Where a world point lands on the screen, in pixels from the bottom left.
    static Vector2 Project(const RenderView& v, const Vector3& world) {
        // Uses the same matrices that are given to the renderer, so the tests compare the drawn
        // picture with the plain arithmetic.
        const Vector4 clip = v.projection * v.view * Vector4(world, 1.0f);
        // The perspective division. It holds for points in front of the camera, where w is not
        // zero.
        const Vector2 ndc = Vector2(clip) / clip.w;
        // Maps -1 to 1 onto the window, so 0 lands on pixel 160 across and 120 up.
        return {(ndc.x * 0.5f + 0.5f) * kWidth, (ndc.y * 0.5f + 0.5f) * kHeight};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<CanvasRenderer> canvas;
};

// Alpha is not compared. The default tolerance of 0.03 allows about 7 steps of 255 for rounding.
void ExpectColor(Color actual, Color expected, const char* where, float tolerance = 0.03f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

TEST_F(RenderTest, UnlitMeshAppearsWhereTheProjectionPutsIt) {
    const auto quad = Quad(1.0f);
    Material red(Shader::Find("Unlit/Color"));
    red.SetMainColor(Color::Red());
    RenderView v = View();
    const Vector3 at{1.5f, 0.8f, 6.0f};  // right of, above and in front of the camera
    // The item holds plain pointers to the mesh and the material, so both must outlive the draw
    // call.
    const DrawItem item{quad.get(), &red, glm::translate(Matrix4x4(1.0f), at), 0};
    scene->Draw(v, kWidth, kHeight, std::span(&item, 1), {}, Color::Black(), 2);
    const Vector2 p = Project(v, at);
    // Guards the checks below: a point on the middle line would be its own mirror image and could
    // not reveal a flipped axis.
    ASSERT_GT(p.x, kWidth * 0.5f);   // +x is to the right
    ASSERT_GT(p.y, kHeight * 0.5f);  // +y is up
    ExpectColor(ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)), Color::Red(), "at the mesh");
    // At this distance half the quad is narrower than 40 pixels, so the probe falls on the
    // background.
    ExpectColor(ReadPixel(static_cast<int>(p.x) - 40, static_cast<int>(p.y)), Color::Blue(), "beside it");
    // The mirror image on the left stays background: x is not flipped.
    ExpectColor(ReadPixel(kWidth - static_cast<int>(p.x), static_cast<int>(p.y)), Color::Blue(), "mirrored x");
}

TEST_F(RenderTest, BackFacesAreCulledAndDepthSortsOpaqueMeshes) {
    const auto quad = Quad(2.0f);
    Material red(Shader::Find("Unlit/Color")), green(Shader::Find("Unlit/Color"));
    red.SetMainColor(Color::Red());
    green.SetMainColor(Color::Green());
    RenderView v = View();
    // Green in front at z 4, red behind at z 8, listed behind-last.
    const DrawItem items[] = {
        {quad.get(), &green, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 4)), 0},
        {quad.get(), &red, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 8)), 0},
    };
    // Red is submitted after green, so without a depth test it would paint over the nearer quad.
    scene->Draw(v, kWidth, kHeight, items, {}, Color::Black(), 1);
    ExpectColor(ReadPixel(kWidth / 2, kHeight / 2), Color::Green(), "nearer wins");

    // Turned round, the quad shows its back and is not drawn.
    const DrawItem back{
        quad.get(), &red,
        glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 4)) * glm::mat4_cast(math::Euler(Vector3(0, 180, 0))), 0};
    // The half turn about y reverses the winding as the camera sees it. The rotation stands to the
    // right of the translation, so the quad turns on the spot before it is moved.
    scene->Draw(v, kWidth, kHeight, std::span(&back, 1), {}, Color::Black(), 1);
    ExpectColor(ReadPixel(kWidth / 2, kHeight / 2), Color::Blue(), "back face");
}

TEST_F(RenderTest, TransparentPaneBlendsOverWhatIsBehind) {
    const auto quad = Quad(3.0f);
    Material opaque(Shader::Find("Unlit/Color"));
    opaque.SetMainColor(Color::Green());
    Material pane(Shader::Find("Transparent/Diffuse"));
    // Half opacity, so the pane and the wall each contribute half of the final colour.
    pane.SetMainColor(Color(1, 0, 0, 0.5f));
    RenderView v = View();
    // Listed first, the pane must still draw after the opaque wall behind it.
    const DrawItem items[] = {
        {quad.get(), &pane, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 3)), 0},
        {quad.get(), &opaque, glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 6)), Vector3(1, 1, 1)), 0},
    };
    // The pane's shader is lit, unlike the wall's. A white light shining straight at it gives the
    // full red that the expected blend relies on.
    const LightItem light{LightKind::Directional, {}, {0, 0, 1}, Color::White(), 1.0f};
    // Ambient light is black, so it adds nothing to the blend: 0.5 of red plus 0.5 of green gives
    // (0.5, 0.5, 0).
    scene->Draw(v, kWidth, kHeight, items, std::span(&light, 1), Color::Black(), 1);
    // Half red over green.
    ExpectColor(ReadPixel(kWidth / 2, kHeight / 2), Color(0.5f, 0.5f, 0.0f), "pane over wall", 0.05f);
}

TEST_F(RenderTest, LitRolesShadeAndReflectionsFollowTheQualityLevel) {
    const auto quad = Quad(3.0f);
    auto cube = std::make_shared<CubeMap>("sky", 1);
    // Each face is a single white RGBA texel, so the reflection is the same whichever way it
    // points and the result does not hang on the reflection angle.
    for (int f = 0; f < 6; ++f) cube->Face(f) = {255, 255, 255, 255};
    auto gloss = Texture::Solid("grey", Color(0.5f, 0.5f, 0.5f, 1.0f));
    Material diffuse(Shader::Find("Diffuse"));
    Material reflective(Shader::Find("Reflective/Diffuse"));
    reflective.SetMainTexture(gloss);
    reflective.SetCubeMap(prop::Cube, cube);
    reflective.SetColor(prop::ReflectColor, Color(0.4f, 0.4f, 0.4f, 1));
    // One camera, light and position serve the three cases, so the material and the quality level
    // are what change the result.
    RenderView v = View();
    const LightItem light{LightKind::Directional, {}, {0, 0, 1}, Color::White(), 1.0f};
    const auto at = glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 4));
    struct Case {
        const Material* material;
        int quality;
        float expected;
    };
    // The expected value is the lit colour plus the reflection: 0.5 plus 0.4 times 1 gives 0.9,
    // and with the reflection left out 0.5 remains.
    const Case cases[] = {
        {&diffuse, 1, 1.0f},     // white lit head-on
        {&reflective, 0, 0.5f},  // grey texture, no reflection at low quality
        {&reflective, 1, 0.9f},  // grey plus 0.4 of the white sky
    };
    for (const auto& c : cases) {
        const DrawItem item{quad.get(), c.material, at, 0};
        scene->Draw(v, kWidth, kHeight, std::span(&item, 1), std::span(&light, 1), Color::Black(), c.quality);
        const Color p = ReadPixel(kWidth / 2, kHeight / 2);
        // The colours in these cases are greys, so one channel is enough.
        EXPECT_NEAR(p.g, c.expected, 0.03f) << c.material->GetShader()->Name() << " at quality " << c.quality;
    }
    // Lit from behind, the diffuse face is dark but for the ambient.
    const LightItem behind{LightKind::Directional, {}, {0, 0, -1}, Color::White(), 1.0f};
    const DrawItem item{quad.get(), &diffuse, at, 0};
    scene->Draw(v, kWidth, kHeight, std::span(&item, 1), std::span(&behind, 1), Color(0.2f, 0.2f, 0.2f), 1);
    EXPECT_NEAR(ReadPixel(kWidth / 2, kHeight / 2).g, 0.2f, 0.03f);
}

// Corners run bottom left, top left, top right, bottom right, with texture coordinates to match,
// so a texture fills the rectangle once. One colour is given to the four corners.
std::vector<UiVertex> Rectangle(Rect r, Color c) {
    return {{{r.x, r.y}, {0, 0}, c},
            {{r.x, r.yMax()}, {0, 1}, c},
            {{r.xMax(), r.yMax()}, {1, 1}, c},
            {{r.xMax(), r.y}, {1, 0}, c}};
}

// Fills the buffer with a known colour through GL directly. glClear is held to the scissor box
// while that test is on, so the tests call it before the canvas renderer begins.
void ClearTo(Color c) {
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST_F(RenderTest, ClipRectangleCutsWhatIsDrawnUnderIt) {
    ClearTo(Color::Black());
    canvas->Begin(kWidth, kHeight);
    // Covers pixels 100 to 159 across and 80 to 119 up. The probes at 160 and 120 are the first
    // ones outside, and the one at (100, 80) is the first inside.
    const Rect clip{100, 80, 60, 40};
    canvas->SetClip(&clip);
    canvas->DrawQuads(Rectangle({50, 50, 200, 150}, Color::Red()), nullptr);
    // Null lifts the clip. The blue square drawn next lies outside the old clip, so it would
    // vanish if the clip stayed on.
    canvas->SetClip(nullptr);
    canvas->DrawQuads(Rectangle({0, 0, 10, 10}, Color::Blue()), nullptr);
    canvas->End();
    struct Probe {
        int x, y;
        Color expected;
        const char* where;
    };
    const Probe probes[] = {
        {120, 100, Color::Red(), "inside the clip"}, {100, 80, Color::Red(), "its first pixel"},
        {99, 100, Color::Black(), "left of it"},     {160, 100, Color::Black(), "right of it"},
        {120, 120, Color::Black(), "above it"},      {5, 5, Color::Blue(), "after the clip"},
    };
    for (const auto& p : probes) ExpectColor(ReadPixel(p.x, p.y), p.expected, p.where);
}

TEST_F(RenderTest, SpriteTexturesAndVertexColoursBlend) {
    ClearTo(Color::Black());
    auto tex = std::make_shared<Texture>("halves", 2, 1);
    tex->SetPixel(0, 0, Color::White());
    tex->SetPixel(1, 0, Color(1, 1, 1, 0));  // transparent right half
    // Point filtering keeps a hard edge between the two texels; a linear filter would mix them
    // across the middle of the rectangle.
    tex->SetFilter(FilterMode::Point);
    canvas->Begin(kWidth, kHeight);
    // Each texel covers 100 pixels across. White times the vertex colour is green at half opacity,
    // and over black that reads (0, 0.5, 0).
    canvas->DrawQuads(Rectangle({0, 0, 200, 100}, Color(0, 1, 0, 0.5f)), tex.get());
    canvas->End();
    ExpectColor(ReadPixel(50, 50), Color(0, 0.5f, 0), "half green over black", 0.05f);
    // The texel's alpha of 0 multiplies the vertex alpha of 0.5, so nothing is added to the black.
    ExpectColor(ReadPixel(150, 50), Color::Black(), "transparent texel");
}

TEST_F(RenderTest, ScreenshotWritesThePictureAsPng) {
    ClearTo(Color::Red());
    const std::string path = ::testing::TempDir() + "/shot/frame.png";
    ASSERT_TRUE(SaveScreenshot(path, kWidth, kHeight));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Enough for the 8 signature bytes, the first chunk's length and type at 4 bytes each, and
    // then the width and height.
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    // PNG stores its numbers with the highest byte first. A width of 320 is held as 0, 0, 1, 64,
    // which is 256 plus 64.
    EXPECT_EQ((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19], kWidth);
    EXPECT_EQ((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23], kHeight);
}

// A picture that cannot be written whole is a failure, told as one, and
// leaves nothing behind: a full disk used to leave a torn PNG logged as
// saved, and /dev/full took the picture without a word.
TEST_F(RenderTest, AScreenshotThatCannotBeWrittenWholeFailsAndLeavesNothing) {
    ClearTo(Color::Red());
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "shot_fails";
    // Clears what an earlier run may have left, because the scan at the end accepts one file name
    // and no other.
    std::filesystem::remove_all(dir);
    const std::string earlier = (dir / "earlier.png").string();
    // The folder was just removed, so saving has to create it as well. This picture is the good
    // one that a later failed save must not damage.
    ASSERT_TRUE(SaveScreenshot(earlier, kWidth, kHeight));
    const auto earlierSize = std::filesystem::file_size(earlier);
    struct Case {
        const char* name;
        std::string path;
        // How many bytes may be written before the made-up fault strikes; empty means no fault is
        // set up.
        std::optional<std::size_t> diskFullAfter;
    };
    const Case cases[] = {
        {"disk_full_midway", (dir / "torn.png").string(), 64},
        {"disk_full_over_an_earlier_one", earlier, 64},
        {"a_device", "/dev/full", std::nullopt},
    };
    for (const Case& c : cases) {
        // The fault setting is shared by the process, so it is lifted right after the save, before
        // other code writes a file.
        Files::SetWriteFaultAfter(c.diskFullAfter);
        // A fresh capture for each case, so a message from the case before cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_FALSE(SaveScreenshot(c.path, kWidth, kHeight)) << c.name;
        Files::SetWriteFaultAfter(std::nullopt);
        EXPECT_TRUE(log.Contains("Screenshot: couldn't save " + c.path)) << c.name;
        EXPECT_FALSE(log.Contains("Screenshot: saved")) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "torn.png"));
    // An overwrite that went straight into the old file would leave it at a different size.
    EXPECT_EQ(std::filesystem::file_size(earlier), earlierSize) << "the earlier picture is kept whole";
    // Walks the whole folder and not just the known names, so a temporary file under some other
    // name is noticed too.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "earlier.png") << "left behind";
    struct stat full {};
    ASSERT_EQ(::stat("/dev/full", &full), 0);
    // Replacing the target by renaming a finished file over it would turn the device into an
    // ordinary file.
    EXPECT_TRUE(S_ISCHR(full.st_mode)) << "the device is still a device";
}

// The whole path: components in a world, drawn by the world renderer.
class WorldRenderTest : public RenderTest {
protected:
    // The base fixture goes first, since the world renderer needs the GL context it opens.
    void SetUp() override {
        RenderTest::SetUp();
        // The camera's screen arithmetic goes by this size, so it has to agree with the size
        // passed to Render.
        Screen::SetSize(kWidth, kHeight);
        renderer = std::make_unique<WorldRenderer>();
        ASSERT_TRUE(renderer->Ready());
    }
    void TearDown() override {
        // The renderer goes before the base fixture closes the window. The scene list and screen
        // size are shared state and are reset so that the next test starts fresh.
        renderer.reset();
        RenderScene::Reset();
        Screen::Reset();
        RenderTest::TearDown();
    }
    Camera* AddCamera(Vector3 position, Vector3 lookAt) {
        GameObject* go = GameObject::Create("Camera");
        auto* camera = go->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Blue());
        go->transform()->SetLocalPosition(position);
        // The position is set first, because the direction to the target is measured from where
        // the camera stands.
        go->transform()->LookAt(lookAt);
        return camera;
    }
    // Unlit by default, so a box shows its exact colour without a light. Tests about lighting or
    // blending name another shader.
    GameObject* AddBox(Vector3 position, Color color, std::string_view shader = "Unlit/Color", float size = 1.0f) {
        GameObject* go = GameObject::Create("Box");
        go->AddComponent<MeshFilter>(Box(size));
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetMainColor(color);
        go->AddComponent<MeshRenderer>(material);
        go->transform()->SetLocalPosition(position);
        return go;
    }
    // Corners are not shared between faces, because each face needs its own normal: 24 vertices
    // and 12 triangles in all.
    static std::shared_ptr<Mesh> Box(float size) {
        // Six faces, each wound clockwise seen from outside.
        auto m = std::make_shared<Mesh>("box");
        const float h = size * 0.5f;
        const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int a = 0; a < 3; ++a)
            for (float sign : {1.0f, -1.0f}) {
                const Vector3 n = axes[a] * sign;
                // The up direction must not be parallel to the normal, or the cross product would
                // be zero. The top and bottom faces therefore use z in place of y.
                const Vector3 up = a == 1 ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
                // Gives the right-hand direction as seen from outside. For the face towards -z it
                // is +x, the same layout as the flat quad above.
                const Vector3 right = glm::cross(up, -n);
                // Taken before the four corners are added, so that the face's indices start at its
                // own first vertex.
                const auto base = static_cast<std::uint32_t>(m->vertices.size());
                for (Vector2 c : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
                    // The normal moves the corner out to the face, while right and up move it
                    // within the face. The half size scales all three at once.
                    m->vertices.push_back((n + right * c.x + up * c.y) * h);
                    m->normals.push_back(n);
                }
                m->Triangles().insert(m->Triangles().end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        m->RecalculateBounds();
        return m;
    }
    // Finds the pixel through the camera's own arithmetic, so these tests fail when the camera and
    // the renderer disagree. The fraction is cut off to reach a whole pixel.
    Color At(const Camera& camera, Vector3 point) {
        const Vector3 p = camera.WorldToScreenPoint(point);
        return ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    World world;
    std::unique_ptr<WorldRenderer> renderer;
};

TEST_F(WorldRenderTest, MeshAppearsWhereTheCameraMathSaysInBothProjections) {
    Camera* camera = nullptr;
    world.BuildScene("s", [&](Scene&) {
        camera = AddCamera({1, 2, -6}, {0, 0, 0});
        AddBox({1.5f, 0.5f, 1}, Color::Red(), "Unlit/Color", 0.6f);
        AddBox({-2, -0.5f, 2}, Color::Green(), "Unlit/Color", 0.6f);
    });
    // One step after building, before the first render. Only the camera's settings change between
    // the two passes, so the world is not stepped again.
    world.Step(1.0f / 60.0f);
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(3.0f);
        renderer->Render(world, kWidth, kHeight);
        const char* mode = orthographic ? "orthographic" : "perspective";
        // An exact comparison works here: the unlit colours have channels of 0 or 1, which 8 bits
        // store without rounding.
        EXPECT_EQ(At(*camera, {1.5f, 0.5f, 1}), Color::Red()) << mode;
        EXPECT_EQ(At(*camera, {-2, -0.5f, 2}), Color::Green()) << mode;
        // A point with no box near it, to show that the picture is not simply filled with one
        // colour.
        EXPECT_EQ(At(*camera, {0, 2.5f, 0}), Color::Blue()) << mode;
    }
}

TEST_F(WorldRenderTest, ProjectionOverrideMovesThePicture) {
    Camera* camera = nullptr;
    world.BuildScene("s", [&](Scene&) {
        camera = AddCamera({0, 0, -5}, {0, 0, 0});
        AddBox({0, 0, 0}, Color::Red(), "Unlit/Color", 0.5f);
    });
    world.Step(1.0f / 60.0f);
    Matrix4x4 shifted = camera->ProjectionMatrix();
    // Column 2, row 1 multiplies the depth into the vertical clip position. Dividing by w, which
    // also grows with depth, leaves a constant shift of 0.5 in a range that is 2 high.
    shifted[2][1] += 0.5f;  // a quarter of the screen height up
    camera->SetProjectionMatrix(shifted);
    renderer->Render(world, kWidth, kHeight);
    // A quarter of 240 is 60, so the box that stood at the centre row 120 is now found at row 180.
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2 + kHeight / 4), Color::Red());
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2 - 20), Color::Blue());
    // The camera's point arithmetic has to follow the override too, or clicks and labels would
    // miss what is drawn.
    EXPECT_EQ(At(*camera, {0, 0, 0}), Color::Red());
}

TEST_F(WorldRenderTest, CullingMasksPickLayersForCamerasAndLights) {
    Camera* camera = nullptr;
    GameObject* hidden = nullptr;
    GameObject* unlit = nullptr;
    Light* light = nullptr;
    world.BuildScene("s", [&](Scene&) {
        camera = AddCamera({0, 0, -5}, {0, 0, 0});
        hidden = AddBox({-1.2f, 0, 0}, Color::Red(), "Unlit/Color", 0.8f);
        hidden->SetLayer(8);
        AddBox({0, 0, 0}, Color::White(), "Diffuse", 0.8f);
        unlit = AddBox({1.2f, 0, 0}, Color::White(), "Diffuse", 0.8f);
        unlit->SetLayer(9);
        GameObject* sun = GameObject::Create("Sun");
        light = sun->AddComponent<Light>(LightType::Directional);
        // Shines along +z onto the faces turned to the camera, so a box that receives the light
        // reads close to white.
        sun->transform()->LookAt({0, 0, 1});
    });
    // Without ambient light a box that the light leaves out is black, which makes the two lit
    // cases easy to tell apart.
    RenderSettings::SetAmbientLight(Color::Black());
    // A mask with one bit cleared means every layer but that one. The camera still sees layer 9;
    // it is the light that skips it.
    camera->SetCullingMask(~LayerBit(8));
    light->SetCullingMask(~LayerBit(9));
    world.Step(1.0f / 60.0f);
    renderer->Render(world, kWidth, kHeight);
    EXPECT_EQ(At(*camera, {-1.2f, 0, 0}), Color::Blue()) << "layer the camera does not see";
    EXPECT_GT(At(*camera, {0, 0, 0}).r, 0.95f) << "lit";
    // The box is off centre, so the probe aims at its front face, half of 0.8 nearer than its
    // middle, to be sure of landing on that face.
    EXPECT_LT(At(*camera, {1.2f, 0, -0.4f}).r, 0.05f) << "on a layer the light leaves out";
}

TEST_F(WorldRenderTest, TransparentObjectsBlendOverOpaqueOnesOfEveryLayer) {
    Camera* camera = nullptr;
    world.BuildScene("s", [&](Scene&) {
        camera = AddCamera({0, 0, -5}, {0, 0, 0});
        // The pane comes first and sits on its own layer; the wall behind it must not cover it.
        AddBox({0, 0, 0}, Color(1, 0, 0, 0.5f), "Transparent/Diffuse", 1.0f)->SetLayer(3);
        // Large enough to fill the view behind the pane, and opaque, so it must be drawn first
        // even though its object was made second and is on another layer.
        AddBox({0, 0, 2}, Color::Green(), "Unlit/Color", 3.0f);
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>(LightType::Directional);
        sun->transform()->LookAt({0, 0, 1});
    });
    RenderSettings::SetAmbientLight(Color::Black());
    world.Step(1.0f / 60.0f);
    renderer->Render(world, kWidth, kHeight);
    // One half-opaque layer over green gives equal red and green. If the pane's far side were
    // drawn too, red would rise to 0.75.
    ExpectColor(At(*camera, {0, 0, -0.5f}), Color(0.5f, 0.5f, 0.0f), "pane over wall", 0.05f);
}

TEST_F(WorldRenderTest, CamerasDrawInDepthOrderAndDepthOnlyDrawsOver) {
    world.BuildScene("s", [&](Scene&) {
        Camera* front = AddCamera({0, 0, -5}, {0, 0, 0});
        // This camera is made first but has the greater depth, so it must draw second. Creation
        // order must not decide.
        front->SetDepth(1);
        // Clears depth but keeps the colours, so the first camera's picture remains wherever this
        // one draws nothing.
        front->SetClearFlags(CameraClearFlags::Depth);
        front->SetCullingMask(LayerBit(5));
        Camera* back = AddCamera({0, 0, -5}, {0, 0, 0});
        // The two masks have no layer in common, so each box is drawn by exactly one camera.
        back->SetCullingMask(~LayerBit(5));
        AddBox({0, 0, 0}, Color::Green(), "Unlit/Color", 2.0f);
        // Behind the green box, but its camera draws later with a fresh depth buffer.
        AddBox({0, 0, 3}, Color::Red(), "Unlit/Color", 0.5f)->SetLayer(5);
    });
    world.Step(1.0f / 60.0f);
    renderer->Render(world, kWidth, kHeight);
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2), Color::Red());
    // Thirty pixels to the side lies past the small red box but still on the large green one,
    // which shows that the first picture was kept.
    EXPECT_EQ(ReadPixel(kWidth / 2 + 30, kHeight / 2), Color::Green());
}

// The headless count of a frame is what the renderer hands the rasteriser:
// every sub-mesh (the last material serving the ones beyond the list), an
// empty mesh drawn as nothing, a particle system's quads in one call.
TEST_F(WorldRenderTest, TheFrameListCountsWhatIsDrawn) {
    world.BuildScene("s", [&](Scene&) {
        AddCamera({0, 0, -5}, {0, 0, 0});
        GameObject* two = AddBox({0, 0, 0}, Color::Red(), "Diffuse");
        // Works on a copy of the mesh, so the added part stays with this object and does not reach
        // others that use the shared one.
        auto mesh = std::make_shared<Mesh>(*two->GetComponent<MeshFilter>()->SharedMesh());
        // One extra triangle made from the box's first three vertices. The renderer was given a
        // single material, so this part has to fall back on it.
        mesh->submeshes.push_back({0, 1, 2});
        two->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
        GameObject* empty = GameObject::Create("Empty");
        empty->AddComponent<MeshFilter>(std::make_shared<Mesh>("empty"));
        empty->AddComponent<MeshRenderer>(std::make_shared<Material>());
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->AddComponent<ParticleSystem>()->SetEmissionRate(200.0f);
    });
    // Several frames are stepped so that the particle system has time to give off some quads.
    world.StepFrames(3);
    renderer->Render(world, kWidth, kHeight);
    // The frame's own tally is compared with what the renderer reports as drawn, so the two ways
    // of counting cannot drift apart unnoticed.
    const DrawCounts counted = renderer->Frame().Counts();
    EXPECT_EQ(renderer->Drawn().scene, counted);
    ASSERT_GT(renderer->Frame().Passes().size(), 0u);
    const auto quads = renderer->Frame().ParticleSystems(renderer->Frame().Passes()[0]);
    ASSERT_EQ(quads.size(), 1u);
    // Twelve triangles for the box, one for the extra part, none for the empty mesh and two for
    // each particle quad. The particle count is read back, so the test does not depend on how many
    // were given off.
    EXPECT_EQ(counted.triangles, 12 + 1 + 2 * static_cast<std::int64_t>(quads[0].count));
    // The box, its extra part and the particles take one call each.
    EXPECT_EQ(counted.drawCalls, 3);
}

// Interface trees on a canvas of one unit a pixel, drawn by the world renderer.
class CanvasRenderTest : public WorldRenderTest {
protected:
    void SetUp() override {
        WorldRenderTest::SetUp();
        // The real font measurements are put in place before a test builds its tree, so text is
        // laid out with the glyph sizes it is drawn with.
        FontMetrics::Set(std::make_shared<FreeTypeMetrics>());
    }
    void TearDown() override {
        Canvas::Reset();
        FontMetrics::Reset();
        WorldRenderTest::TearDown();
    }
    // Builds the tree, then steps a frame and draws it over black.
    void Draw(const std::function<void(Transform* root)>& build) {
        world.BuildScene("ui", [&](Scene&) {
            GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
            auto* rootCanvas = root->AddComponent<Canvas>();
            // Keeps one canvas unit equal to one pixel, so the rectangles in the tests can be
            // probed at their own coordinates.
            rootCanvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
            build(root->transform());
        });
        world.Step(1.0f / 60.0f);
        // The trees built here have no camera of their own, so the test clears the buffer itself;
        // a pixel nobody paints then reads as black.
        ClearTo(Color::Black());
        renderer->Render(world, kWidth, kHeight);
    }
    // A child placed by its bottom-left corner and size, in pixels.
    static GameObject* Box(Transform* parent, const char* name, Rect r) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        // The cast is valid because the object was created with a RectTransform as its transform.
        auto* rt = static_cast<RectTransform*>(go->transform());
        // With both anchors on the parent's bottom left corner and the pivot on the child's own,
        // the anchored position is a plain offset and the size delta is the size itself.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        return go;
    }
    static Image* AddImage(Transform* parent, const char* name, Rect r, Color c) {
        auto* image = Box(parent, name, r)->AddComponent<Image>();
        image->color = c;
        return image;
    }
    // Pixels whose green channel is lit, inside and outside a rectangle.
    static std::pair<int, int> LitPixels(const Rect& rect) {
        const auto pixels = ReadPixels(0, 0, kWidth, kHeight);
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Pixels come as four bytes each, row by row, and the added 1 picks green. Values
                // under 128 are skipped, so faint edges of smoothed glyphs do not count as lit.
                if (pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4 + 1] < 128) continue;
                (rect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
            }
        return {inside, outside};
    }
    struct Probe {
        int x, y;
        Color expected;
        const char* where;
    };
    static void Check(std::initializer_list<Probe> probes, float tolerance = 0.03f) {
        for (const auto& p : probes) ExpectColor(ReadPixel(p.x, p.y), p.expected, p.where, tolerance);
    }
};

TEST_F(CanvasRenderTest, MaskedImageIsClippedToItsMask) {
    Draw([](Transform* root) {
        // Covers 100 to 159 across and 80 to 119 up. Children are placed from its bottom left
        // corner, so the content at (-50, -30) starts at (50, 50) on the screen.
        GameObject* outer = Box(root, "Viewport", {100, 80, 60, 40});
        // The image gives the mask its shape but is not itself painted. If it were, its own colour
        // would show between the children.
        outer->AddComponent<Mask>()->showMaskGraphic = false;
        outer->AddComponent<Image>();
        AddImage(outer->transform(), "Content", {-50, -30, 200, 150}, Color::Red());
        // On the screen this runs from (140, 60) to (240, 160). Together with the outer mask it
        // leaves 140 to 159 across and 80 to 119 up, so nested masks must intersect and not
        // replace each other.
        GameObject* inner = Box(outer->transform(), "Inner", {40, -20, 100, 100});
        inner->AddComponent<Mask>()->showMaskGraphic = false;
        inner->AddComponent<Image>();
        // Larger than the window in every direction, so the masks alone limit where green appears.
        AddImage(inner->transform(), "Deep", {-200, -200, 600, 600}, Color::Green());
        // A sibling outside both masks, drawn last, to show that the clip is undone once the
        // masked tree ends.
        AddImage(root, "After", {0, 0, 10, 10}, Color::Blue());
    });
    Check({
        {120, 100, Color::Red(), "inside the mask"},
        {60, 60, Color::Black(), "image outside the mask"},
        {200, 100, Color::Black(), "image outside the mask, right"},
        {150, 100, Color::Green(), "inside both masks"},
        {150, 70, Color::Black(), "inner mask outside the outer"},
        {5, 5, Color::Blue(), "a sibling after the masks"},
    });
}

TEST_F(CanvasRenderTest, GroupAlphaAndFillsShapeImages) {
    Draw([](Transform* root) {
        GameObject* faded = Box(root, "Faded", {0, 0, 100, 100});
        // Set on the parent and not on the image. The child's own colour is opaque, so the half
        // strength can only come from the group.
        faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
        AddImage(faded->transform(), "Half", {10, 10, 40, 40}, Color::Green());
        Image* bar = AddImage(root, "Bar", {120, 10, 100, 20}, Color::White());
        bar->type = ImageType::Filled;
        bar->fillMethod = FillMethod::Horizontal;
        // Thirty percent of 100 pixels fills 120 to 149 across, so the probe at 125 is inside and
        // the one at 160 is past the end.
        bar->SetFillAmount(0.3f);
        // Its centre is at (160, 140); the three probes sit in three different quarters around it.
        Image* dial = AddImage(root, "Dial", {120, 100, 80, 80}, Color::Red());
        dial->type = ImageType::Filled;
        dial->fillMethod = FillMethod::Radial360;
        dial->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right
        dial->SetFillAmount(0.25f);
    });
    Check(
        {
            {30, 30, Color(0, 0.5f, 0), "half alpha from the group"},
            {125, 20, Color::White(), "filled part of the bar"},
            {160, 20, Color::Black(), "empty part of the bar"},
            {180, 160, Color::Red(), "top-right quarter of the dial"},
            {140, 160, Color::Black(), "top-left"},
            {180, 120, Color::Black(), "bottom-right"},
        },
        0.05f);
}

TEST_F(CanvasRenderTest, SlicedSpriteKeepsItsBordersWhenStretched) {
    // A 4x4 picture: a one-texel red frame around a green middle.
    auto texture = std::make_shared<Texture>("frame", 4, 4);
    // Point filtering keeps the red frame from bleeding into the green when the middle is
    // stretched.
    texture->SetFilter(FilterMode::Point);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, x == 0 || y == 0 || x == 3 || y == 3 ? Color::Red() : Color::Green());
    auto sprite =
        std::make_shared<Sprite>("frame", texture, Rect{0, 0, 4, 4}, Vector2(0.5f), Vector4(1, 1, 1, 1), 100.0f);
    Draw([&](Transform* root) {
        // Covers columns 50 to 249 and rows 50 to 169, so the probes at 249 and 169 hit the last
        // pixel on their side. A frame stretched with the picture would be 50 pixels wide and turn
        // the probe at 52 red.
        Image* image = AddImage(root, "Panel", {50, 50, 200, 120}, Color::White());
        image->sprite = sprite;
        image->type = ImageType::Sliced;
    });
    // Borders stay one unit wide; the middle stretches.
    Check({
        {50, 100, Color::Red(), "left border"},
        {249, 100, Color::Red(), "right border"},
        {150, 169, Color::Red(), "top border"},
        {52, 100, Color::Green(), "just inside the left border"},
        {150, 110, Color::Green(), "middle"},
    });
}

struct TextCase {
    const char* name;
    SystemLanguage language;
    const char* text;
};

// GoogleTest finds this by name when it describes a parameter. Without it a failure would print
// the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Joins the canvas helpers to a table of parameters, so each script is reported as a test of its
// own.
class CanvasTextTest : public CanvasRenderTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CanvasTextTest, LineDrawsGlyphsInsideItsRectangle) {
    const TextCase& c = GetParam();
    // Chosen before the tree is built, because the language takes part in which fonts are looked
    // up.
    Fonts::SetLanguage(c.language);
    // Stops early with the missing characters in the message. Otherwise a machine without a
    // suitable font would fail later on a pixel count that explains nothing.
    ASSERT_EQ(Fonts::MissingGlyphs(c.text, c.language), U"") << c.name;
    const Rect rect{20, 100, 280, 60};
    Draw([&](Transform* root) {
        auto* text = Box(root, "Label", rect)->AddComponent<Text>();
        text->fontSize = 24;
        text->color = Color::White();
        text->SetText(c.text);
    });
    const auto [inside, outside] = LitPixels(rect);
    // A loose lower bound, enough to tell drawn glyphs from an empty label without depending on
    // the exact font.
    EXPECT_GT(inside, 200) << c.name;
    // Not one lit pixel may fall outside, which catches a wrong baseline or offset.
    EXPECT_EQ(outside, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, CanvasTextTest,
                         ::testing::Values(TextCase{"Chinese", SystemLanguage::ChineseSimplified, "正在加载，请稍候"},
                                           TextCase{"Japanese", SystemLanguage::Japanese, "読み込み中です"},
                                           TextCase{"Russian", SystemLanguage::Russian, "Загрузка"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CanvasRenderTest, WrappedTextStaysInItsRectangleAndTakesRunColours) {
    const Rect rect{10, 40, 120, 150};
    Draw([&](Transform* root) {
        auto* text = Box(root, "Body", rect)->AddComponent<Text>();
        text->fontSize = 20;
        // Plain green, so the untagged text counts as lit in LitPixels, while pure red from the
        // tagged run does not.
        text->color = Color(0, 1, 0);
        // The Chinese part has no spaces and is wider than 120 pixels at this size, so the text
        // must break between characters, not just at spaces.
        text->SetText("修理汽车的车库请稍候正在加载 <color=#ff0000>red words here</color>");
    });
    const auto [inside, outside] = LitPixels(rect);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    // The tagged run draws red: some pixels are red and not green.
    const auto pixels = ReadPixels(0, 0, kWidth, kHeight);
    int red = 0;
    // The comparison adds 1 or 0 for each pixel. Requiring little green leaves out white and
    // yellow, which also have a strong red channel.
    for (std::size_t i = 0; i < pixels.size(); i += 4) red += pixels[i] > 128 && pixels[i + 1] < 64;
    EXPECT_GT(red, 50);
}

// Asks for a screenshot on its second frame, as a developer tool would.
class Snapper final : public Behaviour {
    BH_COMPONENT(Snapper)
public:
    std::string path;
    int frames = 0;
    void Update() override {
        // Equality and not a lower bound, so the request is made once however long the loop runs.
        if (++frames == 2) ScreenCapture::CaptureScreenshot(path);
    }
};

TEST(DesktopLoop, RunsTheFrameBudgetAndSavesTheScreenshotsAskedFor) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "desktop_loop";
    std::filesystem::remove_all(dir);
    World world;
    Snapper* snapper = nullptr;
    world.BuildScene("s", [&](Scene&) {
        GameObject* go = GameObject::Create("Camera");
        go->AddComponent<Camera>()->SetBackgroundColor(Color::Red());
        snapper = go->AddComponent<Snapper>();
        snapper->path = (dir / "asked.png").string();
    });
    DesktopSettings settings;
    settings.window.width = 320;
    settings.window.height = 240;
    // The loop ends by itself after this many frames, so no close event is needed.
    settings.frames = 5;
    settings.audio = false;
    settings.screenshot = (dir / "last.png").string();
    std::vector<bool> drawn;
    // Notes for each frame whether it was really drawn, which shows the frames that were passed
    // over because nothing had changed.
    settings.onFrame = [&](WorldRenderer&, bool wasDrawn) { drawn.push_back(wasDrawn); };
    EXPECT_EQ(RunDesktop(world, settings), 0);
    // Game code runs on every frame, including the ones whose drawing is skipped.
    EXPECT_EQ(snapper->frames, 5);
    // Nothing moves: the first frame is drawn, and the ones whose picture is saved.
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, false, false, true}));
    for (const char* file : {"asked.png", "last.png"}) {
        // Both pictures are loaded back from disk, since a successful return does not show what
        // was written.
        const bh::testing::Picture picture = bh::testing::LoadPicture(dir / file);
        ASSERT_FALSE(picture.Empty()) << file;
        EXPECT_EQ(picture.At(640, 360), Color::Red()) << file << " holds the picture on screen";
    }
    EXPECT_FALSE(Platform::HasDisplay()) << "the display goes with the window";

    // A screenshot that cannot be written is a failed run.
    settings.screenshot = "/proc/no/such/folder/last.png";
    settings.frames = 1;
    // The other settings are kept from the first run, so the path that cannot be created is what
    // turns the result into 1.
    EXPECT_EQ(RunDesktop(world, settings), 1);

    // Without a display a request is dropped, not kept for a window that never comes.
    ScreenCapture::CaptureScreenshot((dir / "headless.png").string());
    // The list must be empty straight after the request. A request kept here would be carried out
    // by a window opened later.
    EXPECT_TRUE(ScreenCapture::TakeRequests().empty());
    // This test has no fixture to clean up after it, so it resets the shared scene list itself.
    RenderScene::Reset();
}

}  // namespace
