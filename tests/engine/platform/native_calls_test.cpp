/*
 * Covers both directions of NativeCalls: Post hands a call to the installed host and returns an
 * empty string or a reason for failure, while Answer queues a message for an object by name.
 * Queued answers are delivered during a world step, and Listener writes what it receives into a
 * journal so the tests can check the order against Start and Update. The queue and the host are
 * static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/NativeCalls.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Writes down when it starts, updates and receives answers.
class Listener final : public Behaviour {
    BH_COMPONENT(Listener)
public:
    // Must be set before the first step, because Start writes through it without a check.
    std::vector<std::string>* journal = nullptr;
    void Start() override { journal->push_back("Start"); }
    void Update() override { journal->push_back("Update"); }
    void OnMessage(std::string_view message, std::string_view argument) override {
        journal->push_back(std::string(message) + ":" + std::string(argument));
    }
};

class RecordingHost final : public NativeHost {
public:
    std::vector<NativeCall> calls;
    // Returned from every Post; while it stays empty the call counts as accepted.
    std::string refusal;
    std::string Post(const NativeCall& call) override {
        calls.push_back(call);
        return refusal;
    }
};

class NativeCallsTest : public ::testing::Test {
protected:
    void SetUp() override { NativeCalls::Reset(); }
    void TearDown() override { NativeCalls::Reset(); }
    Listener* Make(const char* name) {
        Listener* l = nullptr;
        world.BuildScene("S", [&](Scene&) { l = GameObject::Create(name)->AddComponent<Listener>(); });
        // Building the scene does not run Start yet, so setting the journal here is early enough.
        l->journal = &journal;
        return l;
    }
    World world;
    std::vector<std::string> journal;
};

TEST_F(NativeCallsTest, WithoutAHostAPostFailsWithAReason) {
    const std::string reason = NativeCalls::Post({"GooglePlayConnect", {}});
    EXPECT_NE(reason.find("GooglePlayConnect"), std::string::npos) << reason;
}

TEST_F(NativeCallsTest, TheHostGetsTheCallAndMayRefuseIt) {
    auto host = std::make_shared<RecordingHost>();
    NativeCalls::SetHost(host);
    EXPECT_EQ(NativeCalls::Post({"SubmitScore", {"board", "12"}}), "");
    host->refusal = "activity gone";
    EXPECT_EQ(NativeCalls::Post({"ShowAchievements", {}}), "activity gone");
    // The refused call is recorded too, since the host sees a call before it answers.
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0].method, "SubmitScore");
    EXPECT_EQ(host->calls[0].args, (std::vector<std::string>{"board", "12"}));
}

TEST_F(NativeCallsTest, AnAnswerQueuedBeforeTheFirstFrameArrivesAfterStartBeforeUpdate) {
    Make("Bridge");
    NativeCalls::Answer("Bridge", "onRank", "Connected");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "onRank:Connected", "Update"}));
}

TEST_F(NativeCallsTest, AnswersFromAnotherThreadKeepTheirOrder) {
    Make("Bridge");
    // Gets Start and the first Update out of the way, so that the journal below holds one frame
    // only.
    world.Step(1.0f / 60.0f);
    journal.clear();
    std::thread host([] {
        for (int i = 0; i < 50; ++i) NativeCalls::Answer("Bridge", "onMessage", std::to_string(i));
    });
    // Joining first makes the count exact: all 50 answers are queued and none has been delivered
    // from the other thread.
    host.join();
    EXPECT_EQ(NativeCalls::Pending(), 50u);
    world.Step(1.0f / 60.0f);
    // One step delivers the whole queue: 50 messages, then a single Update.
    ASSERT_EQ(journal.size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(journal[static_cast<std::size_t>(i)], "onMessage:" + std::to_string(i));
    EXPECT_EQ(journal.back(), "Update");
    EXPECT_EQ(NativeCalls::Pending(), 0u);
}

TEST_F(NativeCallsTest, AnAnswerForAMissingOrInactiveObjectIsDroppedAndLogged) {
    Listener* l = Make("Bridge");
    world.Step(1.0f / 60.0f);
    l->gameObject()->SetActive(false);
    journal.clear();
    LogCapture log;
    NativeCalls::Answer("Nobody", "onRank", "Connected");
    NativeCalls::Answer("Bridge", "onRank", "Connected");
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(journal.empty());
    // One line for the name that matches no object and one for the inactive listener.
    EXPECT_EQ(log.Count("dropped"), 2);
    EXPECT_EQ(NativeCalls::Pending(), 0u) << "dropped, not kept for later";
}

}  // namespace
