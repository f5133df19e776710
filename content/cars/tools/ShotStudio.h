#pragma once
// What the two picture tools of the car models share: their command line
// ("TOOL OUT_DIR [MODEL_NUMBER...]"), the offscreen window they draw in, the
// car models registered, and the studio the models stand in (a grey
// backdrop, a sun, a fill light and the ambient light).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/cars/CarModels.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "game/catalogues/CarData.h"

namespace content::cars {

struct ShotTool {
    std::filesystem::path out;
    std::vector<int> models;  // 1-based model numbers
    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::WorldRenderer> renderer;

    // Reads the command line, opens a window of the given size and registers
    // the car models: 0, or the exit status with the reason printed (2 for
    // the command line, 1 for no window).
    int Start(int argc, char** argv, const char* tool, int width, int height) {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s OUT_DIR [MODEL...]\n", tool);
            return 2;
        }
        out = argv[1];
        std::filesystem::create_directories(out);
        for (int i = 2; i < argc; ++i) models.push_back(std::atoi(argv[i]));
        if (models.empty()) models = {1, 2, 3, 4, 5, 6, 7};
        engine::sdl::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        std::string error;
        window = engine::sdl::Window::Open(settings, error);
        if (!window) {
            std::fprintf(stderr, "no window: %s\n", error.c_str());
            return 1;
        }
        renderer = std::make_unique<engine::sdl::WorldRenderer>();
        CarData::Init();
        RegisterCars();
        return 0;
    }
};

// How a tool's studio is lit and seen.
struct StudioLook {
    float fieldOfView;
    float fillIntensity;
    float fillPitch;
    engine::Color ambient;
};

// The camera and the lights, in a scene being built; returns the camera's object.
inline engine::GameObject* BuildStudio(const StudioLook& look) {
    using namespace engine;
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0.55f, 0.58f, 0.62f));
    camera->SetFieldOfView(look.fieldOfView);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>(LightType::Directional)->SetIntensity(1.0f);
    sun->transform()->SetLocalEulerAngles({50, 30, 0});
    GameObject* fill = GameObject::Create("Fill");
    fill->AddComponent<Light>(LightType::Directional)->SetIntensity(look.fillIntensity);
    fill->transform()->SetLocalEulerAngles({look.fillPitch, 210, 0});
    RenderSettings::SetAmbientLight(look.ambient);
    return cameraObject;
}

}  // namespace content::cars
