#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "Engine/Data/Fields.h"
#include "Engine/Localization/LocalizedText.h"
#include "Scripts/Numbers/HugeNumber.h"
#include "Scripts/ORM/ModifierType.h"

namespace Velmora::Games::Tidelorn::Core {

/// One bonus. Its type says what it changes, and whether the float, the flag or the huge number counts.
class Modifier {
public:
    Modifier() = default;
    explicit Modifier(ORM::ModifierType type) : m_Type(type) {}
    Modifier(ORM::ModifierType type, Numbers::HugeNumber value) : Modifier(type, value.ToFloat(), false, value) {}
    Modifier(ORM::ModifierType type, float value) : Modifier(type, value, false, value) {}
    /// A template, so that an int is never taken for a flag.
    Modifier(ORM::ModifierType type, std::same_as<bool> auto value) : m_Type(type), m_BoolValue(value) {}

    static Modifier Empty() { return Modifier(ORM::ModifierType::Empty); }
    static void Describe(Engine::Fields<Modifier>& fields);

    ORM::ModifierType Type() const { return m_Type; }
    void SetType(ORM::ModifierType type) { m_Type = type; }
    float FloatValue() const { return m_FloatValue; }
    void SetFloatValue(float value) { m_FloatValue = value; }
    bool BoolValue() const { return m_BoolValue; }
    void SetBoolValue(bool value) { m_BoolValue = value; }
    Numbers::HugeNumber HugeNumberValue() const { return m_HugeNumberValue; }
    void SetHugeNumberValue(Numbers::HugeNumber value) { m_HugeNumberValue = value; }

    /// Applies the bonus to an amount. Flags leave it as it is.
    Numbers::HugeNumber ModifyValue(Numbers::HugeNumber amount) const;

    /// Stacks another bonus on this one: multipliers multiply (zero counting as one), percentages add up, flags are
    /// ORed. The `Force` forms do not look at the other's type.
    Modifier ForceAdd(const Modifier& other) const;
    Modifier ForceSubtract(const Modifier& other) const;
    Modifier ForceMultiply(const Modifier& other) const;
    Modifier ForceDivide(const Modifier& other) const;

    /// These ignore a modifier of another type.
    Modifier Add(const Modifier& other) const { return m_Type == other.m_Type ? ForceAdd(other) : *this; }
    Modifier Subtract(const Modifier& other) const { return m_Type == other.m_Type ? ForceSubtract(other) : *this; }
    Modifier Multiply(const Modifier& other) const { return m_Type == other.m_Type ? ForceMultiply(other) : *this; }
    Modifier Divide(const Modifier& other) const { return m_Type == other.m_Type ? ForceDivide(other) : *this; }
    Modifier operator+(const Modifier& other) const { return Add(other); }
    Modifier operator-(const Modifier& other) const { return Subtract(other); }
    Modifier operator*(const Modifier& other) const { return Multiply(other); }
    Modifier operator/(const Modifier& other) const { return Divide(other); }
    bool operator==(const Modifier&) const = default;

    /// For developers.
    std::string ToString() const;
    /// The value and its suffix; the placeholder, if there is one, stands in for no value.
    std::string ToUIString(std::string_view nullPlaceholder = {}) const;
    std::string ToUIPercentString() const;
    /// The type's label with this value in it.
    Engine::LocalizedText ToFullString() const;

private:
    Modifier(ORM::ModifierType type, float value, bool flag, Numbers::HugeNumber hugeValue)
        : m_Type(type), m_FloatValue(value), m_BoolValue(flag), m_HugeNumberValue(hugeValue) {}

    bool IsAllZero() const { return m_FloatValue == 0 && m_HugeNumberValue.IsZero(); }
    Modifier WithOneForZero() const;
    /// The value as text; only for the float and huge-number types.
    std::string NumberText() const;

    ORM::ModifierType m_Type = ORM::ModifierType::ShopPrice;
    float m_FloatValue = 0;
    bool m_BoolValue = false;
    Numbers::HugeNumber m_HugeNumberValue;
};

} // namespace Velmora::Games::Tidelorn::Core
