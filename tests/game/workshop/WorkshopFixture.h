#pragma once
// A world with the main scene's camera, lights, workshop, pool, input and
// canvas, the workshop content registered, the career built and loaded (so
// the building stands), and a small car model at "Prefabs/Cars/Car_1": the
// layout every car model has (root tagged "Car" with its Car, "Body" with
// its groups) and one body collider to tap. A fixture that sets mRealCars
// before its SetUp gets the real car models and their catalogue instead.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/canvas/MainCanvas.h"
#include "content/cars/CarModels.h"
#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Building.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"
#include "tests/game/workshop/WorkshopOrder.h"
#include "tests/support/GameStart.h"

namespace bhtest {

inline constexpr float kFrame = 1.0f / 60.0f;

// The small car: "Car_<n>" tagged "Car", with the groups the car looks up.
inline engine::GameObject* BuildFixtureCar(const std::string& name) {
    using engine::GameObject;
    GameObject* root = GameObject::Create(name);
    root->SetTag("Car");
    GameObject* body = GameObject::Create("Body", root->transform());
    for (const char* group : {"N", "S", "P", "W", "D"}) GameObject::Create(group, body->transform());
    GameObject* shell = GameObject::Create("C1_N_Karoseria", body->transform()->Find("N"));
    GameObject* hull = GameObject::Create("Karoseria", shell->transform());
    hull->SetTag("CollisionBody");
    hull->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f, 0.7f, 0.0f), engine::Vector3(1.8f, 1.4f, 4.4f));
    root->AddComponent<game::Car>();
    return root;
}

class WorkshopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        bh::testing::ResetGame();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = std::filesystem::temp_directory_path() / ("bh-workshop-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        engine::Files::SetPersistentDataPath(mDir);
        content::workshop::RegisterWorkshop();
        if (mRealCars) {
            content::cars::RegisterCars();
        } else {
            for (const char* name : {"Car_1", "Car_2"})
                engine::Resources::Register(std::string("Prefabs/Cars/") + name,
                                            std::make_shared<engine::Prefab>([name] { return BuildFixtureCar(name); }));
        }
        BeforeState();
        bh::testing::StartState();
        mWorld = std::make_unique<engine::World>();
    }

    void TearDown() override {
        mWorld.reset();
        bh::testing::ResetGame();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }

    // What a fixture registers before the state is built.
    virtual void BeforeState() {}

    // The scene's areas as the main scene builds them; `load` runs the
    // career's load (the rebuild) as the level does before the first frame.
    void Build(bool load = true) {
        mWorld->BuildScene("Main", [](engine::Scene& scene) {
            content::BuildPlayAreas(scene);
            auto* sound = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
            game::Audio::mSound = sound;
            game::Audio::mSounds.assign(static_cast<std::size_t>(game::SoundType::Count), nullptr);
            for (auto type : {game::SoundType::Tap, game::SoundType::Popup})
                game::Audio::mSounds[static_cast<std::size_t>(type)] = std::make_shared<engine::AudioClip>(
                    type == game::SoundType::Tap ? "Tap" : "Popup", std::vector<std::int16_t>(441, 0));
            game::Audio::mInit = true;
        });
        if (load) game::Career::Load();
        mWorld->Step(kFrame);
    }

    // Both buildings owned, the given one standing with every element at a
    // grade and the equipment at a tier (the grade's unless given).
    static void Furnish(int building, int grade, int tier = 0) { bh::testing::Furnish(building, grade, tier); }

    game::Workshop* WorkshopOf() const { return game::Player::mWorkshop.Get(); }
    engine::Transform* CameraOf() const { return engine::GameObject::Find("/Camera")->transform(); }
    engine::Transform* PivotOf() const { return engine::GameObject::Find("/CameraPivot")->transform(); }

    // Names of what the building placement put under the workshop, in order
    // (every child but the repair bench, which stands there for good).
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        for (engine::Transform* child : WorkshopOf()->transform()->Children())
            if (child->Name() != "RepairBench") names.push_back(child->Name());
        return names;
    }
    engine::GameObject* PlacedNamed(std::string_view name) const {
        engine::Transform* t = WorkshopOf()->transform()->Find(name);
        return t != nullptr ? t->gameObject() : nullptr;
    }

    // Clips of a sound played so far.
    int Played(std::string_view clip) const {
        const auto* mixer = engine::AudioSystem::AsNull();
        if (mixer == nullptr) return 0;
        return static_cast<int>(std::count_if(mixer->History().begin(), mixer->History().end(),
                                              [clip](const auto& p) { return p.clip == clip; }));
    }

    // A car in the workshop, waiting.
    game::Car* BringCar(CarState car = CarState::Car_1) {
        auto order = MakeOrder(car);
        EXPECT_TRUE(WorkshopOf()->SetOrder(std::move(order)));
        mWorld->Step(kFrame);
        return game::Player::mCar.Get();
    }

    // Mouse: press at a point, move through the steps (one frame each), release.
    void Drag(engine::Vector2 from, engine::Vector2 by, int steps) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true);
        mWorld->Step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::QueueMouseMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            mWorld->Step(kFrame);
        }
        engine::Input::QueueMouseButton(0, false);
        mWorld->Step(kFrame);
    }

    bool QuestionShown() const;

    bool mRealCars = false;
    std::unique_ptr<engine::World> mWorld;
    std::filesystem::path mDir;
};

}  // namespace bhtest
