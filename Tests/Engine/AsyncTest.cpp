/*
 * Tests the coroutine tasks, timers, thread pool and main-thread queue, and how they meet in the
 * frame loop. Tasks start from an Owner and end with it, waits are resumed while frames run, and
 * pool answers come back through the main thread. Time moves only as far as a test runs frames or
 * skips the clock, which makes exact tick counts possible. Further tests cover what the idle loop
 * relies on: when the next timed work is due, how long to rest and when another thread wakes it.
 */
#include "Engine/Async/Completion.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Async/ThreadPool.h"
#include "Engine/Async/Timer.h"
#include "Engine/Host/Application.h"
#include "Engine/Tween/Tween.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using AsyncTest = EngineTest;

struct Diver : Owner {
    // The gear is held by the coroutine frame, so its use count reveals whether the frame has been
    // destroyed.
    Task<int> Dive(double seconds, std::shared_ptr<int> gear = {}) {
        co_await Seconds(seconds);
        co_return ++Dives + (gear ? *gear : 0);
    }
    Task<> Follow(Task<int> other) {
        try {
            Dives = co_await other;
        } catch (const std::exception&) {
            // Only a failure ends up here. A cancelled wait ends the coroutine without passing
            // through the handler, so Dives keeps its value.
            Dives = -1;
        }
    }
    Task<> Hold() {
        co_await Until([] { return false; });
    }
    Task<> Finish() { co_await EndOfFrame(); }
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
    // At 60 frames a second the 60th frame completes the second; the leader's result and both
    // followers then hold 1 each, which makes 3.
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
    // Only the test's own pointer is left, so the coroutine frame and its copy of the gear are
    // gone, although the follower still holds a task that refers to it.
    EXPECT_EQ(gear.use_count(), 1);
    EXPECT_TRUE(following.IsFinished());
    EXPECT_FALSE(following.HasSucceeded());
    EXPECT_EQ(follower.Dives, 0);
}

TEST_F(AsyncTest, WorkGoesOnWhenOnlyItsWaiterIsGone) {
    Diver leader;
    // The follower is a temporary and dies at the end of this statement, while the dive belongs to
    // the leader and has to finish.
    std::make_unique<Diver>()->Follow(leader.Dive(0.1));
    RunSeconds(0.2);
    EXPECT_EQ(leader.Dives, 1);
}

TEST_F(AsyncTest, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    Diver leader, follower;
    follower.Follow(leader.Drown());
    RunFrames();
    EXPECT_EQ(follower.Dives, -1);
    // The follower caught the exception, so nothing is logged. The second Drown has no waiter, and
    // its failure would vanish unless the log reported it.
    EXPECT_THAT(TakeErrors(), ElementsAre());
    leader.Drown();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("no air"));
}

#if __has_feature(address_sanitizer)
/// Awaits a task and keeps the waiting coroutine's handle, as a careless awaiter might.
struct Keeping {
    Task<> Awaited;
    std::coroutine_handle<>* Kept;

    // Never being ready forces the suspend step, so the handle is stored even if the task has
    // already finished.
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        *Kept = waiter;
        Awaited.await_suspend(waiter);
    }
    void await_resume() const {}
};

struct Keeper : Owner {
    Task<> Wait(Task<> task, std::coroutine_handle<>* kept) { co_await Keeping{std::move(task), kept}; }
};

TEST_F(AsyncTest, ACoroutineResumedAfterItsFrameIsGoneIsReported) {
    // In this style the child process starts the test binary afresh instead of continuing from a
    // bare fork, which suits a process that may have other threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Also once another coroutine of the same size has started, which must not be handed the freed frame.
    for (const bool isAnotherStarted : {false, true}) {
        EXPECT_DEATH(
            {
                std::coroutine_handle<> stale;
                {
                    auto keeper = std::make_unique<Keeper>();
                    const Completion<> answer;
                    keeper->Wait(answer.GetTask(), &stale);
                    keeper.reset();
                } // The dropped completion cancels the wait, and the coroutine of the gone owner is destroyed.
                Keeper other;
                const Completion<> later;
                std::coroutine_handle<> current;
                if (isAnotherStarted) other.Wait(later.GetTask(), &current);
                stale.resume();
            },
            "heap-use-after-free")
            << (isAnotherStarted ? "after another started" : "at once");
    }
}
#endif

TEST_F(AsyncTest, ACompletionCountsOnceAndCancelsWhenDropped) {
    Diver follower;
    const Completion<int> answer;
    follower.Follow(answer.GetTask());
    answer.Succeed(4);
    // The second answer is dropped: the task and the follower both hold 4, hence 8.
    answer.Succeed(5);
    EXPECT_EQ(answer.GetTask().Result() + follower.Dives, 8);

    // The completion is a temporary, so dropping it cancels the follower within this statement,
    // without a frame being run.
    const Task<> following = follower.Follow(Completion<int>().GetTask());
    EXPECT_TRUE(following.IsFinished());
    EXPECT_FALSE(following.HasSucceeded());
}

