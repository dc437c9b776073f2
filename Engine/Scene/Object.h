#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Behaviour;

/// Whether a search also looks at objects that are not active.
enum class Search { Active, All };

/// A thing in the scene: a transform, the behaviours that bring it to life, and its children.
class Object final : public Owner {
public:
    /// A new, empty object; without a parent it stands at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// "Game/Interface/Status".
    std::string Path() const;

    Transform& GetTransform() const { return m_transform; }

    /// The object's own switch.
    bool IsActiveSelf() const { return m_isActiveSelf; }
    /// On, like all its ancestors, and in the scene.
    bool IsActive() const { return m_isActive; }
    void SetActive(bool active);

    /// It goes at the end of the frame, with all below it.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();
    bool IsDoomed() const { return m_isDoomed || (m_parent && m_parent->IsDoomed()); }

    Object* Parent() const { return m_parent; }
    /// Makes it the last child. With `keepWorldPose` it stays where and as large as it is, as far as that can be.
    void SetParent(Object* parent, bool keepWorldPose = false);
    /// Adding or moving a child ends a walk over these.
    std::span<const std::unique_ptr<Object>> Children() const { return m_children; }
    /// Follows a path of names, "." and "..". Null when it leads nowhere.
    Object* Find(std::string_view path);
    bool IsWithin(const Object& ancestor) const {
        return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
    }

    size_t SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(size_t index);

    std::span<const std::unique_ptr<Behaviour>> Behaviours() const { return m_behaviours; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first behaviour that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& behaviour : m_behaviours) {
            if (T* match = As<T>(behaviour.get())) return match;
        }
        return nullptr;
    }

    /// The behaviour as a `T`, or null. A root of one of the engine's kinds takes no cast, and what is not of the
    /// kind of `T` no search of the class tree.
    template <class T, class B>
    static T* As(B* behaviour) {
        if constexpr (requires { typename T::KindRoot; }) {
            if (behaviour->Kind() != T::KindRoot::KIND) return nullptr;
            if constexpr (std::is_same_v<T, typename T::KindRoot>) return static_cast<T*>(behaviour);
        }
        return dynamic_cast<T*>(behaviour);
    }

    /// The same, but it throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !m_parent ? match : m_parent->GetInParent<T>();
    }

    /// Searches this object, then those below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        const std::vector<T*> matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        for (Behaviour* behaviour : BehavioursBelow(search)) {
            if (T* match = As<T>(behaviour)) matches.push_back(match);
        }
        return matches;
    }

private:
    friend class Scene;
    friend class Blueprint;

    explicit Object(std::string name);

    /// Puts a parentless object into the scene, where it comes to life if it is active.
    static Object& Attach(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach();
    std::vector<std::unique_ptr<Object>>& Siblings() const;

    Behaviour& Adopt(std::unique_ptr<Behaviour> behaviour);
    std::vector<Behaviour*> BehavioursBelow(Search search) const;
    void CollectBehaviours(Search search, std::vector<Behaviour*>& found) const;
    void RefreshActivity();
    void PassDownActivity(bool isParentActive, std::vector<Behaviour*>& affected);
    /// Disables all behaviours from here down, tells them of their end, and ends every lifetime.
    void TearDown();
    void EndLifetimes();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string m_name;
    std::string m_tag;
    mutable Transform m_transform{*this};
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isTopOfScene = false;
    bool m_isDoomed = false;
    bool m_isTornDown = false;
};

} // namespace Engine
