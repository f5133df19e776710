/*
 * Tests the promotional banner and the more-games rows with a loopback HTTP server and a recorder
 * of opened addresses. The banner fetches a picture and a short text of four fields; each result
 * sets its own flag, and CanShow needs both flags and the component's switch. Since the requests
 * run in real time, tests that expect traffic step the world until none is running before they
 * look. Parsing, CanShow and Click are tested on a bare VexlundAds without scene or network, and
 * the rows on a bare panel whose targets depend on settings and platform.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/ui/Graphic.h"
#include "game/screens/PromotionPanels.h"
#include "tests/engine/net/NetPump.h"
#include "tests/game/platform/PlatformFixture.h"
#include "tests/support/LoopbackHttp.h"

namespace game::test {
namespace {

using bh::testing::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

// The write callback for stb_image_write, which may deliver the file in several pieces. The
// context is the string that collects them, so each call appends and none overwrites.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Makes a valid PNG in memory. All bytes are 180, colour and alpha alike, because the tests look
// only at the size and at whether the picture decodes.
std::string Png(int width, int height) {
    const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 180);
    std::string out;
    // The last argument is the length of a row in bytes, four for each pixel: a width of 320 gives
    // 1280.
    stbi_write_png_to_func(Append, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

// Records every address the game asks the platform to open.
class OpenedUrls {
public:
    OpenedUrls() {
        // The handler keeps a pointer to this object, so the object has to stay where it is while
        // installed. The address arrives as a view and is copied into a string, so it can be read
        // after the call.
        engine::Application::SetOpenURLHandler([this](std::string_view url) { urls.emplace_back(url); });
    }
    // Takes the handler away again; left in place, it would write into a destroyed vector on the
    // next open.
    ~OpenedUrls() { engine::Application::Reset(); }
    std::vector<std::string> urls;
};

class BannerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(server.Running());
        // The limits are shared by all banners and are set before one starts. They are short so
        // that the timeout row ends quickly: its answer takes 3000 ms against a total of 600.
        VexlundAds::Limits().connectTimeoutMs = 500;
        VexlundAds::Limits().totalTimeoutMs = 600;
    }
    // A banner in the scene, as the content builds it.
    VexlundAds* Banner(bool use = true) {
        VexlundAds* ads = nullptr;
        world.BuildScene("Main", [&](engine::Scene&) {
            auto* go = engine::GameObject::Create("VexlundAds");
            ads = go->AddComponent<VexlundAds>();
            // The fields are filled while the scene is being built, before the first frame, so the
            // component finds its switch, object and image when it starts.
            ads->USE_VEXLUND = use;
            auto* obj = engine::GameObject::Create("ObjAd", go->transform());
            ads->ObjAd = obj;
            ads->Image = engine::GameObject::Create("Image", obj->transform())->AddComponent<engine::Image>();
        });
        return ads;
    }
    // Call this before stepping a banner: the addresses are read from the settings, and the routes
    // must exist once the requests go out.
    void Serve(Response picture, Response config) {
        server.Route("/ad.png", std::move(picture));
        server.Route("/config.txt", std::move(config));
        engine::Settings::Set("promo.picture_url", server.Url("/ad.png"));
        engine::Settings::Set("promo.config_url", server.Url("/config.txt"));
    }
    // Both downloads answered (or timed out) and the routines ended.
    void Settle(VexlundAds* ads) {
        // IsStarted belongs to the condition because no request is running before the first frame
        // either; the count alone would end the wait at once.
        ASSERT_TRUE(bhtest::StepUntilReal(
            world, [&] { return ads->IsStarted() && engine::net::WebRequest::RunningCount() == 0; }));
        // Two more frames let the component's routines resume after the last request and store its
        // result.
        world.StepFrames(2);
    }
    engine::World world;
    LoopbackHttpServer server;
};

TEST_F(BannerTest, BothDownloadsArriveAndTheBannerMayShow) {
    // The text holds, in order, the ready digit, the order, the iOS link and the Android link,
    // separated by commas.
    Serve({200, Png(320, 100)}, {200, "1,ABC,https://ios.example/app,market://details?id=com.maker.game"});
    VexlundAds* ads = Banner();
    Settle(ads);
    EXPECT_TRUE(ads->downloadAd);
    ASSERT_TRUE(ads->Image->sprite);
    EXPECT_EQ(ads->Image->sprite->TextureRect().width, 320.0f);
    EXPECT_EQ(ads->Image->sprite->Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_TRUE(ads->IsReady);
    EXPECT_EQ(ads->AdOrder, "ABC");
    EXPECT_EQ(ads->linkIOS, "https://ios.example/app");
    EXPECT_EQ(ads->linkANDROID, "market://details?id=com.maker.game");
    EXPECT_TRUE(ads->CanShow());
    EXPECT_FALSE(ads->ObjAd->ActiveSelf()) << "hidden from the first frame until ShowAd";
    ads->ShowAd();
    EXPECT_TRUE(ads->ObjAd->ActiveSelf());
    ads->CloseAd();
    EXPECT_FALSE(ads->ObjAd->ActiveSelf());
    // A banner that is closed and left running for thirty frames must not begin to load again.
    world.StepFrames(30);
    EXPECT_EQ(server.Hits("/ad.png"), 1) << "no second download";
    EXPECT_EQ(server.Hits("/config.txt"), 1);
}

struct PictureCase {
    const char* name;
    Response response;
};

class BannerPictureFailures : public BannerTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BannerPictureFailures, LeaveTheBannerUnableToShowAndAreNotRetried) {
    // The config is a good one, so IsReady turns true and CanShow can fail only because of the
    // picture. One failed download does not spoil the other.
    Serve(GetParam().response, {200, "1,EUC,,"});
    VexlundAds* ads = Banner();
    Settle(ads);
    EXPECT_TRUE(ads->IsReady);
    EXPECT_FALSE(ads->downloadAd);
    EXPECT_FALSE(ads->Image->sprite);
    EXPECT_FALSE(ads->CanShow());
    world.StepFrames(30);
    EXPECT_EQ(server.Hits("/ad.png"), 1);
}

// The size row sends 2 * 1024 * 1024 + 1 = 2097153 bytes, a single byte over two mebibytes. The
// row with a width of 2049 is a valid PNG of few pixels, so its width and not its content is the
// reason it is turned down.
INSTANTIATE_TEST_SUITE_P(Table, BannerPictureFailures,
                         ::testing::Values(PictureCase{"not_found", {404, "gone"}},
                                           PictureCase{"larger_than_two_mebibytes",
                                                       {200, std::string(2 * 1024 * 1024 + 1, 'x')}},
                                           PictureCase{"slower_than_the_timeout", {200, "late", {}, 3000}},
                                           PictureCase{"not_an_image", {200, "<html>oops</html>"}},
                                           PictureCase{"wider_than_allowed", {200, Png(2049, 4)}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BannerTest, ARedirectToPlainHttpIsNotFollowed) {
    // The target is a proper picture, so following the redirect would set downloadAd. Zero hits
    // shows that the target was not even asked for.
    server.Route("/elsewhere.png", {200, Png(8, 8)});
    server.Route("/ad.png", {302, "", {{"Location", server.Url("/elsewhere.png")}}});
    engine::Settings::Set("promo.picture_url", server.Url("/ad.png"));
    VexlundAds* ads = Banner();
    Settle(ads);
    EXPECT_FALSE(ads->downloadAd);
    EXPECT_EQ(server.Hits("/elsewhere.png"), 0);
}

TEST_F(BannerTest, AConfigLargerThanFourKibibytesIsNotRead) {
    // The beginning is well formed, but the whole is 8 + 5000 = 5008 bytes and passes 4096. The
    // text is dropped and not cut to size, so even the "a" that lies within the limit does not
    // reach linkIOS.
    Serve({404, ""}, {200, "1,EUC,a," + std::string(5000, 'b')});
    VexlundAds* ads = Banner();
    Settle(ads);
    EXPECT_FALSE(ads->IsReady);
    EXPECT_EQ(ads->linkIOS, "");
}

TEST_F(BannerTest, EmptyOrRefusedAddressesReachNoServer) {
    // No address has been set at this point, so the banner starts without making a request.
    VexlundAds* ads = Banner();
    world.StepFrames(5);
    EXPECT_EQ(engine::net::WebRequest::RunningCount(), 0);
    EXPECT_TRUE(ads->IsStarted());
    // Gives up the first banner's place as the instance; otherwise the one in the second world
    // would be taken for a duplicate and destroy itself.
    VexlundAds::ResetInstance();
    engine::World other;
    engine::Settings::Set("promo.picture_url", "http://promo.example.com/ad.png");
    // The port is the test server's own, so a request that ignored the scheme would show up in
    // TotalHits. The picture's address is refused for another reason: plain http to a host that is
    // not the loopback.
    engine::Settings::Set("promo.config_url", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/config.txt");
    VexlundAds* second = nullptr;
    other.BuildScene(
        "Main", [&](engine::Scene&) { second = engine::GameObject::Create("VexlundAds")->AddComponent<VexlundAds>(); });
    other.StepFrames(5);
    EXPECT_FALSE(second->downloadAd);
    EXPECT_EQ(server.TotalHits(), 0);
}

struct ConfigCase {
    const char* name;
    // The flag before parsing. It matters because some texts neither set nor clear it.
    bool readyBefore;
    const char* text;
    bool ready;
    const char* order;
    const char* ios;
    const char* android;
    // True when the text ends before the fourth field, which is logged as exactly one error.
    bool errorLine;
};

class ConfigText : public PlatformTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigText, FillsTheFieldsInOrderAndStopsWhereTheTextEnds) {
    const ConfigCase& c = GetParam();
    // Created without a game object: ApplyConfig works on the component's own fields, so no scene
    // is needed.
    VexlundAds ads;
    ads.IsReady = c.readyBefore;
    engine::LogCapture log;
    ads.ApplyConfig(c.text);
    EXPECT_EQ(ads.IsReady, c.ready);
    EXPECT_EQ(ads.AdOrder, c.order);
    EXPECT_EQ(ads.linkIOS, c.ios);
    EXPECT_EQ(ads.linkANDROID, c.android);
    EXPECT_EQ(log.Lines().size(), c.errorLine ? 1u : 0u);
    if (c.errorLine) {
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    }
}

// "1" alone sets the flag, finds no second field, keeps the default order EUC and logs an error;
// "1,ORD,ios" stores its three fields before stopping. A leading 2 or a space leaves the flag as
// it was. Empty fields still count, so "1,,," is complete and even empties the order. Nothing is
// trimmed, and a line end stays part of the last field.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigText,
    ::testing::Values(ConfigCase{"all_four", false, "1,ORD,ios,android", true, "ORD", "ios", "android", false},
                      ConfigCase{"zero_clears", true, "0,ORD,ios,android", false, "ORD", "ios", "android", false},
                      ConfigCase{"one_alone", false, "1", true, "EUC", "", "", true},
                      ConfigCase{"other_digit_keeps", true, "2,ORD,ios,android", true, "ORD", "ios", "android", false},
                      ConfigCase{"space_before_digit_keeps", false, " 1,ORD,ios,android", false, "ORD", "ios",
                                 "android", false},
                      ConfigCase{"line_end_is_part_of_the_last", false, "1,ORD,ios,android\n", true, "ORD", "ios",
                                 "android\n", false},
                      ConfigCase{"empty_fields_kept", false, "1,,,", true, "", "", "", false},
                      ConfigCase{"three_fields", false, "1,ORD,ios", true, "ORD", "ios", "", true},
                      ConfigCase{"fields_after_the_fourth_ignored", false, "1,a,b,c,d,e", true, "a", "b", "c", false},
                      ConfigCase{"untrimmed", false, "1, a , b , c ", true, " a ", " b ", " c ", false},
                      ConfigCase{"empty_text", true, "", true, "EUC", "", "", true}),
    [](const auto& row) { return std::string(row.param.name); });

struct CanShowCase {
    const char* name;
    bool picture, ready, use, expected;
};

// Derives from the plain gtest base because CanShow is decided by the three fields set in the
// test, with no settings, log or scene involved.
class CanShowTable : public ::testing::TestWithParam<CanShowCase> {};

TEST_P(CanShowTable, NeedsThePictureTheConfigAndTheSwitch) {
    const CanShowCase& c = GetParam();
    VexlundAds ads;
    ads.downloadAd = c.picture;
    ads.IsReady = c.ready;
    ads.USE_VEXLUND = c.use;
    EXPECT_EQ(ads.CanShow(), c.expected);
}

// Besides the full set, each of the three conditions is switched off alone once, so a condition
// dropped from CanShow makes its row fail.
INSTANTIATE_TEST_SUITE_P(Table, CanShowTable,
                         ::testing::Values(CanShowCase{"all", true, true, true, true},
                                           CanShowCase{"no_picture", false, true, true, false},
                                           CanShowCase{"config_zero", true, false, true, false},
                                           CanShowCase{"switch_off", true, true, false, false},
                                           CanShowCase{"nothing", false, false, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ClickCase {
    const char* name;
    const char* link;
    const char* opened;  // "" for nothing
};

class ClickTable : public PlatformTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTable, OpensOnlyAStorePageOrAnHttpsPage) {
    const ClickCase& c = GetParam();
    OpenedUrls opened;
    VexlundAds ads;
    // Only the Android link is filled, and it is the one Click opens on the platform the tests
    // start with.
    ads.linkANDROID = c.link;
    ads.Click();
    EXPECT_EQ(ads.linkANDROID, c.link) << "the stored field stays as it came";
    if (std::string(c.opened).empty())
        EXPECT_TRUE(opened.urls.empty());
    else
        EXPECT_EQ(opened.urls, std::vector<std::string>{c.opened});
}

// Spaces and line ends are removed from the address to open, and the rest must then fit one of two
// forms: an https page or a market link. The market link takes an id and nothing after it, so an
// empty id fails and so does one followed by &referrer=x.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickTable,
    ::testing::Values(
        ClickCase{"market", "market://details?id=com.maker.game_2", "market://details?id=com.maker.game_2"},
        ClickCase{"market_line_end_trimmed", "market://details?id=com.maker.game\r\n",
                  "market://details?id=com.maker.game"},
        ClickCase{"https", " https://store.example/app ", "https://store.example/app"},
        ClickCase{"empty_before_any_config", "", ""}, ClickCase{"only_spaces", " \n", ""},
        ClickCase{"http", "http://store.example/app", ""}, ClickCase{"javascript", "javascript:alert(1)", ""},
        ClickCase{"market_with_extra_query", "market://details?id=com.maker&referrer=x", ""},
        ClickCase{"market_without_id", "market://details?id=", ""},
        ClickCase{"intent", "intent://scan/#Intent;end", ""}, ClickCase{"file", "file:///etc/passwd", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlatformTest, ASecondBannerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    engine::World world;
    VexlundAds* first = nullptr;
    world.BuildScene(
        "Main", [&](engine::Scene&) { first = engine::GameObject::Create("VexlundAds")->AddComponent<VexlundAds>(); });
    // This load replaces Main while the first banner is alive, so it tests two things at once: the
    // first must outlive its scene, and the newcomer must give way.
    world.BuildScene("Other",
                     [&](engine::Scene&) { engine::GameObject::Create("VexlundAds2")->AddComponent<VexlundAds>(); });
    // No frame is stepped in between: the duplicate is gone as soon as the scene has been built.
    EXPECT_EQ(world.FindByName("VexlundAds2"), nullptr);
    EXPECT_EQ(VexlundAds::Instance(), first);
    // The first banner has moved to the survivor scene, which is why replacing Main does not
    // destroy it.
    EXPECT_EQ(first->gameObject()->GetScene(), world.SurvivorScene());
    EXPECT_EQ(world.FindObjectsOfType<VexlundAds>().size(), 1u);
}

// The more-games rows by platform.
struct RowCase {
    const char* name;
    engine::PlatformKind platform;
    // Counts from 1, in the order of the array in the test body.
    int row;
    const char* opened;
};

class MoreGamesRows : public PlatformTest, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::Settings::Set("promo.kelmarin_page", "https://store.example/kelmarin");
        // These five names need two settings each, a page for iPhone and a package for Android,
        // while kelmarin above has one page for all platforms in the table.
        for (const char* p : {"drovask", "pellithorn", "vanteroq", "miravost", "quellbrin"}) {
            engine::Settings::Set(std::string("promo.") + p + "_iphone_page", std::string("https://ios.example/") + p);
            engine::Settings::Set(std::string("promo.") + p + "_package", std::string("com.maker.") + p);
        }
    }
};

TEST_P(MoreGamesRows, OpenTheStorePageOfThePlatform) {
    const RowCase& c = GetParam();
    // The kind is shared by the whole process, so it is chosen before the row is called and put
    // back at the end.
    engine::Platform::SetKind(c.platform);
    OpenedUrls opened;
    PanelMoreGames panel;
    // Pointers to the panel's handlers, indexed by row - 1: row 2 picks element 1, onDrovask.
    void (PanelMoreGames::*rows[])() = {&PanelMoreGames::onKelmarin,   &PanelMoreGames::onDrovask,
                                        &PanelMoreGames::onPellithorn, &PanelMoreGames::onVanteroq,
                                        &PanelMoreGames::onMiravost,   &PanelMoreGames::onQuellbrin};
    (panel.*rows[c.row - 1])();
    if (std::string(c.opened).empty())
        EXPECT_TRUE(opened.urls.empty());
    else
        EXPECT_EQ(opened.urls, std::vector<std::string>{c.opened});
    // Reached even after a failed comparison, because EXPECT does not leave the test, so the next
    // test does not inherit this platform.
    engine::Platform::Reset();
}

using engine::PlatformKind;
INSTANTIATE_TEST_SUITE_P(
    Table, MoreGamesRows,
    ::testing::Values(
        RowCase{"kelmarin_iphone", PlatformKind::IPhone, 1, "https://store.example/kelmarin"},
        RowCase{"kelmarin_android", PlatformKind::Android, 1, "https://store.example/kelmarin"},
        RowCase{"kelmarin_desktop", PlatformKind::Desktop, 1, "https://store.example/kelmarin"},
        RowCase{"drovask_iphone", PlatformKind::IPhone, 2, "https://ios.example/drovask"},
        RowCase{"drovask_android", PlatformKind::Android, 2, "market://details?id=com.maker.drovask"},
        RowCase{"drovask_desktop", PlatformKind::Desktop, 2, ""},
        RowCase{"pellithorn_android", PlatformKind::Android, 3, "market://details?id=com.maker.pellithorn"},
        RowCase{"vanteroq_iphone", PlatformKind::IPhone, 4, "https://ios.example/vanteroq"},
        RowCase{"miravost_editor", PlatformKind::Editor, 5, ""},
        RowCase{"quellbrin_windows_phone", PlatformKind::WindowsPhone, 6, ""},
        RowCase{"quellbrin_android", PlatformKind::Android, 6, "market://details?id=com.maker.quellbrin"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlatformTest, RowsWithoutTheirSettingsOpenNothing) {
    OpenedUrls opened;
    // On Android the two rows miss different settings, kelmarin its page and drovask its package.
    // A missing package must open nothing at all, not a market link with an empty id.
    engine::Platform::SetKind(engine::PlatformKind::Android);
    PanelMoreGames panel;
    panel.onKelmarin();
    panel.onDrovask();
    EXPECT_TRUE(opened.urls.empty());
    engine::Platform::Reset();
}

}  // namespace
}  // namespace game::test
