// Every path the order screens, their rows and the car pictures look up
// exists with the component the code expects, and filling the rows and
// dialogs logs no miss; the pictures are told apart.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/orders/OrderArt.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/game/orders/OrderWorld.h"
#include "tests/support/Lookups.h"

namespace bhtest {
namespace {

using engine::GameObject;

// Lists an icon and its counter for each of the six part groups, twelve lookups in all. The root
// is put in front of each path as it stands, so it must be empty or end in a slash.
std::vector<Lookup> ServiceIcons(const std::string& root) {
    std::vector<Lookup> rows;
    for (const char* group : {"Wheel", "Engine", "Chassis", "Window", "Light", "Dashboard"}) {
        rows.push_back({root + "Services/" + group, "Image", Has<engine::Image>()});
        rows.push_back({root + "Services/" + group + "/Count", "Text", Has<engine::Text>()});
    }
    return rows;
}

// Paths under the canvas.
std::vector<Lookup> ScreenLookups() {
    using namespace engine;
    // Each entry holds a path, the name of what is expected there for the failure message, and the
    // test that is run on the object found.
    std::vector<Lookup> rows;
    // The three list screens share one layout, a scroll area with its content nested below, so a
    // renamed node shows up here once per screen.
    for (const char* screen : {"PanelOrders", "PanelParking", "PanelAuctions"}) {
        const std::string s(screen);
        rows.push_back({s, "Animator", Has<Animator>()});
        rows.push_back({s + "/Items", "ScrollRect", Has<ScrollRect>()});
        rows.push_back({s + "/Items/Viewport/Content", "RectTransform", Has<RectTransform>()});
    }
    rows.push_back({"PanelOrders", "PanelOrders", Has<game::PanelOrders>()});
    rows.push_back({"PanelParking", "PanelParking", Has<game::PanelParking>()});
    rows.push_back({"PanelParking/Info", "Text", Has<Text>()});
    rows.push_back({"PanelAuctions", "PanelAuctions", Has<game::PanelAuctions>()});
    rows.push_back({"PanelStartOrder", "PanelStartOrder", Has<game::PanelStartOrder>()});
    rows.push_back({"PanelStartOrder/Client", "Image", Has<Image>()});
    rows.push_back({"PanelStartOrder/Services", "RectTransform", Has<RectTransform>()});
    for (const char* line : {"ServiceEngineInfo", "ServiceWheelInfo", "ServiceChassisInfo", "ServiceWindowInfo",
                             "ServiceLightInfo", "ServiceDashboardInfo"})
        rows.push_back({std::string("PanelStartOrder/Services/") + line, "Text", Has<Text>()});
    // The tutorial points at the offer's buttons by these names; OK has a child.
    rows.push_back({"PanelStartOrder/ButtonOk", "Button with a child", [](const GameObject& go) {
                        // Both conditions are needed: a button without a child would pass a plain
                        // component test and still fail the tutorial.
                        return go.GetComponent<Button>() != nullptr && go.transform()->ChildCount() > 0;
                    }});
    rows.push_back({"PanelStartOrder/ButtonCancel", "Button", Has<Button>()});
    rows.push_back({"PanelAuction", "PanelAuction", Has<game::PanelAuction>()});
    for (const char* image : {"Client_1", "Client_2", "Timer"})
        rows.push_back({std::string("PanelAuction/") + image, "Image", Has<Image>()});
    rows.push_back({"PanelAuction/Car", "RectTransform", Has<RectTransform>()});
    for (const char* text :
         {"PriceBase", "PriceActual", "PriceProfit", "PriceBase/Cash", "PriceActual/Cash", "PriceProfit/Cash",
          "Player/Price", "Client_1/Price", "Client_2/Price", "BidUp/Price", "Coins/Coins/Count"})
        rows.push_back({std::string("PanelAuction/") + text, "Text", Has<Text>()});
    for (const char* button : {"BidUp", "Coins", "Cancel"})
        rows.push_back({std::string("PanelAuction/") + button, "Button", Has<Button>()});
    return rows;
}

// Paths under each row template's root.
std::vector<Lookup> RowLookups(const std::string& row) {
    using namespace engine;
    // Starts from what the three row kinds have in common, then adds the parts of the one asked
    // for. Paths are relative to the row, hence the empty root.
    std::vector<Lookup> rows = ServiceIcons("");
    // An empty path stands for the row itself, which must carry the picture and take the tap.
    rows.push_back({"", "Image and Button", [](const GameObject& go) {
                        return go.GetComponent<Image>() != nullptr && go.GetComponent<Button>() != nullptr;
                    }});
    rows.push_back({"Car", "RectTransform", Has<RectTransform>()});
    rows.push_back({"Points/Count", "Text", Has<Text>()});
    rows.push_back({"Cash", "Text", Has<Text>()});
    if (row == "OrderItem") {
        rows.push_back({"", "OrderItem", Has<game::OrderItem>()});
        rows.push_back({"Client", "Image", Has<Image>()});
        rows.push_back({"BonusTime/Count", "Text", Has<Text>()});
        rows.push_back({"Time", "Text", Has<Text>()});
        rows.push_back({"PremiumKorvan", "Image", Has<Image>()});
    } else if (row == "AuctionItem") {
        rows.push_back({"", "AuctionItem", Has<game::AuctionItem>()});
        rows.push_back({"Time", "Text", Has<Text>()});
        rows.push_back({"Condition/Percent", "Text", Has<Text>()});
    } else {
        // Any name other than the two above ends up here, so a new row kind needs its own branch
        // before this one.
        rows.push_back({"", "ParkingItem", Has<game::ParkingItem>()});
        rows.push_back({"Client", "Image", Has<Image>()});
        for (const char* box : {"Points", "BonusTime", "Condition"})
            rows.push_back({box, "RectTransform", Has<RectTransform>()});
        rows.push_back({"BonusTime/Count", "Text", Has<Text>()});
        rows.push_back({"Condition/Percent", "Text", Has<Text>()});
    }
    return rows;
}

// Runs a table of lookups against one root. ASSERT leaves only this function: a missing path ends
// its own table, while the calling test goes on to the next one.
void Check(const GameObject* root, const std::vector<Lookup>& rows, const std::string& where) {
    ASSERT_NE(root, nullptr) << where;
    for (const Lookup& row : rows) {
        // The empty path is answered with the root directly and is not passed to Find.
        engine::Transform* t = row.path.empty() ? root->transform() : root->transform()->Find(row.path);
        ASSERT_NE(t, nullptr) << "missing " << where << "/" << row.path;
        // EXPECT rather than ASSERT, so one run reports all objects that lack their component, up
        // to the first missing path.
        EXPECT_TRUE(row.has(*t->gameObject())) << where << "/" << row.path << " lacks " << row.component;
    }
}

class OrderCanvasTest : public OrderWorld {};

TEST_F(OrderCanvasTest, EveryPathTheScreensAndRowsLookUpIsThere) {
    // The canvas exists only after this, so the lookup by name has to follow it.
    Build();
    Check(engine::GameObject::Find("/Canvas"), ScreenLookups(), "Canvas");
    for (const char* row : {"OrderItem", "ParkingItem", "AuctionItem"}) {
        const auto prefab = game::Content::GetItemUI(row);
        ASSERT_NE(prefab, nullptr) << row;
        Check(prefab->Root(), RowLookups(row), row);
    }
    // Count closes the enumeration, so a new model is covered without a change here and fails
    // until it has its picture.
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c) {
        const std::string name = "UI" + std::string(ToString(static_cast<CarState>(c)));
        const auto picture = game::Content::GetItemUI(name);
        ASSERT_NE(picture, nullptr) << name;
        // The file can load and still have a root of another name, which is why the name is
        // compared as well.
        EXPECT_EQ(picture->Root()->Name(), name) << "the pool takes pictures by this name";
        Check(picture->Root(), {{"Mask", "Image", Has<engine::Image>()}}, name);
    }
    for (int i = 0; i < content::kClientPortraits; ++i)
        EXPECT_NE(game::Content::GetIcon("Client_" + std::to_string(i)), nullptr) << i;
}

TEST_F(OrderCanvasTest, FillingEveryRowAndDialogLogsNoMiss) {
    Build();
    // The highest setup used in these tests, together with all licences, so that the rows may hold
    // any kind of service.
    game::Player::mLevel = 20;
    for (auto& licence : game::Career::mLicences) licence->mBought = true;
    // Begins after the scene is built, so only messages from filling the rows and dialogs are
    // collected.
    engine::LogCapture log;
    // One client offer, one auction and one parked car per model, so each list has to show all
    // seven pictures.
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c) {
        const auto car = static_cast<CarState>(c);
        Offer(600, car);
        Offer(600, car, game::OrderState::Auction);
        // GenerateTest leaves the order in the list of offers. Take hands over its ownership, and
        // the parking list then holds it alone.
        Parking()->Add(game::Order::Take(game::Order::GenerateTest(car, game::OrderState::Client)));
    }
    // Walks through the screens as a player would, since a row or dialog may look up its parts
    // only when it is filled or opened.
    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    Answer("PanelStartOrder", false);
    Tap("PanelBottom/ButtonBack");
    Settle();
    OpenAuctions();
    Tap(AuctionRow(0));
    Frames(30);
    Tap("PanelAuction/Cancel");
    Settle();
    // Only these two texts count as a miss; other lines in the log are let through.
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.text.find("Not found") == std::string::npos &&
                    line.text.find("Interface:") == std::string::npos)
            << line.text;
    // Each row shows its own model's picture, in its order's colour.
    for (const auto& item : Orders()->mItems) {
        // Exactly one child: none would mean that no picture was placed, and two that an earlier
        // one stayed behind. The next line relies on it as well.
        ASSERT_EQ(item->mCarRect->ChildCount(), 1);
        const GameObject* picture = item->mCarRect->GetChild(0)->gameObject();
        EXPECT_EQ(picture->Name(), "UI" + std::string(ToString(item->mOrder->mCar)));
        // Only the mask carries the paint colour, so it is the image to compare with the order.
        EXPECT_EQ(picture->transform()->Find("Mask")->gameObject()->GetComponent<engine::Image>()->color,
                  item->mOrder->mColor);
    }
}

TEST_F(OrderCanvasTest, TheCarPicturesAndPortraitsAreToldApart) {
    // No two models share a silhouette, no two clients a face. Pictures are
    // told apart by a hash of their pixels (g++ 12 at -O3 warns falsely on a
    // set of byte vectors).
    const auto hash = [](const std::vector<std::uint8_t>& pixels) {
        // Each byte is mixed in and the result multiplied, so the order of the pixels matters and
        // not just their values. The arithmetic is unsigned and wraps by definition.
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint8_t b : pixels) h = (h ^ b) * 1099511628211ull;
        return h;
    };
    // A set keeps equal hashes once, so two models with the same drawing would leave six entries
    // instead of seven.
    std::set<std::uint64_t> cars;
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c)
        cars.insert(hash(content::DrawCarPaint(static_cast<CarState>(c))->Pixels()));
    EXPECT_EQ(cars.size(), 7u);
    std::set<std::uint64_t> faces;
    // The same check for the portraits: 21 entries remain only if no two faces have the same
    // pixels.
    for (int i = 0; i < content::kClientPortraits; ++i) faces.insert(hash(content::DrawClient(i)->Pixels()));
    EXPECT_EQ(faces.size(), 21u);
}

}  // namespace
}  // namespace bhtest
