/*
 * Runs queued orders on up to four detached threads, started as demand grows. An order carries a
 * background job, whose ticket and count stay with it from the call until its answer has been
 * posted to the main thread. The threads keep using the shared queue without end, so it must
 * outlive them.
 */
#include "Engine/Async/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

class Workers {
public:
    struct Order {
        BackgroundJob Job;
        std::function<void()> Work;
        std::function<void()> Answer;
    };

    void Add(Order order) {
        const std::lock_guard lock(m_mutex);
        m_orders.push_back(std::move(order));
        // A woken thread counts as idle until it takes its order, which stays queued just as long,
        // so the two compare fairly: three orders with two idle threads start another, two orders
        // do not.
        if (m_orders.size() > m_idle && m_threads < MAX_THREADS) {
            ++m_threads;
            std::thread([this] { Serve(); }).detach();
        }
        m_hasOrders.notify_one();
    }

private:
    static constexpr size_t MAX_THREADS = 4;

    [[noreturn]] void Serve() {
        for (;;) {
            Order order = Take();
            // The work's captures go first, so that what it shares with the answer is released on the main thread.
            Guard(std::exchange(order.Work, {}));
            // The order, and with it the job's count, ends after this post, so by the time the
            // count drops the answer is already in the main thread's queue.
            if (order.Answer) order.Job.Answer(std::exchange(order.Answer, {}));
        }
    }

    Order Take() {
        std::unique_lock lock(m_mutex);
        ++m_idle;
        m_hasOrders.wait(lock, [this] { return !m_orders.empty(); });
        --m_idle;
        Order order = std::move(m_orders.front());
        m_orders.pop_front();
        return order;
    }

    std::mutex m_mutex;
    std::condition_variable m_hasOrders;
    std::deque<Order> m_orders;
    size_t m_threads = 0;
    size_t m_idle = 0;
};

} // namespace

void ThreadPool::Run(std::function<void()> work, std::function<void()> answer) {
    // The job is made on the calling thread, so tickets follow the order of calls, whichever
    // worker finishes first.
    Immortal<Workers>().Add({BackgroundJob(), std::move(work), std::move(answer)});
}

} // namespace Engine
