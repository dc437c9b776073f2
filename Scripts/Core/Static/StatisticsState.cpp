/*
 * Holds one statistics history in memory and stores it as a list with a single item. The stored
 * key contains the user name from the settings, so a game must be loaded before anything here is
 * used.
 */
#include "Scripts/Core/Static/StatisticsState.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Wrappers/ListWrapper.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

std::string StoredKey() { return "Statistics_" + GameState::Settings().Username(); }

std::optional<StatisticsItem> ReadStored() {
    const std::string text = Engine::Preferences().GetString(StoredKey()).value_or("");
    if (text.empty()) return std::nullopt;
    try {
        auto stored = Engine::FromJson<ListWrapper<StatisticsItem>>(text);
        // Only the first item counts, and one without history is treated as missing.
        if (!stored.List.empty() && !stored.List.front().History.empty()) return std::move(stored.List.front());
    } catch (const std::exception& error) {
        Engine::Log::Warning("The statistics history cannot be read and starts anew: {}", error.what());
    }
    return std::nullopt;
}

} // namespace

StatisticsItem& StatisticsState::CurrentStatistics() {
    if (!m_statistics) Load();
    return *m_statistics;
}

void StatisticsState::Load() {
    m_statistics = ReadStored();
    // `Reset` also saves, so the new history replaces a text that could not be read.
    if (!m_statistics) Reset();
}

void StatisticsState::SaveStatistics() {
    Engine::Preferences().SetString(StoredKey(), Engine::ToJson(ToListWrapper(Statistics())));
}

void StatisticsState::Start(StatisticsItem statistics) {
    // Set before saving, because `SaveStatistics` reads through `CurrentStatistics`, which loads
    // when nothing is set.
    m_statistics = std::move(statistics);
    SaveStatistics();
}

} // namespace Velmora::Games::Tidelorn::Core
