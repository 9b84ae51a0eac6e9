/*
 * Checks the queue that holds service notices back until it is pumped with elapsed seconds, first
 * alone and then as part of an engine frame. Most notices append words to a list in the fixture,
 * which the tests take and compare after a pump. The last two tests use the queue that
 * ServiceQueue::Main() gives during an engine's run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Services/ServiceQueue.h"
#include "Tests/Engine/RecordingComponent.h"

namespace {

using Heard = std::vector<std::string>;

class ServiceQueueTest : public ::testing::Test {
protected:
    std::function<void()> Say(std::string word) {
        return [this, word] { heard.push_back(word); };
    }
    // Hands over the words heard so far and empties the list, so each check sees just what came
    // since the last one.
    Heard Take() { return std::exchange(heard, {}); }

    zk::ServiceQueue queue;
    Heard heard;
};

TEST_F(ServiceQueueTest, NoticesWaitForThePumpThenComeEarliestFirstInPostingOrder) {
    queue.Post(Say("late"), 0.3);
    queue.Post(Say("soon-1"), 0.1);
    queue.Post(Say("soon-2"), 0.1);
    queue.Post(Say("now"));
    EXPECT_EQ(Take(), Heard{}) << "nothing is delivered inside Post";

    // Pump takes the time passed since the pump before, not a point in time: the totals reached
    // here are 0, 0.1, 0.29 and 0.3 s.
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Heard{"now"});
    queue.Pump(0.1);
    EXPECT_EQ(Take(), (Heard{"soon-1", "soon-2"}));
    queue.Pump(0.19);
    EXPECT_EQ(Take(), Heard{}) << "at 0.29 s of 0.3";
    queue.Pump(0.01);
    EXPECT_EQ(Take(), Heard{"late"});
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(ServiceQueueTest, NoticePostedByANoticeWaitsForTheNextPump) {
    queue.Post([this] {
        heard.push_back("first");
        queue.Post(Say("second"));
    });
    queue.Pump(1.0);
    EXPECT_EQ(Take(), Heard{"first"});
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Heard{"second"});
}

TEST_F(ServiceQueueTest, CancelledNoticeNeverArrivesEvenWhenCancelledByAnEarlierOne) {
    const auto dropped = queue.Post(Say("dropped"), 1.0);
    zk::ServiceQueue::Ticket victim = 0;
    // The ticket is captured by reference because it exists only after the next Post. The
    // canceller is posted first and so runs first within the same pump.
    queue.Post([this, &victim] { queue.Cancel(victim); });
    victim = queue.Post(Say("victim"));

    EXPECT_TRUE(queue.Cancel(dropped));
    EXPECT_FALSE(queue.Cancel(dropped)) << "a second cancel finds nothing";
    // Two seconds are past the dropped notice's delay of 1 s, so its absence is due to the cancel.
    queue.Pump(2.0);
    EXPECT_EQ(Take(), Heard{});
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(ServiceQueueTest, ThrowingNoticeIsLoggedAndTheRestStillArrive) {
    zk::Log::SetEcho(false);
    zk::LogCapture capture;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post(Say("after"));
    queue.Pump(0.0);
    zk::Log::SetEcho(true);

    EXPECT_EQ(Take(), Heard{"after"});
    EXPECT_EQ(capture.count(zk::LogLevel::Error, "service notice: boom"), 1);
}

TEST_F(ServiceQueueTest, EngineFramePumpsTheMainQueueAfterRoutinesAndBeforeRendering) {
    RecordingComponent::Journal().clear();
    zk::Engine engine;
    engine.SetRenderer([] { RecordingComponent::Journal().push_back("render"); });
    RecordingComponent& a = RecordingComponent::Create(engine.world(), "a");
    a.StartRoutine(0.0f, [] { RecordingComponent::Journal().push_back("routine"); });
    zk::ServiceQueue::Main().Post([] { RecordingComponent::Journal().push_back("notice"); });
    zk::ServiceQueue::Main().Post([] { RecordingComponent::Journal().push_back("delayed"); }, 0.05);
    // Drops what creating the component recorded, so the frame's own order can be compared
    // exactly.
    RecordingComponent::Journal().clear();

    engine.Frame(0.02f);
    EXPECT_EQ(RecordingComponent::Journal(),
              (std::vector<std::string>{"a.Start", "a.Update", "routine", "notice", "render"}));
    RecordingComponent::Journal().clear();
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    const auto& journal = RecordingComponent::Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "delayed"), 1)
        << "0.05 s is reached by the third pump of 0.02 s";
    EXPECT_EQ(zk::ServiceQueue::Main().pending(), 0u);
}

TEST_F(ServiceQueueTest, NoNoticeOutlivesItsRunAndARunPumpsTheQueueItIsHanded) {
    {
        // This run ends without a frame, so its notice is still waiting when the run is over; the
        // second run must not deliver it.
        const zk::Engine first;
        zk::ServiceQueue::Main().Post(Say("left by the first run"));
    }
    {
        zk::Engine second;
        zk::ServiceQueue::Main().Post(Say("the second run's"));
        second.Frame(0.02f);
        EXPECT_EQ(Take(), Heard{"the second run's"});
    }
    zk::Engine engine({.queue = &queue});
    EXPECT_EQ(&zk::ServiceQueue::Main(), &queue);
    queue.Post(Say("handed"));
    engine.Frame(0.02f);
    EXPECT_EQ(Take(), Heard{"handed"});
}

}  // namespace
