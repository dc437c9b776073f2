/*
 * Advances a loading step and passes each accepted change to the loader, if one exists. Changes
 * that add nothing are dropped before Report.
 */
#include "Scripts/Core/Initialization/LoadItem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Initialization/Loader.h"

namespace Velmora::Games::Tidelorn::Core {

void LoadItem::SetProgress(int progress) {
    // A complete item takes no more progress, so "Loaded" is logged once.
    if (IsKeyed() || IsComplete()) return;
    m_loadProgress = progress;
    Report();
}

void LoadItem::Complete(const std::string& key) {
    if (!IsMissing(key)) return;
    m_loadKeysCompleted.push_back(key);
    Report();
}

std::string LoadItem::ToString() const {
    std::string count = fmt::format("{} ({}/{})", m_name, LoadProgress(), LoadTotal());
    if (!IsKeyed()) return count;
    std::vector<std::string> missing = m_loadKeys;
    // Filtering the original list keeps the missing keys in their declared order.
    std::erase_if(missing, [this](const std::string& key) { return !IsMissing(key); });
    return fmt::format("{}: {}", count, fmt::join(missing, ", "));
}

bool LoadItem::IsMissing(const std::string& key) const {
    return std::ranges::count(m_loadKeys, key) > 0 && std::ranges::count(m_loadKeysCompleted, key) == 0;
}

void LoadItem::Report() const {
    if (IsComplete()) Engine::Log::Info("Loaded: {}", m_name);
    // The loader stores a copy, so every change has to be sent again.
    if (Loader::Exists()) Loader::Instance()->UpdateProgress(*this);
}

} // namespace Velmora::Games::Tidelorn::Core
