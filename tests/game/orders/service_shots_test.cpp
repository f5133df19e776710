// The service-flow screens drawn for real (offscreen GL) over the fixture
// car, at every window size (tests/support/ScreenChecks.h): the service
// screen of a client order and of an auction car, the detached parts in every
// colour, the replacement picker, the missing part's offers, the another-
// part-first, question and information dialogs, the car view with a part
// selected (its side bars and the name under the view), and the summary at
// the end of its count. The pictures stay in the build folder's "screens".

#include <filesystem>

#include "engine/core/Platform.h"
#include "game/orders/PanelReplace.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelTop.h"
#include "tests/game/orders/ServiceFixture.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

using game::Interface;

enum class Shot {
    ServiceClient,
    ServiceAuction,
    Detached,
    Summary,
    Replace,
    Missing,
    AnotherFirst,
    Question,
    Info,
    PartSelected,
};

using bh::testing::ScreenShot;

class ServiceShots : public ServiceFixture, public ::testing::WithParamInterface<ScreenShot> {
protected:
    void SetUp() override {
        engine::Platform::SetSystemLanguage(GetParam().language);
        ServiceFixture::SetUp();
        engine::Platform::SetSystemLanguage(GetParam().language);
        engine::Platform::SetHasDisplay(true);
        Localization::Prepare(GetParam().language);
    }

    game::Order* Service(game::OrderState type) {
        game::Order* order = Prepare({{"C1_K4_Szczeki", 20},
                                      {"C1_K4_Kolo", 55},
                                      {"C1_S_Akumulator", 80},
                                      {"C1_R_Swiatla1", 0},
                                      {"C1_S_Pokrywa", 15}});
        order->mType = type;
        order->mClient = 4;
        order->mCash = 2350;
        order->mPrice = type == game::OrderState::Auction ? 12800 : 0;
        order->mPlayerPoints = 45;
        order->mTime = 134.0f;
        order->mServices = {&ServiceData::mWheel.front(), &ServiceData::mEngine.front(), &ServiceData::mLight.front()};
        const UnitState groups[] = {UnitState::Wheel, UnitState::Wheel, UnitState::Engine, UnitState::Light,
                                    UnitState::Engine};
        for (std::size_t i = 0; i < order->mUnits.size(); ++i) {
            order->mUnits[i].mType = groups[i];
            order->mUnits[i].mDetected = i != 1;
        }
        Interface::mPanelService->Set(order);
        return order;
    }

    void Take(const ScreenShot& shot, int frames) {
        std::filesystem::create_directories("screens");
        const std::string path = "screens/" + shot.name + ".png";
        std::filesystem::remove(path);
        EXPECT_EQ(bh::testing::RenderToFile(*mWorld, path, frames, shot.size.width, shot.size.height), 0)
            << "no GL context or no file";
        for (const std::string& fault : bh::testing::DrawnFaults()) ADD_FAILURE() << shot.name << ": " << fault;
        const bh::testing::Picture picture = bh::testing::LoadPicture(path);
        ASSERT_FALSE(picture.Empty());
        // Something lighter than the dimmed car view is drawn in the middle.
        const std::uint8_t* mid =
            &picture.rgba[static_cast<std::size_t>(((picture.height / 2) * picture.width + picture.width / 2) * 4)];
        EXPECT_GT(mid[0] + mid[1] + mid[2], 60);
    }
};

TEST_P(ServiceShots, Draws) {
    const ScreenShot& c = GetParam();
    const auto shot = static_cast<Shot>(c.screen);
    switch (shot) {
        case Shot::ServiceClient:
        case Shot::ServiceAuction:
            Service(shot == Shot::ServiceClient ? game::OrderState::Client : game::OrderState::Auction);
            Interface::mPanelService->Show();
            break;
        case Shot::Detached: {
            Service(game::OrderState::Client);
            // A part of every status off the car: red, yellow, good, missing, outside the order.
            for (const char* part : {"C1_K4_Kolo", "C1_K4_Szczeki", "C1_S_Akumulator", "C1_K1_Kolo"}) U(part)->Detach();
            Frames(60);
            Interface::mPanelDetached->Show();
            Frames(2);
            Interface::mPanelDetached->Select(Interface::mPanelDetached->mItems.front());
            break;
        }
        case Shot::Replace:
        case Shot::Missing: {
            Service(game::OrderState::Client);
            U("C1_K4_Szczeki")->Detach();
            Frames(60);
            Interface::mPanelDetached->Show();
            Frames(2);
            Interface::mPanelDetached->Select(Interface::mPanelDetached->mItems.back());
            if (shot == Shot::Replace) {
                Interface::mPanelDetached->OnReplace();
            } else {
                Interface::mPanelMissingChoose->Set(U("C1_R_Swiatla1")->mData);
                Interface::mPanelMissingChoose->Show();
            }
            break;
        }
        case Shot::AnotherFirst:
            Service(game::OrderState::Client);
            Interface::mPanelAttachDetach->Set(U("C1_K4_Tarcza"), true, nullptr, nullptr);
            Interface::mPanelAttachDetach->Show();
            break;
        case Shot::Question:
            Service(game::OrderState::Client);
            Interface::mPanelQuestion->Set(TranslateState::CarToParking, nullptr, nullptr);
            Interface::mPanelQuestion->Show();
            break;
        case Shot::Info:
            Service(game::OrderState::Client);
            Interface::mPanelInfo->Set(TranslateState::InfoServiceUnitDetached);
            Interface::mPanelInfo->Show();
            break;
        case Shot::PartSelected:
            // The car view itself: the side bars, and the longest part name under the view.
            Service(game::OrderState::Client);
            mCar->StartOrder();
            mCar->SelectUnit(U("C1_R_Swiatla1"));
            break;
        case Shot::Summary: {
            game::Order* order = Service(game::OrderState::Client);
            for (auto& entry : order->mUnits) entry.mStatusType = game::UnitStatus::Green;
            game::Achievement::mWorkshopRank->mCount = 15;
            for (game::Unit* unit : mCar->mUnits)
                if (unit != nullptr) unit->mAttached = true;
            mCar->CheckFinished();
            break;
        }
    }
    // The summary counts its lines to the end first.
    Take(c, shot == Shot::Summary ? 200 : 60);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ServiceShots,
    ::testing::ValuesIn(bh::testing::ScreenShots({{"service_client", static_cast<int>(Shot::ServiceClient)},
                                                  {"service_auction", static_cast<int>(Shot::ServiceAuction)},
                                                  {"detached", static_cast<int>(Shot::Detached)},
                                                  {"summary", static_cast<int>(Shot::Summary)},
                                                  {"replace", static_cast<int>(Shot::Replace)},
                                                  {"missing", static_cast<int>(Shot::Missing)},
                                                  {"another_first", static_cast<int>(Shot::AnotherFirst)},
                                                  {"question", static_cast<int>(Shot::Question)},
                                                  {"info", static_cast<int>(Shot::Info)},
                                                  {"part_selected", static_cast<int>(Shot::PartSelected)}})),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace bhtest
