// The part rules on a small car: detach and attach links, the looks that
// mark parts in the way, diagnosis, the wrench gate, the slide, the
// condition changes, premium swaps on a reused car and saved parts.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "tests/game/workshop/CarFixture.h"

namespace {

using bhtest::CarFixture;
using game::Unit;
using game::UnitStatus;

// Tests here share a car that SetUp builds anew for each of them. A typical test passes Prepare a
// list of part names with conditions, looks parts up by name with U, and drives them directly or
// through the car's group and unit selection. It then reads back flags, material names and order
// entries. Some tests write mAttached or mOrderUnit by hand to reach a state without playing the
// slides. The wrench test swaps the global random source and the premium test registers models,
// and both undo that in their last line.
class UnitTest : public CarFixture {
protected:
    // This override hides the base version from gtest, so the base setup has to be called by hand,
    // and before Build adds the car to it.
    void SetUp() override {
        CarFixture::SetUp();
        Build();
    }
    // Gives the name of the material now on the renderer, which may be a mark such as "Selected"
    // and not the part's own mMaterial. It looks at the first object alone, so a unit with an
    // empty mObjects must not be passed in. Comparing names lets a copied material count as the
    // same look.
    static std::string MaterialOf(const Unit* unit) {
        const auto& object = unit->mObjects.front();
        return object.mRenderer->SharedMaterial()->Name();
    }
};

// A script of draws for the wrench gate.
class Scripted : public engine::RandomSource {
public:
    explicit Scripted(int value) : mValue(value) {}
    // Returns the scripted value without fitting it to the range, and records the bounds so that a
    // test can check what the caller asked for.
    int RangeInt(int lo, int hi) override {
        lastLo = lo, lastHi = hi;
        return mValue;
    }
    float RangeFloat(float lo, float) override { return lo; }
    void Seed(std::uint32_t) override {}
    // Static because the generator is handed over in a unique_ptr, which leaves the test no
    // pointer to read the bounds from.
    static inline int lastLo = 0, lastHi = 0;

private:
    int mValue;
};

TEST_F(UnitTest, StatusTypeBounds) {
    // The values sit on both sides of each border: 33 is still red and 34 yellow, 66 is still
    // yellow and 67 green. Zero stands alone as a missing part.
    const struct {
        int value;
        UnitStatus status;
    } cases[] = {{0, UnitStatus::Miss},    {1, UnitStatus::Red},    {33, UnitStatus::Red},   {34, UnitStatus::Yellow},
                 {66, UnitStatus::Yellow}, {67, UnitStatus::Green}, {100, UnitStatus::Green}};
    for (const auto& c : cases) EXPECT_EQ(Unit::GetStatusType(c.value), c.status) << c.value;
}

TEST_F(UnitTest, LeavesAndRootsAreFreeToMove) {
    Prepare({});
    // The wheel has nothing on it; the disc sits on nothing.
    U("C1_K4_Kolo")->SetCanBeDetached();
    EXPECT_TRUE(U("C1_K4_Kolo")->mCanBeDetached);
    U("C1_K4_Tarcza")->SetCanBeAttached();
    EXPECT_TRUE(U("C1_K4_Tarcza")->mCanBeAttached);
    U("C1_K4_Szczeki")->SetCanBeDetached();
    EXPECT_FALSE(U("C1_K4_Szczeki")->mCanBeDetached) << "the wheel is still on";
}

// Children [attached, missing with nothing on it] and the reverse order both block.
TEST_F(UnitTest, AnAttachedChildBlocksWhateverItsPlace) {
    // With one child on and one missing, a check that let the last child overwrite the answer
    // would pass in one order and fail in the other, so both are tried.
    for (const bool missingFirst : {false, true}) {
        Unit* parent = U("C1_S_Pokrywa");
        Prepare({{"C1_S_FiltrPowietrza", 0}}, false);
        Unit* missing = U("C1_S_FiltrPowietrza");
        Unit* attached = U("C1_S_Akumulator");
        ASSERT_FALSE(missing->mAttached);
        // The real child list is replaced, so the result depends on these two parts and their
        // order alone.
        parent->mChilds = missingFirst ? std::vector<engine::Ref<Unit>>{missing, attached}
                                       : std::vector<engine::Ref<Unit>>{attached, missing};
        parent->SetCanBeDetached();
        EXPECT_FALSE(parent->mCanBeDetached) << (missingFirst ? "missing first" : "attached first");
        // Puts the car back to its base values before the next round prepares it again.
        mCar->SetBaseValues();
    }
}

// Tarcza's children are the shoes and the pads; the shoes sit under the wheel.
// With the shoes missing and the wheel on, only the second pass finds the wheel.
TEST_F(UnitTest, AMissingChildWithAPartOnItBlocksAndTheSecondPassNamesThatPart) {
    Prepare({{"C1_K4_Szczeki", 0}});
    Unit* disc = U("C1_K4_Tarcza");
    // With the pads off, the one thing left to block the disc is the wheel, reached through the
    // missing shoes.
    for (const char* pad : {"C1_K4_KlocekA", "C1_K4_KlocekB"}) U(pad)->mAttached = false;
    disc->SetCanBeDetached();
    EXPECT_FALSE(disc->mCanBeDetached);
    EXPECT_EQ(disc->GetFirstNeedDetached(), U("C1_K4_Kolo"));
    U("C1_K4_Kolo")->mAttached = false;
    // Writing mAttached does not refresh mCanBeDetached, so the disc has to be asked again once
    // the wheel is off.
    disc->SetCanBeDetached();
    EXPECT_TRUE(disc->mCanBeDetached);
    EXPECT_EQ(disc->GetFirstNeedDetached(), nullptr);
}

// The wheel goes back on the shoes, the shoes on the pads and the disc, the
// pads on the disc. With all of them off only the disc can go on first, and
// the wheel finds it through the shoes (the second pass).
TEST_F(UnitTest, FirstNeedAttachedTakesAnAttachableParentThenLooksDeeper) {
    Prepare({});
    const char* names[] = {"C1_K4_Kolo", "C1_K4_Szczeki", "C1_K4_KlocekA", "C1_K4_KlocekB", "C1_K4_Tarcza"};
    // All five parts come off before the first SetCanBeAttached. In a single loop the wheel would
    // be judged while the shoes still counted as attached.
    for (const char* name : names) U(name)->mAttached = false;
    for (const char* name : names) U(name)->SetCanBeAttached();
    EXPECT_TRUE(U("C1_K4_Tarcza")->mCanBeAttached);
    EXPECT_FALSE(U("C1_K4_KlocekA")->mCanBeAttached);
    // The pad's own parent, the disc, can go on now, so the first pass already answers.
    EXPECT_EQ(U("C1_K4_KlocekA")->GetFirstNeedAttached(), U("C1_K4_Tarcza"));
    // The wheel's parent is the shoes, which cannot go on yet, so the search moves on to what the
    // shoes need and ends at the same disc.
    EXPECT_EQ(U("C1_K4_Kolo")->GetFirstNeedAttached(), U("C1_K4_Tarcza"));
    U("C1_K4_Tarcza")->mAttached = true;
    EXPECT_EQ(U("C1_K4_Tarcza")->GetFirstNeedAttached(), nullptr);
}

TEST_F(UnitTest, SelectingMarksTheChainAndReselectingClearsTheMarks) {
    Prepare({});
    mCar->SelectGroup(Object("Body/K4")->transform());
    mCar->SelectUnit(U("C1_K4_Tarcza"));
    // Shoes and pads rest on the disc directly. The wheel rests on the shoes, so its mark shows
    // that the whole chain is followed and not just the first level.
    for (const char* marked : {"C1_K4_Szczeki", "C1_K4_KlocekA", "C1_K4_KlocekB", "C1_K4_Kolo"})
        EXPECT_EQ(MaterialOf(U(marked)), "NeedDetach") << marked;
    EXPECT_EQ(MaterialOf(U("C1_K4_Tarcza")), "Selected");
    // Nothing sits on the wheel, so this selection has no chain of its own to mark and any
    // "NeedDetach" left over would come from the disc.
    mCar->SelectUnit(U("C1_K4_Kolo"));
    for (const char* cleared : {"C1_K4_Szczeki", "C1_K4_KlocekA", "C1_K4_Tarcza"})
        EXPECT_NE(MaterialOf(U(cleared)), "NeedDetach") << cleared;
    EXPECT_EQ(MaterialOf(U("C1_K4_Kolo")), "Selected");
}

TEST_F(UnitTest, SelectingDiagnosesOnlyDamagedParts) {
    // Conditions 20, 50 and 90 give a red, a yellow and a green entry, stored in mUnits in the
    // order listed here.
    game::Order* order = Prepare({{"C1_K4_Kolo", 20}, {"C1_K4_Tarcza", 50}, {"C1_K4_Szczeki", 90}});
    mCar->SelectGroup(Object("Body/K4")->transform());
    // The last name, a pad, has no order entry, so selecting a part the order does not mention is
    // covered too.
    for (const char* name : {"C1_K4_Kolo", "C1_K4_Tarcza", "C1_K4_Szczeki", "C1_K4_KlocekA"}) mCar->SelectUnit(U(name));
    EXPECT_TRUE(order->mUnits[0].mDetected);
    EXPECT_TRUE(order->mUnits[1].mDetected);
    EXPECT_FALSE(order->mUnits[2].mDetected) << "a green entry is not a finding";
}

TEST_F(UnitTest, MissingPartsAreNoticedInTheWholeCarViewAndEndHidden) {
    game::Order* order = Prepare({{"C1_S_Akumulator", 0}});
    // No group or part has been selected yet, so the finding comes from preparing the car alone.
    EXPECT_TRUE(order->mUnits[0].mDetected);
    EXPECT_FALSE(U("C1_S_Akumulator")->gameObject()->ActiveSelf());
    ASSERT_EQ(order->mUnitsDetached.size(), 1u);
    EXPECT_EQ(order->mUnitsDetached[0].Get(), U("C1_S_Akumulator"));
}

TEST_F(UnitTest, WrenchGateWithASeededGenerator) {
    // 14 lies within the asked range of 12 to 18, so the counter can be followed exactly: 0, then
    // -1 after the plain first detach, then 14 from the draw, then 13 after the next plain one.
    engine::Random::SetSource(std::make_unique<Scripted>(14));
    Prepare({});
    Unit* wheel = U("C1_K4_Kolo");   // Socket_17
    Unit* disc = U("C1_K4_Tarcza");  // no wrench
    ASSERT_EQ(game::Player::mDetachByWrench, 0);
    wheel->SetDetachedByWrench();
    EXPECT_FALSE(wheel->mDetachByWrench) << "the first detach of a run is plain";
    EXPECT_EQ(game::Player::mDetachByWrench, -1);
    wheel->SetDetachedByWrench();
    EXPECT_TRUE(wheel->mDetachByWrench) << "the second goes to the station";
    EXPECT_EQ(game::Player::mDetachByWrench, 14);
    EXPECT_EQ(Scripted::lastLo, 12);
    EXPECT_EQ(Scripted::lastHi, 18);
    wheel->SetDetachedByWrench();
    EXPECT_EQ(game::Player::mDetachByWrench, 14) << "a part already sent keeps its flag without a draw";
    // The station's finish clears the flag and passes the gate again, plainly.
    wheel->mDetachByWrench = false;
    wheel->SetDetachedByWrench();
    EXPECT_FALSE(wheel->mDetachByWrench);
    EXPECT_EQ(game::Player::mDetachByWrench, 13);
    // Thirty calls are more than the 13 left on the counter, so if parts without a wrench counted,
    // it would have run down and drawn again.
    for (int i = 0; i < 30; ++i) disc->SetDetachedByWrench();
    EXPECT_FALSE(disc->mDetachByWrench);
    EXPECT_EQ(game::Player::mDetachByWrench, 13);
    // The source is global, so the scripted one must not stay behind to feed 14 to later tests.
    engine::Random::Reset();
}

TEST_F(UnitTest, ASlideMovesFivePointsOfAMetreInThreeQuartersOfASecondThenHides) {
    Prepare({});
    mCar->SelectGroup(Object("Body/K4")->transform());
    Unit* wheel = U("C1_K4_Kolo");
    // Start and direction are read before Detach, since the slide changes the local position they
    // are compared with.
    const engine::Vector3 start = wheel->transform()->LocalPosition();
    const engine::Vector3 right = wheel->transform()->Right();
    wheel->Detach();
    ASSERT_TRUE(wheel->mDetachingAttaching);
    // At 60 frames a second, 44 frames are 0.733 s, just short of the 0.75 s slide. The three
    // frames below bring it to 47, or 0.783 s, just past the end.
    Frames(44);  // 0.73 s
    EXPECT_TRUE(wheel->gameObject()->ActiveSelf()) << "still sliding";
    EXPECT_LT(engine::math::Distance(wheel->transform()->LocalPosition(), start), 0.05f);
    Frames(3);
    EXPECT_FALSE(wheel->gameObject()->ActiveSelf());
    EXPECT_NEAR(engine::math::Distance(wheel->transform()->LocalPosition(), start + right * 0.05f), 0.0f, 1e-5f);
    EXPECT_FALSE(wheel->mDetachingAttaching) << "a finished slide is no longer a slide";
    EXPECT_FALSE(wheel->mAttached);
}

TEST_F(UnitTest, DeselectingAfterASlideOnRestoresTheBaseLook) {
    Prepare({});
    mCar->SelectGroup(Object("Body/K4")->transform());
    Unit* wheel = U("C1_K4_Kolo");
    wheel->Detach();
    // Fifty frames are about 0.83 s, enough for the slide to finish before the part is sent back.
    Frames(50);
    wheel->Attach();
    Frames(50);
    ASSERT_TRUE(wheel->mAttached);
    mCar->SelectUnit(wheel);
    mCar->DeselectUnit();
    // The material on the renderer is compared with the one the unit keeps as its own, so a
    // leftover "Selected" or "Detached" look would show here.
    EXPECT_EQ(MaterialOf(wheel), wheel->mObjects.front().mMaterial->Name());
}

TEST_F(UnitTest, ADetachWithoutACollisionObjectIsANoOp) {
    Prepare({});
    Unit* wheel = U("C1_K4_Kolo");
    // Without the collision object Detach must leave before it changes anything: the part stays
    // on, no slide starts and the order's detached list stays empty.
    wheel->mCollision = nullptr;
    wheel->Detach();
    EXPECT_TRUE(wheel->mAttached);
    EXPECT_FALSE(wheel->mDetachingAttaching);
    EXPECT_TRUE(mCar->mOrder->mUnitsDetached.empty());
}

TEST_F(UnitTest, ARepairedWheelShowsWhileAnEnginePartWaitsHidden) {
    Prepare({{"C1_K4_Kolo", 10}, {"C1_S_Akumulator", 50}});
    Unit* wheel = U("C1_K4_Kolo");
    Unit* battery = U("C1_S_Akumulator");
    mCar->SelectGroup(Object("Body/K4")->transform());
    wheel->Detach();
    Frames(50);
    // The repair happens while the wheel is off the car, so it has to show the detached look and
    // not the base one.
    wheel->SetRepaired();
    EXPECT_TRUE(wheel->gameObject()->ActiveSelf());
    EXPECT_EQ(MaterialOf(wheel), "Detached");
    EXPECT_EQ(wheel->mOrderUnit->mStatus, 100);
    mCar->SelectGroup(Object("Body/S")->transform());
    battery->Detach();
    Frames(50);
    battery->SetRepaired();
    // Same steps as for the wheel, but a repaired engine part stays out of view until it is put
    // back.
    EXPECT_FALSE(battery->gameObject()->ActiveSelf());
    EXPECT_EQ(battery->mOrderUnit->mStatusType, UnitStatus::Green);
}

TEST_F(UnitTest, PulseOfAPartWithoutAPairOfItsOwnStartsGreen) {
    Prepare({});
    Unit* wheel = U("C1_K4_Kolo");
    game::OrderUnit premium(wheel->mData);
    premium.mStatusType = UnitStatus::Premium;
    wheel->mOrderUnit = &premium;
    wheel->SetColorSelection(false);
    EXPECT_EQ(wheel->mColorFrom, Unit::mColorGreenLighter);
    EXPECT_EQ(wheel->mColorTo, Unit::mColorGreenDarker);
    // The entry is a local of this test and dies before the fixture is torn down, so the unit must
    // not keep pointing at it.
    wheel->mOrderUnit = nullptr;
}

// The variant's model comes from the part models; the part model's own
// material is shared with the repair bench and must not change.
TEST_F(UnitTest, PremiumVariantShowsAndAReusedCarGetsItsBasePartBack) {
    auto variantMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"), "KableKORVAN_mat");
    variantMaterial->SetMainColor(engine::Color::Blue());
    auto variantMesh = std::make_shared<engine::Mesh>("KableKORVAN");
    auto baseMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"), "Kable_mat");
    auto baseMesh = std::make_shared<engine::Mesh>("Kable");
    // The lambda holds the mesh and material by value, so the prefab keeps them alive, and each
    // model it creates shares that one material. A unit painting it directly would therefore
    // change it for all.
    const auto model = [](std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
        return std::make_shared<engine::Prefab>([mesh, material] {
            auto* go = engine::GameObject::Create("model");
            go->AddComponent<engine::MeshFilter>(mesh);
            go->AddComponent<engine::MeshRenderer>(material);
            return go;
        });
    };
    engine::Resources::Register("parts/Car_1/C1_S_KableKORVAN", model(variantMesh, variantMaterial));
    engine::Resources::Register("parts/Car_1/C1_S_Kable", model(baseMesh, baseMaterial));

    // Looked up before Prepare, because the swap renames the object and the base name would no
    // longer match.
    Unit* cables = U("C1_S_Kable");
    Prepare({{"C1_S_KableKORVAN", 20}}, false);
    EXPECT_EQ(cables->gameObject()->Name(), "C1_S_KableKORVAN");
    EXPECT_EQ(cables->gameObject()->GetComponent<engine::MeshFilter>()->SharedMesh(), variantMesh);
    EXPECT_EQ(cables->mOrderUnit, &mCar->mOrder->mUnits[0]);
    // Red is painted on the unit's material while the registered one is blue, so any sharing
    // between them would show in the next check.
    cables->mObjects.front().mMaterial->SetMainColor(engine::Color::Red());
    EXPECT_EQ(variantMaterial->MainColor(), engine::Color::Blue()) << "the model's material stays as it was";

    mCar->SetBaseValues();
    // An empty order on the same car has to undo the swap fully: name, mesh, base colour and the
    // link to the old entry.
    Prepare({}, false);
    EXPECT_EQ(cables->gameObject()->Name(), "C1_S_Kable");
    EXPECT_EQ(cables->gameObject()->GetComponent<engine::MeshFilter>()->SharedMesh(), baseMesh);
    EXPECT_EQ(cables->mObjects.front().mBaseColor, baseMaterial->MainColor());
    EXPECT_EQ(cables->mOrderUnit, nullptr);
    // Empties the registry, since the next test relies on this variant having no model.
    engine::Resources::Clear();
}

TEST_F(UnitTest, AVariantWithoutAModelIsLoggedAndItsDamageStaysOnTheBasePart) {
    // The capture has to exist before Prepare, which is where the missing model is logged.
    engine::LogCapture log;
    Unit* cables = U("C1_S_Kable");
    Prepare({{"C1_S_KableKORVAN", 20}}, false);
    EXPECT_TRUE(log.Contains("C1_S_KableKORVAN"));
    EXPECT_EQ(cables->gameObject()->Name(), "C1_S_Kable");
    // The entry names the variant but is tied to the base part, so the damage of 20 can still be
    // repaired and the order is not finished until then.
    EXPECT_EQ(cables->mOrderUnit, &mCar->mOrder->mUnits[0]);
    EXPECT_FALSE(mCar->mOrder->CheckFinished());
}

TEST_F(UnitTest, SavedCodesComeBackOffOnceAndUnknownOnesAreSkipped) {
    game::Player::mCar = mCar;
    auto order = MakeOrder({});
    // Four codes give two parts: the first two name the wheel and the disc, "NOPE" matches
    // nothing, and the repeated wheel code must not list it twice.
    order->mUnitsDetachedCode = {"C1K47", "C1K49", "NOPE", "C1K47"};
    mCar->SetOrder(std::move(order));
    // The order was moved into the car, so from here it is reached through the car and not through
    // the local pointer.
    game::Order* o = mCar->mOrder.get();
    EXPECT_TRUE(o->mUnitsDetachedCode.empty());
    ASSERT_EQ(o->mUnitsDetached.size(), 2u);
    EXPECT_EQ(o->mUnitsDetached[0].Get(), U("C1_K4_Kolo"));
    EXPECT_EQ(o->mUnitsDetached[1].Get(), U("C1_K4_Tarcza"));
    // Wheels and discs stay in view at their base place with the detached look.
    for (const char* name : {"C1_K4_Kolo", "C1_K4_Tarcza"}) {
        EXPECT_FALSE(U(name)->mAttached) << name;
        EXPECT_EQ(MaterialOf(U(name)), "Detached") << name;
    }
}

TEST_F(UnitTest, PartsNoRowNamesAreSkipped) {
    // The rename comes before Prepare, so no data row matches the object's name when the parts are
    // set up. The wheel's entry below shows that one unknown part does not stop the others.
    U("C1_S_Akumulator")->gameObject()->SetName("C1_S_NoSuchPart");
    Prepare({{"C1_K4_Kolo", 10}});
    EXPECT_EQ(U("C1_S_NoSuchPart")->mData, nullptr);
    EXPECT_NE(U("C1_K4_Kolo")->mOrderUnit, nullptr);
}

// Chrome shines on sound wheel parts and on lights, nowhere else; at high
// quality with the specular shader.
TEST_F(UnitTest, ChromeReflectionsFollowTheGroupTheConditionAndTheQuality) {
    const struct {
        const char* name;
        const char* group;
        int condition;  // -1: no order entry
        int quality;
        bool state;
        const char* shader;
    } cases[] = {
        {"sound wheel", "K4", -1, 1, true, "Reflective/Diffuse"},
        {"sound wheel, high", "K4", 90, 2, true, "Reflective/Specular"},
        {"worn wheel", "K4", 20, 1, true, "Diffuse"},
        {"reflections off", "K4", -1, 1, false, "Diffuse"},
        {"light group", "R", 20, 1, true, "Reflective/Diffuse"},
        {"engine group", "S", -1, 1, true, "Diffuse"},
    };
    Prepare({}, false);
    Unit* wheel = U("C1_K4_Kolo");
    game::OrderUnit entry(wheel->mData);
    for (const auto& c : cases) {
        // Moving the same wheel under another group changes which rule applies to it. At condition
        // 20 it is plain under K4 but reflective under R.
        wheel->transform()->SetParent(Object(std::string("Body/") + c.group)->transform(), false);
        entry.mStatus = c.condition;
        entry.mStatusType = Unit::GetStatusType(c.condition);
        // With no entry the part counts as sound, so the -1 rows leave the pointer null and the
        // entry's values go unused.
        wheel->mOrderUnit = c.condition < 0 ? nullptr : &entry;
        game::Player::mQuality = c.quality;
        game::UnitObject& rim = wheel->mObjects.front();
        // Each case starts from the plain shader, so a reflective one set by the row before cannot
        // pass for this row's result.
        rim.mMaterial->SetShader(engine::Shader::Find("Diffuse"));
        rim.SetReflection(c.state, wheel);
        EXPECT_EQ(rim.mMaterial->GetShader()->Name(), c.shader) << c.name;
    }
    // The entry is a local, so the link is cut before it goes out of scope.
    wheel->mOrderUnit = nullptr;
}

// The worn look darkens everything but the tyre of a wheel; a light shows no damage.
TEST_F(UnitTest, DamageLooksByKind) {
    // One red wheel, one red light and a yellow battery, so the worn look is checked for both
    // damaged grades.
    Prepare({{"C1_K4_Kolo", 20}, {"C1_R_Swiatla1", 20}, {"C1_S_Akumulator", 40}}, false);
    const engine::Color worn = engine::Color::FromBytes(60, 40, 30, 255);
    const auto colour = [](const game::UnitObject& o) { return o.mRenderer->SharedMaterial()->MainColor(); };
    const Unit* wheel = U("C1_K4_Kolo");
    EXPECT_EQ(colour(wheel->mObjects[0]), worn);
    EXPECT_NE(colour(wheel->mObjects[1]), worn) << wheel->mObjects[1].mObject->Name();
    EXPECT_NE(colour(U("C1_R_Swiatla1")->mObjects[0]), worn);
    EXPECT_EQ(colour(U("C1_S_Akumulator")->mObjects[0]), worn);
    // The second object of the battery darkens as well, which shows that sparing the second object
    // is a rule for wheels and not for parts in general.
    EXPECT_EQ(colour(U("C1_S_Akumulator")->mObjects[1]), worn);
}

TEST_F(UnitTest, AnUnknownDetachDirectionKeepsTheDetachedPositionItHad) {
    Prepare({}, false);
    Unit* battery = U("C1_S_Akumulator");
    const engine::Vector3 before = battery->mDetachedPosition;
    // A position other than zero is needed first. Otherwise the last check could not tell a kept
    // value from one reset to zero.
    EXPECT_NE(before, engine::Vector3(0.0f)) << "\"Y\" gave it one";
    const UnitData odd("C1_S_Akumulator", "Q", "", "", 1, 10, "ODD", TranslateState::Empty, "");
    battery->Set(&odd);
    EXPECT_EQ(battery->mDetachedPosition, before);
}

TEST_F(UnitTest, PadsArmsHubsAndKnucklesWaitForTheirGroup) {
    Prepare({}, false);
    EXPECT_FALSE(U("C1_K4_KlocekA")->gameObject()->ActiveSelf());
    EXPECT_FALSE(Object("Body/K4/C_Piasta")->ActiveSelf());
    // Selecting the group is what brings them into view; nothing was detached or attached in
    // between.
    mCar->SelectGroup(Object("Body/K4")->transform());
    EXPECT_TRUE(U("C1_K4_KlocekA")->gameObject()->ActiveSelf());
    EXPECT_TRUE(Object("Body/K4/C_Piasta")->ActiveSelf());
}

TEST_F(UnitTest, AMissingWheelIsHiddenInItsGroupAndNotSelected) {
    Prepare({{"C1_K4_Kolo", 0}});
    mCar->SelectGroup(Object("Body/K4")->transform());
    EXPECT_FALSE(U("C1_K4_Kolo")->gameObject()->ActiveSelf());
    // Entering the group must leave the selection empty and not settle on the hidden wheel.
    EXPECT_EQ(mCar->mSelectedUnit.Get(), nullptr);
}

TEST_F(UnitTest, LowQualityStillPaintsTheBody) {
    // Set before Prepare, so the car is prepared at the lowest quality.
    game::Player::mQuality = 0;
    Prepare({}, false);
    auto* renderer = Object("Body/N/N_Karoseria")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Diffuse");
    // The plain shader must still carry the order's own colour, so low quality drops the shine but
    // not the paint.
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), mCar->mOrder->mColor);
}

}  // namespace
