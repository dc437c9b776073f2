#include "Engine/Async/Completion.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Async/ThreadPool.h"
#include "Engine/Async/Timer.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using AsyncTest = EngineTest;

struct Diver : Owner {
    Task<int> Dive(double seconds, std::shared_ptr<int> gear = {}) {
        co_await Seconds(seconds);
        co_return ++Dives + (gear ? *gear : 0);
    }
    Task<> Follow(Task<int> other) {
        try {
            Dives = co_await other;
        } catch (const std::exception&) {
            Dives = -1;
        }
    }
    Task<int> Drown() {
        co_await NextFrame();
        throw Exception("no air");
    }

    int Dives = 0;
};

TEST_F(AsyncTest, AWaitEndsInTheFrameThatItsTimeIsUpAndAllWaitersGetTheResult) {
    Diver leader, first, second;
    const Task<int> dive = leader.Dive(1.0);
    first.Follow(dive);
    second.Follow(dive);
    RunFrames(59);
    EXPECT_FALSE(dive.IsFinished());
    RunFrames();
    EXPECT_EQ(dive.Result() + first.Dives + second.Dives, 3);
}

TEST_F(AsyncTest, ACoroutineEndsWithItsOwnerAndQuietlyCancelsItsWaiters) {
    auto leader = std::make_unique<Diver>();
    auto gear = std::make_shared<int>();
    Diver follower;
    const Task<> following = follower.Follow(leader->Dive(100.0, gear));
    leader.reset();
    RunFrames();
    EXPECT_EQ(gear.use_count(), 1);
    EXPECT_TRUE(following.IsFinished());
    EXPECT_FALSE(following.HasSucceeded());
    EXPECT_EQ(follower.Dives, 0);
}

TEST_F(AsyncTest, WorkGoesOnWhenOnlyItsWaiterIsGone) {
    Diver leader;
    std::make_unique<Diver>()->Follow(leader.Dive(0.1));
    RunSeconds(0.2);
    EXPECT_EQ(leader.Dives, 1);
}

TEST_F(AsyncTest, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    Diver leader, follower;
    follower.Follow(leader.Drown());
    RunFrames();
    EXPECT_EQ(follower.Dives, -1);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    leader.Drown();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("no air"));
}

TEST_F(AsyncTest, ACompletionCountsOnceAndCancelsWhenDropped) {
    Diver follower;
    const Completion<int> answer;
    follower.Follow(answer.GetTask());
    answer.Succeed(4);
    answer.Succeed(5);
    EXPECT_EQ(answer.GetTask().Result() + follower.Dives, 8);

    const Task<> following = follower.Follow(Completion<int>().GetTask());
    EXPECT_TRUE(following.IsFinished());
    EXPECT_FALSE(following.HasSucceeded());
}

TEST_F(AsyncTest, PoolWorkAnswersOnTheMainThreadInTheOrderAsked) {
    std::vector<int> order;
    ThreadPool::Run([] { std::this_thread::sleep_for(20ms); }, [&] { order.push_back(1); });
    ThreadPool::Run([] {}, [&] { order.push_back(MainThread::IsCurrent() ? 2 : 0); });
    EXPECT_FALSE(Await(OnPool(&MainThread::IsCurrent)));
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_THROW(Await(OnPool([] { throw FormatError("bad"); })), FormatError);
}

TEST_F(AsyncTest, ATimerTicksOnceAfterALongGapAndMayBeDestroyedByItsOwnTick) {
    int ticks = 0;
    auto timer = std::make_unique<Timer>();
    timer->Repeat(1.0, {this, [&] {
                            if (++ticks == 4) timer.reset();
                        }});
    RunSeconds(2.5);
    EXPECT_EQ(ticks, 2);
    Clock::Skip(1h);
    RunFrames(2);
    EXPECT_EQ(ticks, 3);
    RunSeconds(5);
    EXPECT_EQ(ticks, 4);
}

TEST_F(AsyncTest, ATimerMayDropTheTicksThatFellInAPauseAndKeepsItsBeat) {
    const double start = Clock::RealTime();
    std::vector<double> late;
    std::vector<double> skipping;
    Timer lateTimer;
    Timer skippingTimer;
    lateTimer.Repeat(10, {this, [&] { late.push_back(Clock::RealTime() - start); }});
    skippingTimer.Repeat(10, {this, [&] { skipping.push_back(Clock::RealTime() - start); }}, TimeBase::Real,
                         PausedTick::Skipped);
    RunSeconds(5);
    Runtime::SetPaused(true);
    Clock::Skip(20s);
    Runtime::SetPaused(false);
    RunFrames();
    EXPECT_EQ(late.size(), 1) << "the tick of 10 s comes with the first frame after the return";
    EXPECT_THAT(skipping, testing::IsEmpty()) << "those of 10 s and 20 s fell in the pause";

    RunSeconds(4.9);
    EXPECT_THAT(skipping, testing::IsEmpty());
    RunSeconds(0.2);
    ASSERT_EQ(skipping.size(), 1);
    EXPECT_NEAR(skipping[0], 30, 0.02);

    RunSeconds(10);
    EXPECT_EQ(skipping.size(), 2);
    EXPECT_EQ(late.size(), 2);
}

TEST_F(AsyncTest, OnlyGameTimeFollowsTheTimeScale) {
    std::string calls;
    Clock::SetTimeScale(0);
    Delay(1, {this, [&] { calls += "game"; }});
    Delay(1, {this, [&] { calls += "real"; }}, TimeBase::Real);
    RunSeconds(2);
    Clock::SetTimeScale(1);
    EXPECT_EQ(calls, "real");
}

TEST_F(AsyncTest, QuittingFinishesWhatWaitsForTheFramesEndAndForOtherThreads) {
    struct Saver : Owner {
        Task<> Save() {
            co_await EndOfFrame();
            co_await OnPool([] { std::this_thread::sleep_for(10ms); });
            co_await EndOfFrame();
        }
    } saver;
    const Task<> saving = saver.Save();
    Runtime::Quit(60s);
    EXPECT_TRUE(saving.HasSucceeded());
}

} // namespace
} // namespace Engine
