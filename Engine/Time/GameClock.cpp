/*
 * Derives the game's time from boot clock and wall clock readings and keeps the latest result as a
 * line of text in a preference store. Read passes each reading through Advance and makes the
 * outcome the new mark, from which the next reading goes on. One mutex guards the mark and the
 * store pointer, since readings may come from several threads.
 */
#include "Engine/Time/GameClock.h"

#include <sstream>

#include "Engine/Async/MainThread.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Engine {
namespace {

std::string ToText(const GameClock::Mark& mark) {
    return std::to_string(mark.SinceBoot.count()) + ' ' + std::to_string(mark.Now.Ticks()) + ' ' + mark.BootId;
}

std::optional<GameClock::Mark> FromText(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::istringstream stream(*text);
    std::int64_t sinceBoot = 0;
    std::int64_t now = 0;
    std::string bootId;
    // A boot clock never reads less than nothing; a mark that says so is damaged, and tells nothing.
    if (!(stream >> sinceBoot >> now) || sinceBoot < 0) return std::nullopt;
    // The identifier stands last, so an empty one leaves bootId empty without spoiling the
    // numbers.
    stream >> bootId;
    return GameClock::Mark{bootId, TimeSpan(sinceBoot), DateTime(now)};
}

} // namespace

DateTime GameClock::Advance(const std::optional<Mark>& last, const Mark& reading) {
    if (!last) return reading.Now;
    // A boot clock behind the mark's cannot be the same boot's.
    if (last->BootId == reading.BootId && reading.SinceBoot >= last->SinceBoot) {
        // The wall clock plays no part here: a mark of 12:00 at 100 s since boot and a reading at
        // 160 s give 12:01.
        return last->Now + (reading.SinceBoot - last->SinceBoot);
    }
    return std::max(last->Now, reading.Now);
}

void GameClock::KeepIn(PreferenceStore& store) {
    std::optional<Mark> kept = FromText(store.GetString(KEY));
    {
        const std::scoped_lock lock(m_mutex);
        m_store = &store;
        m_last = std::move(kept);
    }
    // Called after the lock is released, as the producer takes the same mutex, which is not
    // recursive. It captures this clock, which must therefore outlive its use.
    store.SetProducer(KEY, [this](std::string& text) {
        const std::scoped_lock lock(m_mutex);
        if (m_last) text = ToText(*m_last);
    });
}

DateTime GameClock::Read(const Mark& reading) {
    DateTime now;
    PreferenceStore* store = nullptr;
    {
        const std::scoped_lock lock(m_mutex);
        // Stores the computed time rather than the wall clock's, so that a later change of the
        // device's clock within this boot has no effect.
        m_last = Mark{reading.BootId, reading.SinceBoot, Advance(m_last, reading)};
        now = m_last->Now;
        store = m_store;
    }
    // A reading on another thread still updates the mark; the text picks it up when the producer
    // next runs.
    if (store && MainThread::IsCurrent()) store->MarkChanged(KEY);
    return now;
}

void GameClock::Forget() {
    const std::scoped_lock lock(m_mutex);
    m_last.reset();
}

} // namespace Engine