TEST_F(AsyncTest, PoolWorkAnswersOnTheMainThreadInTheOrderAsked) {
    std::vector<int> order;
    // The first job is the slow one, so answers delivered in order of completion would arrive as
    // 2, 1. The second pushes 0 instead of 2 if its answer runs on the wrong thread.
    ThreadPool::Run([] { std::this_thread::sleep_for(20ms); }, [&] { order.push_back(1); });
    ThreadPool::Run([] {}, [&] { order.push_back(MainThread::IsCurrent() ? 2 : 0); });
    EXPECT_FALSE(Await(OnPool(&MainThread::IsCurrent)));
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_THROW(Await(OnPool([] { throw FormatError("bad"); })), FormatError);
}

TEST_F(AsyncTest, ATimerTicksOnceAfterALongGapAndMayBeDestroyedByItsOwnTick) {
    int ticks = 0;
    auto timer = std::make_unique<Timer>();
    const auto tick = [&] {
        // The fourth tick destroys the timer that is calling it, so the timer must not touch
        // itself after the callback. The five seconds run below would add more ticks if it lived
        // on.
        if (++ticks == 4) timer.reset();
    };
    timer->Repeat(1.0, {this, tick}, TimeBase::Real);
    RunSeconds(2.5);
    EXPECT_EQ(ticks, 2);
    // An hour holds 3600 beats, but they collapse into a single tick instead of a burst.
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
    lateTimer.Repeat(10, {this, [&] { late.push_back(Clock::RealTime() - start); }}, TimeBase::Real);
    skippingTimer.Repeat(10, {this, [&] { skipping.push_back(Clock::RealTime() - start); }}, TimeBase::Real,
                         PausedTick::Skipped);
    RunSeconds(5);
    Runtime::SetPaused(true);
    // The pause spans 5 s to 25 s and so covers the beats at 10 s and 20 s. The skipping timer
    // stays on its original grid and ticks next at 30 s.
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

    // This ends at about 40.1 s. The skipping timer has ticked at 30 s and 40 s. The late one has
    // only one more tick, because it counts its 10 s anew from the late tick at 25 s.
    RunSeconds(10);
    EXPECT_EQ(skipping.size(), 2);
    EXPECT_EQ(late.size(), 2);
}

TEST_F(AsyncTest, ATimerDropsTheTicksOfAnyNumberOfPausesBetweenTwoFrames) {
    const double start = Clock::RealTime();
    std::vector<double> ticks;
    Timer timer;
    timer.Repeat(1, {this, [&] { ticks.push_back(Clock::RealTime() - start); }}, TimeBase::Real, PausedTick::Skipped);
    Clock::Skip(500ms);
    // Pause number n runs from n - 0.5 s to n + 0.4 s and so contains beat n, up to beat 40. No
    // frame runs in between, so a timer that remembered just the latest pause would tick for the
    // earlier beats.
    for (int beat = 1; beat <= 40; ++beat) {
        Runtime::SetPaused(true);
        Clock::Skip(900ms);
        Runtime::SetPaused(false);
        Clock::Skip(100ms);
    }
    RunFrames();
    EXPECT_THAT(ticks, testing::IsEmpty()) << "each beat fell in a pause of its own";
    RunSeconds(0.5);
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_NEAR(ticks[0], 41, 0.02);
}

TEST_F(AsyncTest, OnlyGameTimeFollowsTheTimeScale) {
    std::string calls;
    Clock::SetTimeScale(0);
    Delay(1, {this, [&] { calls += "game"; }}, TimeBase::Game);
    Delay(1, {this, [&] { calls += "real"; }}, TimeBase::Real);
    RunSeconds(2);
    // Put back before the check, so that later code finds game time running again.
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
    // No frames are run by the test itself, so quitting must carry the saver through both frame
    // ends and the pool job between them. The 60 s are a ceiling, not a delay.
    Runtime::Quit(60s);
    EXPECT_TRUE(saving.HasSucceeded());
}

