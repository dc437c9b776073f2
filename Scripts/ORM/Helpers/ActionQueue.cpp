/*
 * Runs work at once on the main thread, and otherwise queues it under a lock until the component's
 * callback for the chosen phase drains it. Each phase has one queue for signals and one for
 * actions, so order is kept within a kind but not between the two.
 */
#include "Scripts/ORM/Helpers/ActionQueue.h"

#include <array>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"
#include "Scripts/ORM/Wrappers/Signals/Signal.h"

namespace Velmora::Games::Tidelorn::ORM {
namespace {

struct PhaseQueues {
    std::vector<Signal<>> Signals;
    std::vector<Engine::Action> Actions;
};

// Guards the queues of all three phases.
std::mutex s_lock;

PhaseQueues& QueuesOf(FramePhase phase) {
    auto& queues = Engine::Immortal<std::array<PhaseQueues, 3>>();
    const auto index = static_cast<size_t>(phase);
    // Work enqueued on the main thread never gets here, so a bad phase throws only on other
    // threads.
    if (index >= queues.size()) {
        throw Engine::NotImplementedError(
            fmt::format("Action Queue for {} is not supported.", static_cast<int>(phase)));
    }
    return queues[index];
}

void Run(const Signal<>& signal) { signal.InvokeInternal(); }
void Run(const Engine::Action& action) { Engine::Guard(action); }

template <class Entry>
void UpdateQueue(std::vector<Entry>& queue) {
    std::unique_lock lock(s_lock);
    // The limit holds for each queue: of 1000 waiting actions, 900 run now and 100 in the next
    // drain of this phase.
    const auto end = queue.begin() + std::min(queue.size(), ActionQueue::MAX_DEQUEUE_PER_FRAME);
    const std::vector<Entry> batch(queue.begin(), end);
    queue.erase(queue.begin(), end);
    // The batch is a copy, so it can run unlocked while other threads go on enqueuing.
    lock.unlock();

    for (const Entry& entry : batch) Run(entry);
}

} // namespace

ENGINE_BEHAVIOUR(ActionQueue);

void ActionQueue::Enqueue(Engine::Action action, FramePhase phase) {
    // The phase is ignored here, and the action finishes before the call returns.
    if (ThreadHelper::IsMainThread()) return action();
    const std::lock_guard lock(s_lock);
    QueuesOf(phase).Actions.push_back(std::move(action));
}

void ActionQueue::Enqueue(const Signal<>& signal, FramePhase phase) {
    if (ThreadHelper::IsMainThread()) return signal.InvokeInternal();
    const std::lock_guard lock(s_lock);
    QueuesOf(phase).Signals.push_back(signal);
}

void ActionQueue::EnqueueFrame(const Signal<>& signal) { Enqueue(signal, FramePhase::Frame); }
void ActionQueue::EnqueueLateFrame(const Signal<>& signal) { Enqueue(signal, FramePhase::LateFrame); }
void ActionQueue::EnqueuePhysicsStep(const Signal<>& signal) { Enqueue(signal, FramePhase::PhysicsStep); }

void ActionQueue::Drain(FramePhase phase) {
    UpdateQueue(QueuesOf(phase).Signals);
    UpdateQueue(QueuesOf(phase).Actions);
}

} // namespace Velmora::Games::Tidelorn::ORM
