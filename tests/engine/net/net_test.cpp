/*
 * Checks which addresses may be fetched and how a WebRequest runs to its end against a loopback
 * HTTP server. The address table calls IsAllowedAddress directly; the download tests set a route,
 * start a request with Get, step the world until the request is done, then read the result and the
 * server's hit counts. Those counts show what really went over the wire, such as a retry or a
 * followed redirect. RunningCount is shared by all requests, so it also shows whether one was left
 * behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "tests/engine/net/NetPump.h"
#include "tests/support/LoopbackHttp.h"

using bh::testing::LoopbackHttpServer;
using engine::net::IsAllowedAddress;
using engine::net::RequestLimits;
using engine::net::WebRequest;

namespace {

struct AddressCase {
    const char* name;
    const char* url;
    bool allowed;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

// A refusal must come with a reason; for an allowed address the reason is only printed if the
// check fails.
TEST_P(Addresses, OnlyHttpsOrThisMachinesPlainHttp) {
    const AddressCase& c = GetParam();
    std::string reason;
    EXPECT_EQ(IsAllowedAddress(c.url, &reason), c.allowed) << c.url << " " << reason;
    if (!c.allowed) {
        EXPECT_FALSE(reason.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Addresses,
    ::testing::Values(AddressCase{"https_anywhere", "https://promo.example.com/ad.png", true},
                      AddressCase{"https_upper_case_scheme", "HTTPS://promo.example.com/config.txt", true},
                      AddressCase{"http_loopback_v4", "http://127.0.0.1:8080/ad.png", true},
                      AddressCase{"http_localhost", "http://localhost/ad.png", true},
                      AddressCase{"http_loopback_v6", "http://[::1]:9000/ad.png", true},
                      AddressCase{"http_elsewhere", "http://promo.example.com/ad.png", false},
                      AddressCase{"http_other_loopback_address", "http://127.0.0.2/ad.png", false},
                      AddressCase{"http_loopback_lookalike", "http://127.0.0.1.example.com/", false},
                      AddressCase{"http_localhost_lookalike", "http://localhost.example.com/", false},
                      AddressCase{"file", "file:///etc/passwd", false},
                      AddressCase{"ftp", "ftp://127.0.0.1/ad.png", false}, AddressCase{"empty", "", false},
                      AddressCase{"space_inside", "https://promo.example.com/a b", false},
                      AddressCase{"line_end_inside", "https://promo.example.com/a\nb", false},
                      AddressCase{"no_host", "https://", false}, AddressCase{"not_an_address", "ad.png", false}),
    [](const auto& row) { return std::string(row.param.name); });

class Downloads : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(server.Running()); }
    // Steps frames until the request is done; false when the budget ran out.
    bool Finish(WebRequest& request, int budgetMs = 5000) {
        return bhtest::StepUntilReal(
            world, [&] { return request.IsDone(); }, budgetMs);
    }
    engine::World world;
    LoopbackHttpServer server;
};

TEST_F(Downloads, ABodyArrivesWhileTheWorldSteps) {
    server.Route("/config.txt", {200, "1,EUC,a,b"});
    auto request = WebRequest::Get(server.Url("/config.txt"), {});
    EXPECT_FALSE(request->IsDone()) << "nothing is fetched inside the call";
    ASSERT_TRUE(Finish(*request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "1,EUC,a,b");
    // A finished request no longer counts as running, even while its object is still alive.
    EXPECT_EQ(WebRequest::RunningCount(), 0);
}

struct FailureCase {
    const char* name;
    LoopbackHttpServer::Response response;
    RequestLimits limits;
};

// WithParamInterface adds GetParam() to the existing Downloads fixture; TestWithParam would bring
// in a second ::testing::Test base.
class DownloadFailures : public Downloads, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailures, FailWithAReasonAndNoBody) {
    const FailureCase& c = GetParam();
    server.Route("/file", c.response);
    auto request = WebRequest::Get(server.Url("/file"), c.limits);
    ASSERT_TRUE(Finish(*request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_FALSE(request->Error().empty());
    // The body must be empty even where the server did send bytes, as with the 404 text or the
    // 5000 bytes against a cap of 4096.
    EXPECT_TRUE(request->Bytes().empty());
    EXPECT_EQ(server.Hits("/file"), 1) << "no retry";
}

RequestLimits Small(std::size_t bytes) { return {bytes, 2000, 4000, 3}; }

// The two size cases send the same 5000 bytes, once with a length the client can refuse early and
// once without, where the excess shows only while the body is being read.
INSTANTIATE_TEST_SUITE_P(
    Table, DownloadFailures,
    ::testing::Values(FailureCase{"not_found", {404, "gone"}, {}},
                      FailureCase{"larger_than_announced_cap", {200, std::string(5000, 'x')}, Small(4096)},
                      FailureCase{
                          "larger_than_cap_without_length", {200, std::string(5000, 'x'), {}, 0, true}, Small(4096)},
                      FailureCase{"slower_than_the_total_timeout", {200, "late", {}, 3000}, {1024, 1000, 300, 3}}),
    [](const auto& row) { return std::string(row.param.name); });

// The cap is inclusive: 4096 bytes under a cap of 4096 succeed.
TEST_F(Downloads, ABodyAtTheCapStillArrives) {
    server.Route("/exact", {200, std::string(4096, 'x')});
    auto request = WebRequest::Get(server.Url("/exact"), Small(4096));
    ASSERT_TRUE(Finish(*request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Bytes().size(), 4096u);
}

// The target is on the same loopback server, an address Get accepts when asked directly, so the
// failure comes from the redirect itself.
TEST_F(Downloads, ARedirectToPlainHttpIsNotFollowed) {
    server.Route("/other", {200, "should not be read"});
    server.Route("/moved", {302, "", {{"Location", server.Url("/other")}}});
    auto request = WebRequest::Get(server.Url("/moved"), {});
    ASSERT_TRUE(Finish(*request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(server.Hits("/moved"), 1);
    EXPECT_EQ(server.Hits("/other"), 0);
}

TEST_F(Downloads, RefusedAndEmptyAddressesReachNoServer) {
    const std::string port = std::to_string(server.Port());
    // The braced list needs one common element type, which is why the plain literals are wrapped
    // in std::string.
    for (const std::string& url : {std::string(), "ftp://127.0.0.1:" + port + "/file",
                                   "http://127.0.0.2:" + port + "/file", std::string("file:///etc/hostname")}) {
        auto request = WebRequest::Get(url, {});
        // A refused request is done as soon as Get returns, unlike an accepted one, which needs
        // frames to finish.
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_NE(request->Error().find("refused"), std::string::npos) << request->Error();
    }
    // A few frames give a wrongly started transfer the chance to show up in the hit count.
    world.StepFrames(3);
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(Downloads, DestroyingARunningRequestCancelsIt) {
    server.Route("/slow", {200, "late", {}, 2000});
    auto request = WebRequest::Get(server.Url("/slow"), {});
    // Waiting for the hit proves the transfer is under way; the delayed answer then keeps it
    // running while it is destroyed.
    ASSERT_TRUE(bhtest::StepUntilReal(world, [&] { return server.Hits("/slow") == 1; }));
    EXPECT_EQ(WebRequest::RunningCount(), 1);
    request.reset();
    EXPECT_EQ(WebRequest::RunningCount(), 0);
    world.StepFrames(3);  // polling after the cancel touches nothing that is gone
}

}  // namespace
