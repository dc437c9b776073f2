#pragma once

#include "Engine/Data/Fields.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Wrappers/ListWrapper.h"

namespace Velmora::Games::Tidelorn::Core {

/// Makes the sections of the game state, new or from their stored texts, and hooks the lists so that they save
/// themselves. Nothing here touches a slot, so a load can read everything before it installs anything.
class GameStateFactory {
public:
    template <std::derived_from<GameStateContentBase> T>
    static std::shared_ptr<T> Create() {
        auto section = std::make_shared<T>();
        // A new game needs none of the migrations of older saves.
        if constexpr (std::same_as<T, Settings>) section->SetBalancingVersion(Settings::BALANCING_VERSION);
        return section;
    }

    template <std::derived_from<GameStateContentItemBase> T>
    static std::shared_ptr<RecordList<T>> CreateList() {
        if constexpr (std::same_as<T, Creature>) {
            return Attached<T>({Creature::Zero(), Creature::First()});
        } else {
            return Attached<T>({});
        }
    }

    /// An empty text gives the defaults; one that cannot be read throws.
    template <std::derived_from<GameStateContentBase> T>
    static std::shared_ptr<T> Load(const SaveValues& values) {
        const std::string_view text = TextOf(values, T::OPTION);
        if (text.empty()) return Create<T>();
        auto section = std::make_shared<T>();
        Engine::FromJson(text, *section);
        return section;
    }

    template <std::derived_from<GameStateContentItemBase> T>
    static std::shared_ptr<RecordList<T>> LoadList(const SaveValues& values) {
        ListWrapper<std::shared_ptr<T>> stored;
        if (const std::string_view text = TextOf(values, T::OPTION); !text.empty()) Engine::FromJson(text, stored);
        return stored.List.empty() ? CreateList<T>() : Attached(std::move(stored.List));
    }

    /// Keeps creatures in the order of their ids, and saves the whole game whenever an item comes or goes.
    template <class T>
    static void AttachList(RecordList<T>& list) {
        if (list.ItemAdded.HasObservers()) return;
        if constexpr (std::same_as<T, Creature>) list.AutoReorder(&Creature::Id);
        const auto save = [] {
            GameState::UpdateHelpers(T::OPTION);
            GameState::SaveSync(GameStateOption::All);
        };
        list.ItemAdded.Subscribe(save);
        list.ItemRemoved.Subscribe(save);
    }

private:
    template <class T>
    static std::shared_ptr<RecordList<T>> Attached(std::vector<std::shared_ptr<T>> items) {
        auto list = std::make_shared<RecordList<T>>(std::move(items));
        AttachList(*list);
        return list;
    }
};

} // namespace Velmora::Games::Tidelorn::Core
