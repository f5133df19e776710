/*
 * Checks that the unit rows of the car catalogue and the registered unit pictures agree, and that
 * the pictures themselves have the fixed size, a clear background and enough drawn area. The
 * fixture rebuilds both global tables before a test and empties them afterwards, so the tests only
 * read them. The kind derived from an icon name links the two sides: names of one kind are
 * expected to share one texture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/units/UnitPictures.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/catalogues/CarData.h"

namespace {

class UnitPictures : public testing::Test {
protected:
    void SetUp() override {
        // Clearing comes first, since done after RegisterUnitPictures it would drop the pictures
        // just registered.
        engine::Resources::Clear();
        CarData::Reset();
        content::RegisterUnitPictures();
        CarData::Init();
    }
    void TearDown() override {
        CarData::Reset();
        engine::Resources::Clear();
    }
};

TEST_F(UnitPictures, EveryRowsPictureLoadsAsASpriteOfItsName) {
    for (const auto& car : CarData::mList) {
        for (const UnitData& unit : car->mUnits) {
            const std::string path = std::string(content::kUnitPictureFolder) + "/" + unit.mIcon;
            ASSERT_TRUE(engine::Resources::Contains(path)) << unit.mName << " " << path;
            const auto sprite = engine::Resources::Load<engine::Sprite>(path);
            ASSERT_NE(sprite, nullptr) << path;
            EXPECT_EQ(sprite->Name(), unit.mIcon);
            ASSERT_NE(sprite->GetTexture(), nullptr);
            EXPECT_EQ(sprite->GetTexture()->Width(), content::kUnitPictureSize);
            EXPECT_EQ(sprite->GetTexture()->Height(), content::kUnitPictureSize);
        }
    }
    // The loop above starts from the rows, so it can't notice a picture that no row uses.
    // Comparing the two counts does.
    EXPECT_EQ(engine::Resources::LoadAll<engine::Sprite>(content::kUnitPictureFolder).size(),
              CarData::UnitIcons().size());
}

TEST_F(UnitPictures, EveryPictureShowsAKnownKindOnAClearBackground) {
    for (const std::string& icon : CarData::UnitIcons()) {
        SCOPED_TRACE(icon);
        // rfind with position 0 returns 0 just when the kind begins with "Part", so anything else
        // passes.
        EXPECT_NE(content::UnitPictureKind(icon).rfind("Part", 0), 0u);
        const auto texture = engine::Resources::Load<engine::Sprite>("Textures/Units/" + icon)->GetTexture();
        EXPECT_EQ(texture->GetPixel(0, 0).a, 0.0f);
        EXPECT_EQ(texture->GetPixel(content::kUnitPictureSize - 1, 0).a, 0.0f);
        int opaque = 0;
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x) opaque += texture->GetPixel(x, y).a > 0.99f;
        // The bound is strict: a texture of 12 by 12 would need 25 opaque pixels, as 144 / 6 is
        // 24.
        EXPECT_GT(opaque, texture->Width() * texture->Height() / 6);
    }
}

TEST_F(UnitPictures, NamesOfOneKindShareATexture) {
    const auto a = engine::Resources::Load<engine::Sprite>("Textures/Units/C1_O_Szyba1");
    // The lower-case folder has to reach the same registrations, so this line also holds path
    // lookup to ignoring case.
    const auto b = engine::Resources::Load<engine::Sprite>("textures/units/C7_O_Szyba2");
    const auto brand = engine::Resources::Load<engine::Sprite>("Textures/Units/K_KlocekAKORVAN");
    const auto plain = engine::Resources::Load<engine::Sprite>("Textures/Units/K_KlocekA");
    ASSERT_TRUE(a && b && brand && plain);
    // These compare texture pointers, not pixels: a different car and number still share one
    // texture, while a brand in the name gives a separate one.
    EXPECT_EQ(a->GetTexture(), b->GetTexture());
    EXPECT_NE(brand->GetTexture(), plain->GetTexture());
    EXPECT_EQ(content::UnitPictureKind("K_KlocekAUlmarq"), "Pad+Ulmarq");
    EXPECT_EQ(content::UnitPictureKind("C1_S_FiltrPowRura"), "Hose");
    EXPECT_EQ(content::UnitPictureKind("C6_O_SzybaTP"), "SideWindow");
    EXPECT_EQ(content::UnitPictureKind("C6_O_SzybaT"), "RearWindow");
}

}  // namespace
