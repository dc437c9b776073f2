/*
 * Pairs a HugeNumber with a ResourceType and forwards arithmetic and comparison to the number.
 * Each arithmetic operator computes a plain HugeNumber and passes it through With, which puts the
 * type back on. A Resource converts implicitly to its amount, so it can also be the right operand,
 * where its type is dropped without a check.
 */
#pragma once

#include <concepts>

#include "Scripts/Numbers/HugeNumber.h"
#include "Scripts/Numbers/ResourceType.h"

namespace Velmora::Games::Tidelorn::Numbers {

/// An amount without a type.
template <class T>
concept PlainAmount = std::same_as<T, HugeNumber> || std::same_as<T, int> || std::same_as<T, float>;

/// An amount and what it counts. Arithmetic keeps the type of the first Resource among its operands; ordering ignores
/// types.
class Resource {
public:
    constexpr Resource() = default;
    explicit Resource(ResourceType type) : m_ResourceType(type) {}
    Resource(ResourceType type, HugeNumber amount) : m_ResourceType(type), m_Amount(amount) {}
    /// A plain amount counts energy.
    Resource(PlainAmount auto amount) : m_Amount(amount) {}

    static void Describe(Engine::Fields<Resource>& fields);

    static Resource Energy() { return Resource(ResourceType::Energy); }
    static Resource Food() { return Resource(ResourceType::Size); }
    static Resource Permacoin() { return Resource(ResourceType::Permacoin); }
    static Resource Seasoncoin() { return Resource(ResourceType::Seasoncoin); }
    static Resource Currency() { return Resource(ResourceType::Currency); }

    ResourceType Type() const { return m_ResourceType; }
    // Only relabels: the amount is not converted.
    void SetType(ResourceType type) { m_ResourceType = type; }
    HugeNumber Amount() const { return m_Amount; }
    void SetAmount(HugeNumber amount) { m_Amount = amount; }

    operator HugeNumber() const { return m_Amount; }
    // Unlike the conversion to HugeNumber, this needs a cast. ToInt clamps, so 5e12 gives the
    // largest int.
    explicit operator int() const { return m_Amount.ToInt(); }
    explicit operator float() const { return m_Amount.ToFloat(); }

    /// Always throws: a player's text needs the unit suffixes, which ResourceExtensions adds.
    [[noreturn]] std::string ToString() const;
    /// For developers: "12.5e3 [e]".
    std::string ToPreviewString() const;

    bool Equals(Resource other) const { return *this == other; }
    // Mixes in the type because equality compares it too; ordering does not.
    std::size_t GetHashCode() const { return m_Amount.GetHashCode() * 31 + static_cast<std::size_t>(m_ResourceType); }

    Resource operator+() const { return With(+m_Amount); }
    Resource operator-() const { return With(-m_Amount); }
    // A Resource on the right converts to its bare amount first, so adding food to energy gives
    // energy.
    Resource& operator+=(HugeNumber other) { return *this = With(m_Amount + other); }
    Resource& operator-=(HugeNumber other) { return *this = With(m_Amount - other); }

    // Accepts another Resource as well as plain amounts, through the implicit conversion to
    // HugeNumber.
    friend Resource operator+(Resource a, std::convertible_to<HugeNumber> auto b) {
        return a.With(a.m_Amount + HugeNumber(b));
    }
    friend Resource operator-(Resource a, std::convertible_to<HugeNumber> auto b) {
        return a.With(a.m_Amount - HugeNumber(b));
    }
    friend Resource operator*(Resource a, std::convertible_to<HugeNumber> auto b) {
        return a.With(a.m_Amount * HugeNumber(b));
    }
    // Throws when b is zero and the amount is not, as HugeNumber's division does.
    friend Resource operator/(Resource a, std::convertible_to<HugeNumber> auto b) {
        return a.With(a.m_Amount / HugeNumber(b));
    }
    // The left side is limited to plain amounts. If it also took a Resource, the sum of two
    // Resources would match this overload and the one above, and be ambiguous.
    friend Resource operator+(PlainAmount auto a, Resource b) { return b.With(a + b.m_Amount); }
    friend Resource operator-(PlainAmount auto a, Resource b) { return b.With(a - b.m_Amount); }
    friend Resource operator*(PlainAmount auto a, Resource b) { return b.With(a * b.m_Amount); }
    friend Resource operator/(PlainAmount auto a, Resource b) { return b.With(a / b.m_Amount); }

    friend bool operator==(const Resource&, const Resource&) = default;
    // An int or float goes to HugeNumber's scalar overloads, which do not normalise it: an amount
    // of 5 equals 5, but one held as 1.5e3 does not equal 1500.
    friend bool operator==(Resource a, PlainAmount auto b) { return a.m_Amount == b; }
    // Equal amounts of different types are equivalent here yet unequal under ==, so `a <= b` and
    // `a >= b` can both hold while `a == b` is false.
    friend std::partial_ordering operator<=>(Resource a, Resource b) { return a.m_Amount <=> b.m_Amount; }
    friend std::partial_ordering operator<=>(Resource a, PlainAmount auto b) { return a.m_Amount <=> b; }

private:
    Resource With(HugeNumber amount) const { return {m_ResourceType, amount}; }

    // The constructor from a plain amount relies on this default to make it energy.
    ResourceType m_ResourceType = ResourceType::Energy;
    HugeNumber m_Amount;
};

} // namespace Velmora::Games::Tidelorn::Numbers
