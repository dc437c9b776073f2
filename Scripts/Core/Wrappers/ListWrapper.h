#pragma once

#include <vector>

#include "Engine/Data/Fields.h"
#include "Scripts/Core/Wrappers/ObservableList.h"

namespace Velmora::Games::Tidelorn::Core {

/// The stored form of a list: an object whose one member, "List", holds the items.
template <class T>
struct ListWrapper {
    std::vector<T> List;

    static void Describe(Engine::Fields<ListWrapper>& fields) { fields.Add("List", &ListWrapper::List); }

    explicit operator std::vector<T>() const { return List; }
    explicit operator ObservableList<T>() const { return ObservableList<T>(List); }
};

template <class T>
ListWrapper<T> ToListWrapper(std::vector<T> list) {
    return {std::move(list)};
}
template <class T>
ListWrapper<T> ToListWrapper(const ObservableList<T>& list) {
    return {list.ToList()};
}

} // namespace Velmora::Games::Tidelorn::Core
