#include "Engine/Time/GameClock.h"

#include <sstream>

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
    if (!(stream >> sinceBoot >> now)) return std::nullopt;
    stream >> bootId;
    return GameClock::Mark{bootId, TimeSpan(sinceBoot), DateTime(now)};
}

} // namespace

DateTime GameClock::Advance(const std::optional<Mark>& last, const Mark& reading) {
    if (!last) return reading.Now;
    // A boot clock behind the mark's cannot be the same boot's.
    if (last->BootId == reading.BootId && reading.SinceBoot >= last->SinceBoot) {
        return last->Now + (reading.SinceBoot - last->SinceBoot);
    }
    return std::max(last->Now, reading.Now);
}

void GameClock::KeepIn(PreferenceStore& store) {
    m_store = &store;
    m_last = FromText(store.GetString(KEY));
    store.SetProducer(KEY, [this](std::string& text) {
        if (m_last) text = ToText(*m_last);
    });
}

DateTime GameClock::Read(const Mark& reading) {
    m_last = Mark{reading.BootId, reading.SinceBoot, Advance(m_last, reading)};
    if (m_store) m_store->MarkChanged(KEY);
    return m_last->Now;
}

} // namespace Engine
