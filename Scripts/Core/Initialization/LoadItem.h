#pragma once

#include <string>
#include <vector>

namespace Velmora::Games::Tidelorn::Core {

/// The progress of one loading step: either a count of units, or a set of keys that must each complete. Every step
/// forward is reported to the loader.
class LoadItem {
public:
    LoadItem(std::string name, int loadCount) : m_name(std::move(name)), m_loadTotal(loadCount) {}
    LoadItem(std::string name, std::vector<std::string> loadKeys)
        : m_name(std::move(name)), m_loadKeys(std::move(loadKeys)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<std::string>& LoadKeys() const { return m_loadKeys; }
    const std::vector<std::string>& LoadKeysCompleted() const { return m_loadKeysCompleted; }
    int LoadTotal() const { return IsKeyed() ? static_cast<int>(m_loadKeys.size()) : m_loadTotal; }
    int LoadProgress() const { return IsKeyed() ? static_cast<int>(m_loadKeysCompleted.size()) : m_loadProgress; }

    /// For counted items that are not yet complete.
    void Increment() { SetProgress(m_loadProgress + 1); }
    void SetProgress(int progress);

    /// For keyed items. A key counts once, and only if it is one of the item's.
    void Complete(const std::string& key);

    /// The name, the progress and the keys that are still missing.
    std::string ToString() const;

private:
    bool IsKeyed() const { return !m_loadKeys.empty(); }
    bool IsComplete() const { return LoadProgress() >= LoadTotal(); }
    bool IsMissing(const std::string& key) const;
    void Report() const;

    std::string m_name;
    int m_loadTotal = 0;
    int m_loadProgress = 0;
    std::vector<std::string> m_loadKeys;
    std::vector<std::string> m_loadKeysCompleted;
};

} // namespace Velmora::Games::Tidelorn::Core
