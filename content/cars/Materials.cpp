/*
 * Makes the cars' materials in code and hands them out in two ways: Mat returns one shared
 * material per finish from a table, while RegisterCarMaterials puts the state materials, the
 * reflection cube and the window glass into Resources under string paths. Both rely on Make, which
 * sets the shader, the colour and, for reflective roles, the cube map. The cube, the crack texture
 * and the finish table are function statics, built on first use and then kept, so their users
 * share the same objects.
 */
#include "content/cars/Materials.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace content::cars {

using engine::Color;
using engine::Material;
using engine::ShaderRole;

namespace {

std::shared_ptr<engine::CubeMap> WorkshopReflection() {
    static const auto cube = [] {
        constexpr int kSize = 32;
        auto c = std::make_shared<engine::CubeMap>("Reflection", kSize);
        // A workshop round the car: strip lights overhead, pale walls with a
        // darker band, a grey floor; enough for paint and chrome to read.
        for (int f = 0; f < 6; ++f) {
            auto& px = c->Face(f);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // Texel centres mapped to -1..1: x = 0 gives -0.969 and x = 31 gives 0.969, so
                    // the pattern lies evenly about the middle of the face.
                    const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                    const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                    float grey;
                    // Two crossed strips on the ceiling: the limit on u lights columns 13 to 18,
                    // the limit on v rows 14 to 17.
                    if (f == 2)
                        grey = std::fabs(u) < 0.18f || std::fabs(v) < 0.12f ? 1.0f : 0.72f;  // ceiling
                    else if (f == 3)
                        grey = 0.32f;  // floor
                    else
                        grey = v > 0.55f ? 0.9f : v > -0.15f ? 0.62f + 0.2f * v : 0.38f;
                    std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * kSize + x) * 4;
                    // Grey never exceeds 1, so the products fit a byte. The scale rises from red
                    // to blue for a slightly cool light: the ceiling's 0.72 is cut down to 176,
                    // 178, 183.
                    p[0] = static_cast<std::uint8_t>(grey * 245.0f);
                    p[1] = static_cast<std::uint8_t>(grey * 248.0f);
                    p[2] = static_cast<std::uint8_t>(grey * 255.0f);
                    p[3] = 255;
                }
        }
        return c;
    }();
    return cube;
}

// Each call makes a new material. Only the two reflective roles use shininess and reflect; for
// other roles both are ignored, so diffuse and transparent finishes pass just a colour.
std::shared_ptr<Material> Make(std::string name, ShaderRole role, Color color, float shininess = 0.3f,
                               Color reflect = Color(0.3f, 0.3f, 0.3f, 1.0f)) {
    auto m = std::make_shared<Material>(engine::Shader::ForRole(role), std::move(name));
    m->SetMainColor(color);
    if (role == ShaderRole::ReflectiveDiffuse || role == ShaderRole::ReflectiveSpecular) {
        m->SetCubeMap(engine::prop::Cube, WorkshopReflection());
        m->SetColor(engine::prop::ReflectColor, reflect);
        m->SetColor(engine::prop::SpecColor, Color::White());
        m->SetFloat(engine::prop::Shininess, shininess);
    }
    return m;
}

