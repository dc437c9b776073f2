/*
 * Exercises plain, valued, scene-bound and prioritised signals, and the queue that carries work to
 * the main thread. Small listeners append their letters to one string, so its content after an
 * Invoke shows who was called and in which order; taking the string empties it for the next check.
 * An observer's exception ends up in the errors that TakeErrors returns, while the remaining
 * observers still run. Work sent from another thread waits until frames are run.
 */
#include "Engine/Assets/Assets.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Listener : Engine::Owner {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}
    void Hear() { Heard += Name; }
    void HearValue(Sender, int value) { Heard += Name + std::to_string(value); }
    bool Handle(int) { return Hear(), true; }
    void Break() { throw Engine::Exception("broken"); }

    std::string& Heard;
    char Name;
};

class Switch : public SuperBehaviour {
public:
    // The markup refers to these names: OnChange=".:Set" ties the signal to the action.
    static void Describe(Engine::Fields<Switch>& fields) {
        fields.Add("OnChange", &Switch::OnChange);
        fields.Action("Set", &Switch::Set);
    }
    // The throw comes before the assignment, so a negative argument leaves Value as it was.
    void Set(int value) { Value = value >= 0 ? value : throw Engine::ArgumentError("negative"); }

    UISignal<int> OnChange;
    int Value = 0;
};
ENGINE_BEHAVIOUR(Switch);

/// Listens once it has been given a signal, which may come before or after it is enabled.
class LateListener : public SuperBehaviour {
public:
    void Init(Signal<>& signal) {
        m_signal = &signal;
        // When the listener is already enabled, OnEnable has run without this signal and must be
        // repeated by hand.
        if (IsRunning()) OnEnable();
    }

    int Heard = 0;

private:
    void OnEnable() override {
        // Init may repeat this for a signal already added; the listener must still be called once
        // per Invoke.
        if (m_signal) m_subscriptions.Add(*m_signal, {this, &LateListener::Hear});
    }
    // m_signal stays set, so enabling again subscribes anew.
    void OnDisable() override { m_subscriptions.Clear(); }
    void Hear() { ++Heard; }

    Signal<>* m_signal = nullptr;
    ORM::Subscriptions m_subscriptions;
};
ENGINE_BEHAVIOUR(LateListener);

class SignalTest : public EngineTest {
protected:
    std::string Take() { return std::exchange(Heard, {}); }
    // Joining before the return keeps the test from touching Heard while the other thread does.
    static void OnAnotherThread(const std::function<void()>& work) { std::thread(work).join(); }

    std::string Heard;
    Listener A{Heard, 'a'}, B{Heard, 'b'}, C{Heard, 'c'};
};

TEST_F(SignalTest, UnsubscribingTakesBackTheLastEqualSubscriptionOfThatCopy) {
    Signal<> signal;
    for (Listener* listener : {&A, &B, &A}) signal.Subscribe({listener, &Listener::Hear});
    // The copy holds a, b, a, c and goes its own way from here: the removals below touch only the
    // first signal, which loses its second a.
    const Signal<> copy = signal + Signal<>::Observer{&C, &Listener::Hear};
    signal.Unsubscribe({&A, &Listener::Hear});
    signal.Unsubscribe({&B, &Listener::Break});
    signal.Invoke();
    EXPECT_EQ(Take(), "ab");
    copy.Invoke();
    EXPECT_EQ(Take(), "abac");
}

TEST_F(SignalTest, AnInvocationKeepsItsObserversUnlessTheyAreDestroyed) {
    auto signal = std::make_unique<Signal<int>>();
    auto doomed = std::make_unique<Listener>(Heard, 'x');
    // In mid-call this drops A, adds B, destroys a later listener and deletes the signal. The
    // running call still goes by the list it began with: A hears, B does not, and the destroyed
    // one is passed over.
    signal->Subscribe({this, [&] {
                           signal->Unsubscribe({&A, &Listener::HearValue});
                           signal->Subscribe({&B, &Listener::HearValue});
                           doomed.reset();
                           signal.reset();
                       }});
    signal->Subscribe({doomed.get(), &Listener::HearValue});
    signal->Subscribe({&C, &Listener::Break});
    signal->Subscribe({&A, &Listener::HearValue});
    signal->Invoke(nullptr, 1);
    EXPECT_EQ(Take(), "a1");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("[Event] broken\n"), testing::EndsWith("\n\nSignal Stacktrace:"))));
}

TEST_F(SignalTest, HooksHearOfEveryChangeAndAreNotShielded) {
    Signal<> signal;
    signal.ItemAdded.Subscribe([](const Signal<>::Observer& late) { late(); });
    signal.ItemRemoved.Subscribe({&A, &Listener::Break});
    signal.Subscribe({&A, &Listener::Hear});
    EXPECT_EQ(Take(), "a");
    // B was never subscribed, so the removal hook runs even when nothing matches. Its exception
    // reaches the caller instead of the error list.
    EXPECT_THROW(signal.Unsubscribe({&B, &Listener::Hear}), Engine::Exception);
}

