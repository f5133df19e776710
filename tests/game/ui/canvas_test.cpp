// The built canvas holds every object the interface code looks up, with
// the component it expects, in the draw order the screens rely on.

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/SideBars.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/Lookups.h"

namespace bhtest {
namespace {

using engine::GameObject;

// Every path the hub and the screens find, relative to the canvas.
std::vector<Lookup> Lookups() {
    using namespace engine;
    using namespace game;
    // Each row holds a path from the canvas down, the component's name for the failure message,
    // and the check run on the object found there. PanelTop/Cash/Count therefore needs all three
    // objects nested in that order, not merely a Count somewhere on the canvas.
    std::vector<Lookup> rows = {
        {"RaycastBlock", "CanvasGroup", Has<CanvasGroup>()},
        {"RaycastBlockPanel", "CanvasGroup", Has<CanvasGroup>()},
        {"TutorialArrow", "RectTransform", Has<RectTransform>()},
        {"TextDown", "Text", Has<Text>()},
        {"PanelBottom", "PanelBottom", Has<PanelBottom>()},
        {"PanelBottom/ButtonBack", "Button", Has<Button>()},
        {"PanelBottom/ButtonHome", "Button", Has<Button>()},
        {"PanelQuestion", "PanelQuestion", Has<PanelQuestion>()},
        {"PanelQuestion/Question", "Text", Has<Text>()},
        {"PanelQuestion/ButtonOk", "Button", Has<Button>()},
        {"PanelQuestion/ButtonCancel", "Button", Has<Button>()},
        {"PanelRight", "PanelRight", Has<PanelRight>()},
        {"PanelRight/ButtonBack", "Button", Has<Button>()},
        {"PanelRight/ButtonDetached", "Button", Has<Button>()},
        {"PanelRight/ButtonDetached/Icon", "Image", Has<Image>()},
        {"PanelRight/ButtonDelete", "Button", Has<Button>()},
        {"PanelRightSingle", "PanelRightSingle", Has<PanelRightSingle>()},
        {"PanelRightSingle/Button", "Button", Has<Button>()},
        {"PanelLeft", "PanelLeft", Has<PanelLeft>()},
        {"PanelLeft/Percent/Count", "Text", Has<Text>()},
        {"PanelLeft/ButtonRemove", "Button", Has<Button>()},
        {"PanelTop", "PanelTop and Button",
         [](const GameObject& go) {
             // The top bar can be tapped itself, so both components must sit on this one object.
             // Has<> takes a single type, which is why rows that need two components bring their
             // own lambda.
             return go.GetComponent<PanelTop>() != nullptr && go.GetComponent<Button>() != nullptr;
         }},
        {"PanelTop/Cash/Count", "Text", Has<Text>()},
        {"PanelTop/Coins", "RectTransform", Has<RectTransform>()},
        {"PanelTop/Coins/Count", "Text", Has<Text>()},
        {"PanelTop/Player/Level", "Text", Has<Text>()},
        {"PanelTop/Player/Points", "Text", Has<Text>()},
        {"PanelTop/BonusTimer", "Animator", Has<Animator>()},
        {"PanelTop/BonusTimer/Time", "Text", Has<Text>()},
        {"PanelTop/ButtonCoins", "Button", Has<Button>()},
        {"PanelTutorial", "PanelTutorial", Has<PanelTutorial>()},
        {"PanelTutorial/Info", "Text", Has<Text>()},
        {"PanelTutorial/InfoNext", "Text", Has<Text>()},
        {"PanelInfo", "PanelInfo", Has<PanelInfo>()},
        {"PanelInfo/Info", "Text", Has<Text>()},
        {"PanelInfo/ButtonOk", "Button", Has<Button>()},
        {"PanelBuy", "PanelBuy", Has<PanelBuy>()},
        {"PanelBuy/Title", "Text", Has<Text>()},
        {"PanelBuy/Info", "Text", Has<Text>()},
        {"PanelBuy/ButtonCash", "Button and Image",
         [](const GameObject& go) {
             // This Image belongs to the button itself. The one on its Icon child is a separate
             // object and has its own row below.
             return go.GetComponent<Button>() != nullptr && go.GetComponent<Image>() != nullptr;
         }},
        {"PanelBuy/ButtonCash/Icon", "Image", Has<Image>()},
        {"PanelBuy/ButtonCash/Count", "Text", Has<Text>()},
        {"PanelBuy/ButtonCoins", "Button", Has<Button>()},
        {"PanelBuy/ButtonCoins/Count", "Text", Has<Text>()},
        {"PanelBuy/ButtonCancel", "Button", Has<Button>()},
        {"PanelQuestionGift", "PanelQuestionGift", Has<PanelQuestionGift>()},
        {"PanelQuestionGift/Question", "Text", Has<Text>()},
        {"PanelQuestionGift/GiftCoins/Count", "Text", Has<Text>()},
        {"PanelQuestionGift/GiftCash/Count", "Text", Has<Text>()},
    };
    // Each name gives two rows. ButtonTasks becomes PanelTop/ButtonTasks, which needs Button and
    // EventTrigger, and PanelTop/ButtonTasks/Icon, which needs an Image.
    for (const char* name : {"ButtonOptions", "ButtonWorkshop", "ButtonTasks", "ButtonOrders", "ButtonAuctions",
                             "ButtonParking", "ButtonService"}) {
        static std::vector<std::string> paths;  // the rows keep pointers into it
        paths.push_back(std::string("PanelTop/") + name);
        rows.push_back({paths.back().c_str(), "Button and EventTrigger", [](const GameObject& go) {
                            return go.GetComponent<Button>() != nullptr && go.GetComponent<EventTrigger>() != nullptr;
                        }});
        paths.push_back(std::string("PanelTop/") + name + "/Icon");
        rows.push_back({paths.back().c_str(), "Image", Has<Image>()});
    }
    // Every screen and bar shows through an animator flag "state".
    for (const char* panel : {"PanelBottom", "PanelQuestion", "PanelRight", "PanelRightSingle", "PanelLeft",
                              "PanelTutorial", "PanelInfo", "PanelBuy", "PanelQuestionGift"})
        rows.push_back({panel, "Animator with \"state\"", [](const GameObject& go) {
                            // The null checks make a screen without an animator or controller fail
                            // its row instead of crashing the run. Index 0 is a valid parameter,
                            // hence the comparison with >= 0.
                            auto* a = go.GetComponent<Animator>();
                            return a != nullptr && a->Controller() != nullptr &&
                                   a->Controller()->ParameterIndex("state") >= 0;
                        }});
    // The screens named in the last loop now appear twice, once for their panel component and once
    // for the animator, so a failure names exactly the part that is absent.
    return rows;
}

// Adds nothing to UiFixture, which supplies Build, mCanvas and the lookup helpers. It only gives
// these tests a suite name of their own.
class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, EveryLookedUpPathHasItsComponent) {
    // The capture has to exist before Build(), so that errors logged while the canvas is being
    // built are among the lines read at the end.
    engine::LogCapture log;
    Build();
    for (const Lookup& row : Lookups()) {
        engine::Transform* t = mCanvas->transform()->Find(row.path);
        // A missing object ends the test, because the next line dereferences t. A missing
        // component is only an EXPECT, so one run can report several of them.
        ASSERT_NE(t, nullptr) << "missing object " << row.path;
        EXPECT_TRUE(row.has(*t->gameObject())) << row.path << " lacks " << row.component;
    }
    // Checked after the lookups, so it covers the build and the searches alike. Lines of other
    // levels pass.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The hub keeps its screens in static members, which must be set by the time Build() returns. Code
// elsewhere uses them without looking anything up.
TEST_F(CanvasTest, HubHoldsItsScreensAndStartsWithBlockersAndArrowOff) {
    Build();
    using game::Interface;
    // One expression covers ten members, so a failure does not say which one is null. The gift
    // question is not among them; the dialog tests fetch it by its path.
    EXPECT_TRUE(Interface::mPanelBottom && Interface::mPanelQuestion && Interface::mPanelRight &&
                Interface::mPanelRightSingle && Interface::mPanelLeft && Interface::mPanelTop &&
                Interface::mPanelTutorial && Interface::mPanelInfo && Interface::mPanelBuy && Interface::mTextDown);
    EXPECT_FALSE(BlockActive());
    EXPECT_FALSE(BlockPanelActive());
    EXPECT_FALSE(Interface::mTutorialArrow->gameObject()->ActiveSelf());
    // Every screen switched itself off; the top bar and the hint line stay.
    for (const char* off : {"PanelBottom", "PanelQuestion", "PanelRight", "PanelRightSingle", "PanelLeft",
                            "PanelTutorial", "PanelInfo", "PanelBuy", "PanelQuestionGift"})
        EXPECT_FALSE(Active(off)) << off;
    EXPECT_TRUE(Active("PanelTop"));
    EXPECT_TRUE(Active("TextDown"));
    // Popups and main screens keep separate lists. Screens that switch themselves off at the start
    // must leave no entry in either one.
    EXPECT_TRUE(game::Panel::mShowed.empty());
    EXPECT_TRUE(game::PanelMain::mShowed.empty());
}

TEST_F(CanvasTest, DrawsBackToFrontInTheFixedOrder) {
    Build();
    // Later names draw over earlier ones. RaycastBlockPanel therefore covers the side panels but
    // not PanelBottom, and RaycastBlock covers the top bar but not the popups that follow it.
    // Moving either blocker changes what is dimmed and what can still be tapped.
    const std::vector<std::string> expected = {
        "TextDown",      "PanelLeft",         "PanelRight",   "PanelRightSingle",  "PanelLeftGift",
        "PanelZarnholt", "RaycastBlockPanel", "PanelOptions", "PanelCoinsInstant", "PanelBottom",
        "PanelTop",      "RaycastBlock",      "PanelBuy",     "PanelQuestionGift", "PanelQuestion",
        "PanelInfo",     "PanelTutorial",     "TutorialArrow"};
    // The screens built elsewhere sit in their layers between these.
    std::vector<std::string> order;
    // Children with other names are skipped, so only the relative order counts and more screens
    // may be added. A missing or doubled name still fails, because the two vectors then differ in
    // length.
    for (engine::Transform* child : mCanvas->transform()->Children())
        if (std::find(expected.begin(), expected.end(), child->gameObject()->Name()) != expected.end())
            order.push_back(child->gameObject()->Name());
    EXPECT_EQ(order, expected);
}

TEST_F(CanvasTest, ScreensAddedLaterTakeTheirLayersPlace) {
    // The callback gets the canvas object and adds three bare screens, one per layer. They carry
    // nothing but a name and a RectTransform, since only their place among the siblings matters
    // here.
    Build([](GameObject* canvas) {
        auto make = [](const char* name) { return GameObject::CreateWith<engine::RectTransform>(name); };
        content::AddToCanvas(canvas, make("Side"), content::CanvasLayer::SideBar);
        content::AddToCanvas(canvas, make("Main"), content::CanvasLayer::MainScreen);
        content::AddToCanvas(canvas, make("Popup"), content::CanvasLayer::Popup);
    });
    // A sibling index is a position in the draw order. Index plus one equal to another index means
    // directly beneath that object, with nothing in between.
    auto index = [&](const char* name) { return Object(name)->transform()->GetSiblingIndex(); };
    EXPECT_EQ(index("Side") + 1, index("RaycastBlockPanel"));
    // In the fixed order PanelOptions and PanelCoinsInstant stand between the panel blocker and
    // the bottom bar. Landing right before PanelBottom puts the new screen above both, yet under
    // the bar that holds Back and Home.
    EXPECT_EQ(index("Main") + 1, index("PanelBottom"));
    EXPECT_LT(index("RaycastBlockPanel"), index("Main")) << "over the blocker, after the screens already there";
    // An added popup goes above the gift question but below the question, so a question asked from
    // inside that popup is drawn on top of it.
    EXPECT_EQ(index("Popup") + 1, index("PanelQuestion"));
    EXPECT_LT(index("PanelQuestionGift"), index("Popup"));
}

TEST_F(CanvasTest, CanvasScalesFromTheLandscapeReferenceResolution) {
    Build();
    auto* canvas = mCanvas->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // This shows that the canvas uses the shared constant. The next check looks at the constant
    // itself, which must be wider than it is high.
    EXPECT_EQ(canvas->referenceResolution, content::kReferenceResolution);
    EXPECT_GT(content::kReferenceResolution.x, content::kReferenceResolution.y);
}

}  // namespace
}  // namespace bhtest