TEST_F(AsyncTest, TheRuntimeKnowsWhenItsNextTimedWorkIsDue) {
    const auto due = [] { return Runtime::SecondsUntilDue(); };
    Diver holder;
    holder.Hold();
    EXPECT_EQ(due(), std::nullopt) << "a condition has no moment";

    Timer ticker;
    ticker.Repeat(0.5, {this, [] {}}, TimeBase::Real);
    Delay(2, {this, [] {}}, TimeBase::Game);
    // The next tick is at 0.5 s, so 0.3 s remain. After 0.6 s in total that tick has passed and
    // the next one, at 1.0 s, is 0.4 s away, still ahead of the delay at 2 s.
    RunSeconds(0.2);
    EXPECT_NEAR(due().value(), 0.3, 1e-4);
    RunSeconds(0.4);
    EXPECT_NEAR(due().value(), 0.4, 1e-4) << "the timer waits for its next tick";

    ticker.Stop();
    RunFrames();
    Clock::SetTimeScale(2);
    // The delay has used 0.6 s and one more frame of its 2 s, and at double speed the rest takes
    // half as long in real time.
    EXPECT_NEAR(due().value(), (2 - 0.6 - FRAME_SECONDS) / 2, 1e-4) << "game time runs twice as fast";
    Clock::SetTimeScale(0);
    EXPECT_EQ(due(), std::nullopt) << "game time stands still";
    Clock::SetTimeScale(1);

    // A running tween needs every frame, so work is due at once until it is stopped.
    const Tween tween = Tweens::Run(*this, 5, [](float) {});
    EXPECT_EQ(due(), 0.0);
    tween.Stop();
    RunFrames();
    EXPECT_GT(due().value(), 1.0);
    Diver diver;
    diver.Drown();
    EXPECT_GT(due().value(), 1.0) << "a wait for the next frame has no moment of its own";
    diver.Finish();
    EXPECT_EQ(due(), 0.0) << "one for the end of this frame";
    RunFrames();
    // Drown failed in the frame just run with nobody waiting, so its logged error is taken out
    // here.
    TakeErrors();
}

TEST(Rest, TheLoopWaitsOnlyAfterAnUnchangedFrameAndNoLongerThanATenthOfASecond) {
    // A frame that was drawn allows no rest at all. Otherwise the wait is capped at 100 ms and
    // rounded up, 25.1 ms to 26 and a nanosecond to 1, so that the loop neither wakes just before
    // the work is due nor spins without resting.
    const std::tuple<bool, std::optional<double>, int> cases[] = {
        {true, std::nullopt, 0}, {true, 5.0, 0},     {false, std::nullopt, 100}, {false, 5.0, 100},
        {false, 0.0, 0},         {false, 0.025, 25}, {false, 0.0251, 26},        {false, 1e-9, 1}};
    for (const auto& [wasDrawn, due, milliseconds] : cases) {
        EXPECT_EQ(Application::RestFor(wasDrawn, due), milliseconds) << wasDrawn << " " << due.value_or(-1);
    }
}

TEST_F(AsyncTest, WorkForTheMainThreadWakesItOnceUntilTheWorkHasRun) {
    // The counter is static so that the hook can reach it without a capture, and atomic because
    // the hook is called from other threads.
    static std::atomic<int> s_wakeUps = 0;
    MainThread::SetWakeUp([] { ++s_wakeUps; });
    std::thread([] {
        MainThread::Post([] {});
        // The second post finds a wake-up already pending and adds none. Running the queue in the
        // next frame arms it again.
        MainThread::Post([] {});
    }).join();
    EXPECT_EQ(s_wakeUps, 1);
    RunFrames();
    const Task<> work = OnPool([] {});
    BackgroundJob::WaitForAll(60s);
    EXPECT_EQ(s_wakeUps, 2) << "the answer of the pool";
    RunFrames();
    {
        const BackgroundJob job;
    }
    EXPECT_EQ(s_wakeUps, 3) << "the end of the last job";
    // Takes the hook out again so that it does not keep counting after this test.
    MainThread::SetWakeUp(nullptr);
}

TEST_F(AsyncTest, AHeldJobCountsOnceWhereverItsHoldWasMovedAndEndsWithIt) {
    // Jobs left over from elsewhere would blur the checks below, so they are waited for first.
    BackgroundJob::WaitForAll(60s);
    BackgroundJob::Hold first = BackgroundJob::Begin();
    BackgroundJob::Hold moved = std::move(first);
    // Overwriting the emptied hold must not end the job, since the count has moved on with the
    // other hold.
    first = {};
    EXPECT_FALSE(first);
    EXPECT_FALSE(BackgroundJob::WaitForAll(0ms)) << "the moved hold still counts";

    const BackgroundJob job;
    // The hold travels into the thread's function and ends with it, so after the join only the
    // scoped job remains.
    std::thread([hold = std::move(moved)] {}).join();
    EXPECT_TRUE(BackgroundJob::AnyOutstanding()) << "the job";
    BackgroundJob::Hold second = BackgroundJob::Begin();
    second.Release();
    // A second release that counted again would cancel out the scoped job, and nothing would seem
    // outstanding.
    second.Release();
    EXPECT_TRUE(BackgroundJob::AnyOutstanding()) << "a hold ends once";
}

} // namespace
} // namespace Engine
