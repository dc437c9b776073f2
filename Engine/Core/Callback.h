#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Engine/Core/Owner.h"

namespace Engine {

template <class Signature>
class Callback;

/// Something to call later, which is never called once its owner is gone.
///
///     {this, &Shop::Refresh}    {this, [this, id] { Buy(id); }}    &FreeFunction    [] { ... }
///
/// The function may take all the arguments, only the last, or none. Equality goes by object and method, or by free
/// function; a lambda equals only copies of its callback.
template <class Result, class... Args>
class Callback<Result(Args...)> {
    template <class Function>
    static constexpr bool TAKES_LAST = [] {
        if constexpr (sizeof...(Args) > 1) {
            return std::is_invocable_v<Function&, std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>>;
        }
        return false;
    }();

    template <class Function>
    static constexpr bool FITS =
        std::is_invocable_v<Function&, Args...> || TAKES_LAST<Function> || std::is_invocable_v<Function&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Class, class Method>
        requires std::is_function_v<Method>
    Callback(Target* target, Method Class::* method)
        : Callback(LifetimeOf(*target), BoundMethod<Class, Method>{ViewAs<Class>(target), method}, 0) {}

    template <class Target, class Function>
        requires(!std::is_member_pointer_v<Function> && FITS<Function>)
    Callback(Target* owner, Function function) : Callback(LifetimeOf(*owner), std::move(function), 0) {}

    /// A function without state needs no owner.
    template <class Function>
        requires((std::is_pointer_v<Function> || std::is_empty_v<Function>) && FITS<Function>)
    Callback(Function function) : Callback(Lifetime{}, std::move(function), 0) {}

    /// For a function that holds only values and shared objects, or that works on static state.
    template <class Function>
    static Callback Unowned(Function function) {
        return Callback(Lifetime{}, std::move(function), 0);
    }

    /// Does nothing when empty or when the owner is gone. Then, as for a function without result, it gives `Result{}`.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Body> body = m_body; // The call may destroy this callback.
        return body->Call(std::forward<Args>(args)...);
    }

    /// The same call for a caller that holds this callback until the call returns, as a walk over a list's snapshot
    /// does: that spares the copy which guards against the call destroying it.
    Result CallHeld(Args... args) const {
        if (!*this) return Result();
        return m_body->Call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_body && !m_owner.HasEnded(); }
    const Lifetime& GetLifetime() const { return m_owner; }

    bool operator==(const Callback& other) const {
        return m_body == other.m_body || (m_body && other.m_body && m_body->Equals(*other.m_body));
    }

private:
    template <class Class, class Target>
    static Class* ViewAs(Target* target) {
        return const_cast<std::remove_const_t<Target>*>(target);
    }

    template <class Class, class Method>
    struct BoundMethod {
        template <class... Given>
            requires std::is_invocable_v<Method Class::*, Class*, Given...>
        decltype(auto) operator()(Given&&... given) const {
            return (Target->*Function)(std::forward<Given>(given)...);
        }
        bool operator==(const BoundMethod&) const = default;

        Class* Target;
        Method Class::* Function;
    };

    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class Function>
    struct BodyOf final : Body {
        explicit BodyOf(Function function) : Held(std::move(function)) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                return CallWith(std::forward<Args>(args)...);
            } else if constexpr (TAKES_LAST<Function>) {
                return CallWith(std::get<sizeof...(Args) - 1>(std::forward_as_tuple(std::forward<Args>(args)...)));
            } else {
                static_assert(std::is_invocable_v<Function&>, "the function takes other arguments than the callback");
                return CallWith();
            }
        }

        template <class... Given>
        Result CallWith(Given&&... given) {
            if constexpr (std::is_void_v<Result> || std::is_void_v<std::invoke_result_t<Function&, Given...>>) {
                Held(std::forward<Given>(given)...);
                return Result();
            } else {
                return Held(std::forward<Given>(given)...);
            }
        }

        bool Equals(const Body& other) const override {
            if constexpr (std::equality_comparable<Function>) {
                const auto* same = dynamic_cast<const BodyOf*>(&other);
                return same && same->Held == Held;
            }
            return false;
        }

        Function Held;
    };

    template <class Function>
    Callback(Lifetime owner, Function function, int)
        : m_owner(std::move(owner)), m_body(new BodyOf<Function>(std::move(function))) {}

    Lifetime m_owner;
    std::shared_ptr<Body> m_body;
};

/// A callback without arguments or result.
using Action = Callback<void()>;

} // namespace Engine