Color Bytes(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

// Glass that shows it is broken: a star of cracks over a light tint.
std::shared_ptr<engine::Texture> CrackTexture() {
    static const auto tex = [] {
        constexpr int kSize = 128;
        auto t = std::make_shared<engine::Texture>("Cracks", kSize, kSize);
        t->Fill(Color(1, 1, 1, 1));
        auto plot = [&](float x, float y) {
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = 0; dx <= 1; ++dx) t->SetPixel(ix + dx, iy + dy, Color(0.25f, 0.27f, 0.3f, 1));
        };
        const float cx = 52.0f, cy = 70.0f;
        for (int ray = 0; ray < 11; ++ray) {
            // Eleven rays 0.571 radians apart add up to 6.28, one full turn, so the star is evenly
            // spread.
            float a = static_cast<float>(ray) * 0.571f + 0.2f, x = cx, y = cy;
            for (int step = 0; step < 90; ++step) {
                // The heading turns by at most 0.09 radians a step, and the ray number inside the
                // sine makes each crack bend its own way. A step is one pixel long, so the 2 by 2
                // dots leave no gaps.
                a += std::sin(static_cast<float>(step * (ray + 3))) * 0.09f;
                x += std::cos(a);
                y += std::sin(a);
                if (x < 0 || y < 0 || x >= kSize || y >= kSize) break;
                plot(x, y);
            }
        }
        for (int ring = 1; ring <= 3; ++ring)
            for (int k = 0; k < 200; ++k) {
                // 200 steps of 0.0314 radians make one turn. The radius is 9, 18 or 27 pixels and
                // wavers by 2, seven times round; even 29 pixels about (52, 70) stays inside the
                // 128, so the rings need no border check.
                const float a = static_cast<float>(k) * 0.0314f,
                            r = 9.0f * static_cast<float>(ring) + std::sin(a * 7.0f) * 2.0f;
                plot(cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
        t->SetWrap(engine::WrapMode::Clamp);
        return t;
    }();
    return tex;
}

}  // namespace

// The finish must be a real one: Count only sizes the table, and as an index it would read past
// the end. A new Finish needs its own set line here, or its entry stays a null pointer. A change
// made through the returned pointer shows on everything that shares the material.
const std::shared_ptr<Material>& Mat(Finish finish) {
    static const std::array<std::shared_ptr<Material>, static_cast<std::size_t>(Finish::Count)> table = [] {
        using R = ShaderRole;
        std::array<std::shared_ptr<Material>, static_cast<std::size_t>(Finish::Count)> t;
        auto set = [&](Finish f, std::shared_ptr<Material> m) { t[static_cast<std::size_t>(f)] = std::move(m); };
        set(Finish::Paint,
            Make("Karoseria_Lakier_mat", R::ReflectiveSpecular, Bytes(200, 200, 205), 0.2f, Bytes(40, 40, 40)));
        set(Finish::PlasticBlack, Make("Plastik_Czarny_mat", R::Diffuse, Bytes(34, 35, 38)));
        set(Finish::PlasticGrey, Make("Plastik_Szary_mat", R::Diffuse, Bytes(92, 94, 98)));
        set(Finish::Interior, Make("Wnetrze_Plastik_mat", R::Diffuse, Bytes(58, 56, 54)));
        set(Finish::Fabric, Make("Tapicerka_mat", R::Diffuse, Bytes(70, 72, 82)));
        set(Finish::Carpet, Make("Wykladzina_mat", R::Diffuse, Bytes(40, 40, 44)));
        set(Finish::Chrome, Make("Chrom_mat", R::ReflectiveSpecular, Bytes(190, 192, 196), 0.6f, Bytes(190, 190, 190)));
        set(Finish::Rubber, Make("Guma_mat", R::Diffuse, Bytes(28, 28, 30)));
        set(Finish::Steel, Make("Stal_Metal_mat", R::ReflectiveDiffuse, Bytes(150, 152, 156), 0.4f, Bytes(70, 70, 70)));
        set(Finish::Aluminium,
            Make("Aluminium_Metal_mat", R::ReflectiveDiffuse, Bytes(176, 178, 182), 0.4f, Bytes(55, 55, 55)));
        set(Finish::CastIron, Make("Zeliwo_Metal_mat", R::Diffuse, Bytes(78, 78, 80)));
        set(Finish::Copper,
            Make("Miedz_Metal_mat", R::ReflectiveDiffuse, Bytes(184, 115, 70), 0.4f, Bytes(60, 45, 35)));
        set(Finish::Exhaust, Make("RuraWydechowe_Metal_mat", R::Diffuse, Bytes(112, 104, 96)));
        set(Finish::Underbody, Make("Podwozie_mat", R::Diffuse, Bytes(46, 46, 48)));
        set(Finish::LensClear, Make("Klosz_Bialy_mat", R::TransparentDiffuse, Color(0.9f, 0.94f, 1.0f, 0.35f)));
        set(Finish::LensRed, Make("Klosz_Czerwony_mat", R::TransparentDiffuse, Color(0.85f, 0.06f, 0.05f, 0.8f)));
        set(Finish::LensAmber, Make("Klosz_Pomaranczowy_mat", R::TransparentDiffuse, Color(1.0f, 0.55f, 0.05f, 0.8f)));
        set(Finish::Badge,
            Make("Znaczek_Zloty_mat", R::ReflectiveSpecular, Bytes(222, 176, 60), 0.5f, Bytes(90, 70, 30)));
        set(Finish::PremiumRed,
            Make("Premium_Czerwony_mat", R::ReflectiveSpecular, Bytes(200, 28, 32), 0.5f, Bytes(60, 30, 30)));
        set(Finish::Shadow, Make("Cien_mat", R::TransparentDiffuse, Color(0.0f, 0.0f, 0.0f, 1.0f)));
        return t;
    }();
    return table[static_cast<std::size_t>(finish)];
}

// Returns a new material at each call. Broken glass ignores the model's tint: it has one colour
// for all models, with the shared crack texture on it.
std::shared_ptr<Material> WindowGlass(CarState model, bool broken) {
    // Each model's glass has its own slight tint.
    static constexpr std::array<Color, 7> kTint{Color(0.55f, 0.68f, 0.74f, 0.42f), Color(0.6f, 0.7f, 0.72f, 0.4f),
                                                Color(0.5f, 0.62f, 0.7f, 0.45f),   Color(0.56f, 0.66f, 0.7f, 0.42f),
                                                Color(0.62f, 0.72f, 0.76f, 0.35f), Color(0.42f, 0.5f, 0.56f, 0.55f),
                                                Color(0.35f, 0.42f, 0.48f, 0.6f)};
    // Values outside the table take its nearest end: 9 becomes 6 and gets the last tint, a
    // negative one becomes 0.
    const int i = std::clamp(static_cast<int>(model), 0, 6);
    if (!broken)
        return Make("SzkloSzyba_Metal_mat", ShaderRole::TransparentDiffuse, kTint[static_cast<std::size_t>(i)]);
    auto m = Make("SzybaRozbita1_Plastik_mat", ShaderRole::TransparentDiffuse, Color(0.8f, 0.84f, 0.88f, 0.7f));
    m->SetMainTexture(CrackTexture());
    return m;
}

void RegisterCarMaterials() {
    using engine::Resources;
    // The first path registered below stands for the whole set, so a repeated call leaves
    // everything as it is.
    if (Resources::Contains("Materials/Selected")) return;
    const Color green = Color::FromBytes(100, 200, 50);
    auto state = [](const char* path, Color c, bool glass) {
        // Drops the ten characters of "Materials/", so "Materials/Selected" gets the name
        // "Selected_mat". A path shorter than that would make substr throw.
        auto m = Make(std::string(path).substr(10) + "_mat",
                      glass ? ShaderRole::TransparentDiffuse : ShaderRole::Diffuse, c);
        Resources::Register(path, m);
    };
    state("Materials/Selected", green, false);
    state("Materials/SelectedGlass", Color(green.r, green.g, green.b, 0.5f), true);
    state("Materials/DetachAttach", green, false);
    state("Materials/DetachAttachGlass", Color(green.r, green.g, green.b, 0.5f), true);
    state("Materials/NeedDetach", Color::FromBytes(230, 150, 30), false);
    state("Materials/NeedDetachGlass", Color::FromBytes(230, 150, 30, 128), true);
    // Missing and Detached have only a see-through form: alpha 110 is about 0.43 and 140 about
    // 0.55.
    state("Materials/Missing", Color::FromBytes(200, 60, 60, 110), true);
    state("Materials/Detached", Color::FromBytes(150, 160, 170, 140), true);
    state("Materials/Diagnosed", Color::FromBytes(240, 200, 60), false);
    Resources::Register("Materials/Reflection", WorkshopReflection());
    for (int i = 0; i < 7; ++i) {
        const auto model = static_cast<CarState>(i);
        const std::string folder = std::string("Parts/") + std::string(ToString(model)) + "/Materials/";
        // The lambda holds model by value because it can run after this loop has ended. The path's
        // last part repeats the name WindowGlass gives the material, so the two must change
        // together.
        Resources::RegisterFactory(folder + "SzkloSzyba_Metal_mat", [model] { return WindowGlass(model, false); });
        Resources::RegisterFactory(folder + "SzybaRozbita1_Plastik_mat", [model] { return WindowGlass(model, true); });
    }
}

}  // namespace content::cars