TEST_F(SignalTest, AForcedSignalCrossesToTheMainThreadAheadOfActions) {
    Engine::Object::Create("Queue").Add<ActionQueue>();
    Signal<> plain(true);
    Signal<int> valued(true);
    auto doomed = std::make_unique<Listener>(Heard, 'x');
    plain.Subscribe({&A, &Listener::Hear});
    plain.Subscribe({doomed.get(), &Listener::Hear});
    valued.Subscribe({&B, &Listener::HearValue});
    OnAnotherThread([&] {
        ActionQueue::EnqueueLateFrame({&C, &Listener::Hear});
        ActionQueue::EnqueueFrame({&C, &Listener::Break});
        valued.Invoke(nullptr, 2);
        plain.Invoke();
    });
    // The call is already on its way, so A still hears it; the destroyed listener does not.
    plain.Unsubscribe({&A, &Listener::Hear});
    doomed.reset();
    EXPECT_EQ(Take(), "");
    RunFrames(2);
    // The late action comes last though it was queued first, and plain is heard before valued
    // though it was invoked after it.
    EXPECT_EQ(Take(), "ab2c");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(SignalTest, TheQueueSpreadsABurstAndRefusesAnUnknownPhaseOnlyOffTheMainThread) {
    Engine::Object::Create("Queue").Add<ActionQueue>();
    const auto unknown = static_cast<ORM::FramePhase>(7);
    // On the main thread the action runs at once, even with a phase the queue does not know.
    ActionQueue::Enqueue({&A, &Listener::Hear}, unknown);
    EXPECT_EQ(Take(), "a");
    OnAnotherThread([&] {
        for (int i = 0; i < 901; ++i) ActionQueue::EnqueueFrame({&A, &Listener::Hear});
        EXPECT_THAT([&] { ActionQueue::Enqueue(Engine::Action(), unknown); },
                    testing::ThrowsMessage<Engine::NotImplementedError>("Action Queue for 7 is not supported."));
        ThreadHelper::MainThread("Refresh");
    });
    RunFrames();
    // One frame takes at most 900 actions; the 901st waits for the next.
    EXPECT_EQ(Take().size(), 900u);
    RunFrames();
    EXPECT_EQ(Take().size(), 1u);
    EXPECT_THAT(TakeErrors(), ElementsAre("Refresh is called from non-main thread!"));
}

TEST_F(SignalTest, PrioritiesOrderTheObserversAndEachHandlingFiresAtOnce) {
    PrioritySignal<int> signal;
    signal.OnFired.Subscribe({this, [&] { Heard += '!'; }});
    signal.Subscribe({&C, &Listener::Hear}, 999);
    signal.Subscribe({&A, &Listener::Handle}, 10);
    signal.Subscribe({&A, &Listener::Break}, 10);
    signal.Subscribe({&B, &Listener::Handle}, 10);
    signal.Subscribe({&A, &Listener::Handle}, 5000);
    signal.Invoke(nullptr, 0);
    // Lower numbers go first, and equal ones in order of subscription. The ! follows each handler
    // that returned true, before the next observer runs. A's second Handle, at 5000, adds nothing.
    EXPECT_EQ(Take(), "a!b!c");
    EXPECT_EQ(TakeErrors().size(), 1u);

    PrioritySignal<> plain;
    plain.OnFired.Subscribe({&B, &Listener::Hear});
    plain.Subscribe({&A, &Listener::Hear});
    plain.Invoke();
    plain.Unsubscribe({&A, &Listener::Hear});
    plain.Invoke();
    EXPECT_EQ(Take(), "ab");
}

TEST_F(SignalTest, SceneBindingsRunOnlyBehindAnObserver) {
    Switch& control = Build(R"(<Object name="Switch"><Switch OnChange=".:Set"/></Object>)").Require<Switch>();
    control.OnChange.Invoke(&control, 3);
    EXPECT_EQ(control.Value, 0);

    control.OnChange.Subscribe(
        {this, [&](Sender sender, int) { Heard += std::to_string(sender.As<Switch>()->Value); }});
    control.OnChange.Invoke(&control, 4);
    control.OnChange.Invoke(&control, -1);
    // The observer runs before the binding, so it sees the old value: 0 when 4 is sent, then 4
    // when -1 is sent and refused.
    EXPECT_EQ(Take(), "04");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[EditorEvent] negative")));
}

TEST_F(SignalTest, ALateSubscriptionThatRunsAgainStillDeliversOnceAndEndsWithTheListener) {
    Signal<> signal;
    auto& listener = Build(R"(<Object name="Listener"><LateListener/></Object>)").Require<LateListener>();
    listener.Init(signal);
    listener.Init(signal);
    signal.Invoke();
    EXPECT_EQ(listener.Heard, 1);

    listener.GetObject().SetActive(false);
    signal.Invoke();
    EXPECT_EQ(listener.Heard, 1);
    listener.GetObject().SetActive(true);
    listener.Init(signal);
    signal.Invoke();
    EXPECT_EQ(listener.Heard, 2);

    listener.GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(signal.HasObservers());
}

TEST_F(SignalTest, AFailuresStackLinesBecomeLinks) {
    struct Located : Engine::Exception {
        using Exception::Exception;
        std::string StackTrace() const override {
            return "  at attack() in " + Engine::Assets::Root().string() + "\\Fish.cpp:12\nkept";
        }
    };
    // The root and the backslash give way to a relative path with a slash; a line of another shape
    // stays as it is.
    ORM::SignalHelper::LogError(std::make_exception_ptr(Located("bite")), "Event");
    ORM::SignalHelper::LogError(nullptr, "Event");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(
            HasSubstr("bite\nattack() (at <a href=\"Assets/Fish.cpp\" line=\"12\">Assets/Fish.cpp:12</a>)\nkept\n"),
            "[Event] Unexpected Error - Exception is null"));
}

} // namespace
} // namespace Velmora::Games::Tidelorn
