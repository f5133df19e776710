// The order-flow and progression screens on the built canvas: every path
// their code looks up has the component it expects, each row template wakes
// without a missing part, every icon the code asks the registry for exists,
// and every premium-change part of the catalogue has its branded variant.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/PanelTasks.h"
#include "tests/game/orders/ProgressFixture.h"

namespace bhtest {
namespace {

using engine::GameObject;

// Checks the built canvas and the data tables against what the screens' code expects of them.
// Nothing is played through here: a renamed object, a lost component or a missing icon is to fail
// in these tests, under its path or name.
class OrderScreensCanvas : public ProgressTest {};

// Each instance has the same plain signature, so checks for different component types fit into one
// table of function pointers.
template <class T>
bool Has(const GameObject* go) {
    // A path that finds nothing gives false, so the test reports that path and does not crash on a
    // null object.
    return go != nullptr && go->GetComponent<T>() != nullptr;
}

TEST_F(OrderScreensCanvas, EveryScreenWakesWithItsPartsAndAPopupAnimator) {
    // The capture has to start before Build(), because the screens look up their parts while the
    // canvas is being built, and errors logged then would otherwise be missed.
    engine::LogCapture log;
    Build();
    struct Screen {
        const char* path;
        bool (*has)(const GameObject*);
    };
    const Screen screens[] = {
        {"PanelService", Has<game::PanelService>},
        {"PanelDetached", Has<game::PanelDetached>},
        {"PanelAttachDetach", Has<game::PanelAttachDetach>},
        {"PanelReplace", Has<game::PanelReplace>},
        {"PanelMissingChoose", Has<game::PanelMissingChoose>},
        {"PanelEndOrder", Has<game::PanelEndOrder>},
        {"PanelTasks", Has<game::PanelTasks>},
        {"PanelEndTask", Has<game::PanelEndTask>},
        {"PanelStatistics", Has<game::PanelStatistics>},
        {"PanelEndStatistic", Has<game::PanelEndStatistic>},
        {"PanelLevel", Has<game::PanelLevel>},
    };
    for (const Screen& s : screens) {
        GameObject* go = Object(s.path);
        ASSERT_NE(go, nullptr) << s.path;
        EXPECT_TRUE(s.has(go)) << s.path;
        auto* animator = go->GetComponent<engine::Animator>();
        // A negative index means that the controller has no such parameter. The checks before it
        // stop at a missing animator or controller, so neither is used when null.
        EXPECT_TRUE(animator && animator->Controller() && animator->Controller()->ParameterIndex("state") >= 0)
            << s.path;
        EXPECT_FALSE(go->ActiveSelf()) << s.path << " switches itself off";
    }
    using game::Interface;
    // The static handles have to be set while the screens wake and must still be valid now that
    // the screens are inactive.
    EXPECT_TRUE(Interface::mPanelService && Interface::mPanelDetached && Interface::mPanelAttachDetach &&
                Interface::mPanelReplace && Interface::mPanelMissingChoose && Interface::mPanelEndOrder &&
                Interface::mPanelTasks && Interface::mPanelEndTask && Interface::mPanelStatistics &&
                Interface::mPanelEndStatistics && Interface::mPanelLevel);
    // The screens' own look-ups log an error for anything missing.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    // Their lists scroll; the popups' "Items" view is what the popup base clamps.
    for (const char* path : {"PanelDetached/Items", "PanelReplace/Items", "PanelLevel/Items", "PanelService/Items",
                             "PanelTasks/ScrollView", "PanelStatistics/PanelStatisticsMain"})
        EXPECT_TRUE(Has<engine::ScrollRect>(Object(path))) << path;
    // The total has an animator of its own, apart from the one on the panel checked above.
    EXPECT_TRUE(Has<engine::Animator>(Object("PanelEndOrder/Total")));
    // The group names are also the object names below Services, as in
    // PanelService/Services/Chassis, so renaming a button there breaks this path.
    for (const char* group : {"Chassis", "Engine", "Wheel", "Light", "Window", "Dashboard"})
        EXPECT_TRUE(Has<engine::Button>(Object(std::string("PanelService/Services/") + group))) << group;
}

TEST_F(OrderScreensCanvas, EveryRowTemplateWakesWithItsParts) {
    Build();
    // Here the capture starts after Build(), so that only what the row templates log is counted.
    engine::LogCapture log;
    for (const char* path :
         {"Prefabs/UI/TaskItem", "Prefabs/UI/LevelItem", "Prefabs/UI/StatisticsItem", "Prefabs/UI/ServiceItem",
          "Prefabs/UI/DetachedItem", "Prefabs/UI/UnitItem", "Prefabs/UI/ChooseItem"}) {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        ASSERT_TRUE(prefab) << path;
        GameObject* copy = engine::Instantiate(prefab, mCanvas->transform());
        ASSERT_NE(copy, nullptr) << path;
        // The copy goes at once, so the rows do not pile up on the canvas while the next template
        // wakes.
        engine::DestroyImmediate(copy);
    }
    // Read once after the loop, so it covers all the copies. A failure shows the logged text and
    // not the path of the template.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(OrderScreensCanvas, EveryIconTheCodeAsksForIsRegistered) {
    std::vector<std::string> names = {"IconInvisibilityService",
                                      "Icon_Cash",
                                      "Icon_CashSmall",
                                      "W1Small",
                                      "W2Small",
                                      "BigButton",
                                      "BigButtonPressed",
                                      "BigButtonDisabled",
                                      "BigButtonDisabledPressed",
                                      "ButtonSimple"};
    // The achievements already hold their icons, so these are tested directly and not looked up by
    // name.
    for (const auto& statistic : game::Achievement::mList) {
        EXPECT_TRUE(statistic->mIcon) << statistic->mData->mCode;
        EXPECT_TRUE(statistic->mIconDisabled) << statistic->mData->mCode;
    }
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c)
        names.push_back("Color" + std::string(ToString(static_cast<CarState>(c))));
    // The index counts from 0 in the data and from 1 in the icon names: a tool with mIndex 0 asks
    // for a name ending in _1.
    for (const ToolData& tool : ToolData::mList)
        names.push_back(std::string(ToString(tool.mType)) + "_" + std::to_string(tool.mIndex + 1));
    // The type is moved up by one but the ID is used as it stands: type value 0 with ID 3 gives
    // W1_, the element's name and then 3. Details elements are left out and need no icon by this
    // scheme.
    for (const BuildingElementData& e : BuildingElementData::mList)
        if (e.mTypeElement != BuildingElementType::Details)
            names.push_back("W" + std::to_string(static_cast<int>(e.mType) + 1) + "_" +
                            std::string(ToString(e.mTypeElement)) + std::to_string(e.mID));
    engine::LogCapture log;
    for (const std::string& name : names) EXPECT_TRUE(game::Content::GetIcon(name)) << name;
    // The log is a second check: a lookup that returns something but still reports a missing name
    // fails here.
    EXPECT_EQ(log.Count("Not found"), 0);
    EXPECT_TRUE(game::Content::mButtonNormal && game::Content::mButtonSimple);
}

TEST_F(OrderScreensCanvas, EveryPremiumChangePartHasItsKorvanVariant) {
    // The tags of all premium-changing services are joined into one string. The search below
    // matches single characters, so a part is concerned as soon as its mServices shares one
    // character with it.
    std::string tags;
    for (const auto* group : {&ServiceData::mEngine, &ServiceData::mWheel, &ServiceData::mChassis,
                              &ServiceData::mWindow, &ServiceData::mLight, &ServiceData::mDashboard})
        for (const ServiceData& s : *group)
            if (s.mChangeToPremium) tags += s.mTag;
    // With no tags every part would be skipped and the loop would prove nothing.
    ASSERT_FALSE(tags.empty());
    int checked = 0;
    for (const auto& car : CarData::mList)
        for (const UnitData& unit : car->mUnits) {
            // Only base parts are asked for a variant; those that already are premium are skipped.
            if (unit.mPremium != PremiumState::Base) continue;
            if (unit.mServices.find_first_of(tags) == std::string::npos) continue;
            EXPECT_NE(unit.GetPremiumPart(game::PanelReplace::kPremiumBrand), nullptr) << unit.mName;
            ++checked;
        }
    // Guards against a pass without a single part having been compared.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace bhtest
