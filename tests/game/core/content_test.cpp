/*
 * Checks how Content finds sprites, models and sounds by name, and how the two singleton templates
 * find, keep or create their one object. The lookup tests register resources first and then
 * compare names or pointers; a miss gives null and an Info line in the log. The singleton tests
 * build small scenes in a World of their own and reset the instance at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/core/ASingleton.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

using ContentTest = CoreTest;

// Makes a sprite with a plain white texture, which is enough because the lookups are judged by
// name and pointer and not by what is drawn.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::Create(name, engine::Texture::Solid(name, engine::Color::White()));
}

TEST_F(ContentTest, LookupsAreExactAndLogTheirMisses) {
    engine::Resources::Register("Textures/Icons/BigButton", Picture("BigButton"));
    engine::Resources::Register("Textures/Units/C1_S_Akumulator", Picture("C1_S_Akumulator"));
    engine::Resources::Register("Textures/Units/C1_W_KomputerA", Picture("C1_W_KomputerA"));
    engine::Resources::Register("Textures/Units/C2_W_KomputerB", Picture("C2_W_KomputerB"));
    // Init comes after the registrations because it fills members such as mButtonNormal from them.
    Content::Init();
    EXPECT_EQ(Content::mButtonNormal, Content::GetIcon("BigButton"));

    // The capture begins after Init, so the messages checked below belong to the lookups made
    // here.
    engine::LogCapture log;
    // Icon names are matched with their case: the same letters in lower case are a miss.
    EXPECT_EQ(Content::GetIcon("bigbutton"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Not found sprite Icon: bigbutton"));
    ASSERT_NE(Content::GetUnitUI("C1_S_Akumulator"), nullptr);
    // Every computer part shares the first computer picture.
    EXPECT_EQ(Content::GetUnitUI("C2_W_KomputerB")->Name(), "C1_W_KomputerA");
    // Called only for its log line: asking whether a picture exists reports a miss just as
    // fetching it does.
    Content::IsUnitUI("C9_Nothing");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Not found sprite Unit: C9_Nothing"));
    EXPECT_EQ(Content::GetBuildingElement(3, "W3_Brama1"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Not found workshop object: W3_Brama1"));
    EXPECT_EQ(Content::GetPart("Kolo", CarState::None), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Not found car part: Kolo"));
    EXPECT_EQ(Content::GetAudio(SoundType::Tap), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Not found sound: Tap"));
}

TEST_F(ContentTest, PartModelsLoadByLowerCasePath) {
    auto part = std::make_shared<engine::Prefab>([] { return engine::GameObject::Create("Wheel"); });
    engine::Resources::Register("parts/car_2/c2_k_kolo", part);
    // The folder comes from the car state and the file from the part name, so C2_K_Kolo of Car_2
    // is found at parts/car_2/c2_k_kolo.
    EXPECT_EQ(Content::GetPart("C2_K_Kolo", CarState::Car_2), part);
    auto piece = std::make_shared<engine::Prefab>([] { return engine::GameObject::Create("Door"); });
    engine::Resources::Register("workshops/w2/w2_brama3", piece);
    // The building number picks the folder in the same way: 2 leads to workshops/w2.
    EXPECT_EQ(Content::GetBuildingElement(2, "W2_Brama3"), piece);
}

class Banner final : public ASingleton<Banner> {
    BH_COMPONENT(Banner)
};

TEST_F(ContentTest, SingletonKeepsOneAndSurvivesSceneLoads) {
    engine::World world;
    EXPECT_EQ(Banner::Instance(), nullptr);  // nothing to find, no resource
    world.BuildScene("Two", [](engine::Scene&) {
        engine::GameObject::Create("First")->AddComponent<Banner>();
        engine::GameObject::Create("Second")->AddComponent<Banner>();
    });
    world.Step(1.0f / 60.0f);
    Banner* kept = Banner::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Banner>().size(), 1u);
    // The kept copy has moved to the survivor scene, which is why building the next scene doesn't
    // take it away.
    EXPECT_EQ(kept->gameObject()->GetScene(), world.SurvivorScene());

    // A later scene bringing its own copy loses it at once.
    world.BuildScene("Later", [](engine::Scene&) { engine::GameObject::Create("Third")->AddComponent<Banner>(); });
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Banner::Instance(), kept);
    EXPECT_EQ(world.FindObjectsOfType<Banner>().size(), 1u);
    // The instance is held outside the world, which ends with this test, so it is reset here and
    // the next test can't meet a stale pointer.
    Banner::ResetInstance();
}

class Lazy final : public ComponentSingleton<Lazy> {
    BH_COMPONENT(Lazy)
};

TEST_F(ContentTest, ComponentSingletonCreatesOnRequest) {
    engine::World world;
    world.BuildScene("Empty", [](engine::Scene&) {});
    // With false the call only looks and may give null; with true it creates the missing object
    // and names it after the class.
    EXPECT_EQ(Lazy::GetInstance(false), nullptr);
    Lazy* made = Lazy::GetInstance(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->Name(), "Lazy");
    EXPECT_EQ(Lazy::Instance(), made);
    Lazy::ResetInstance();
}

}  // namespace
}  // namespace game::test
