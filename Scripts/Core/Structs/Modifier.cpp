/*
 * Applies, stacks and prints a single bonus. The modifier's type settles, through `GetvalueType`,
 * `GetOperator` and `GetSuffix`, which value counts, what arithmetic it takes and how it reads.
 * Stacking works on the float, the flag and the huge number together and returns a new modifier,
 * leaving both operands as they were. In multiplicative types a zero stands for no bonus yet, so
 * adding and subtracting replace it with one before they multiply or divide.
 */
#include "Scripts/Core/Structs/Modifier.h"

#include <cmath>

#include <fmt/format.h>

#include "Scripts/ORM/ModifierTypeExtensions.h"

namespace Velmora::Games::Tidelorn::Core {

using Numbers::HugeNumber;
using ORM::ModifierType;
using ORM::ModifierValueType;
using ORM::OperationType;

namespace {

HugeNumber OneForZero(HugeNumber value) { return value.IsZero() ? HugeNumber(1) : value; }

/// Seven digits hide the noise of single precision: 1.1 x 1.1 reads 1.21.
std::string FloatText(float value) { return fmt::format("{:.7g}", value); }

} // namespace

void Modifier::Describe(Engine::Fields<Modifier>& fields) {
    fields.Add("m_Type", &Modifier::m_Type);
    fields.Add("m_FloatValue", &Modifier::m_FloatValue);
    fields.Add("m_BoolValue", &Modifier::m_BoolValue);
    fields.Add("m_HugeNumberValue", &Modifier::m_HugeNumberValue);
}

// Only numeric types change the amount, and a float is first converted so that both kinds share
// the same arithmetic.
HugeNumber Modifier::ModifyValue(HugeNumber amount) const {
    const ModifierValueType valueType = GetvalueType(m_Type);
    if (valueType != ModifierValueType::Float && valueType != ModifierValueType::HugeNumber) return amount;

    const HugeNumber value = valueType == ModifierValueType::Float ? HugeNumber(m_FloatValue) : m_HugeNumberValue;
    switch (GetOperator(m_Type)) {
        // Percentages are whole numbers, not fractions: 200 with a value of 15 becomes 230 here
        // and 170 under RemovePercent.
        case OperationType::AddPercent: return amount + amount * value / 100;
        case OperationType::RemovePercent: return amount - amount * value / 100;
        case OperationType::Multiply: return amount * value;
        case OperationType::Divide: return amount / value;
        case OperationType::Add: return amount + value;
        case OperationType::Subtract: return amount - value;
        // The One forms treat zero as no bonus and return the amount unchanged, where plain
        // Multiply would turn it into 0.
        case OperationType::OneMultiply: return amount * OneForZero(value);
        case OperationType::OneDivide: return amount / OneForZero(value);
    }
    return amount;
}

// Gives stacking a neutral start: a fresh multiplier of 0 becomes 1, so multiplying by 1.5 yields
// 1.5 and not 0. The flag is kept.
Modifier Modifier::WithOneForZero() const {
    return {m_Type, m_FloatValue == 0 ? 1 : m_FloatValue, m_BoolValue, OneForZero(m_HugeNumberValue)};
}

// From 0, adding multipliers 1.5 and 2 gives 1.5 and then 3, while percentages 10 and 15 give 25.
// An all-zero `other` is skipped because multiplying by it would wipe out the bonus.
Modifier Modifier::ForceAdd(const Modifier& other) const {
    if (IsMultiplicative(GetOperator(m_Type))) return other.IsAllZero() ? *this : WithOneForZero().ForceMultiply(other);
    return {m_Type, m_FloatValue + other.m_FloatValue, m_BoolValue || other.m_BoolValue,
            m_HugeNumberValue + other.m_HugeNumberValue};
}

// Undoes `ForceAdd`: taking multiplier 2 out of 3 leaves 1.5, and taking 1.5 out of that leaves 1,
// not 0. A flag keeps no count of its sources, so subtracting one set flag clears it.
Modifier Modifier::ForceSubtract(const Modifier& other) const {
    if (IsMultiplicative(GetOperator(m_Type))) return other.IsAllZero() ? *this : WithOneForZero().ForceDivide(other);
    return {m_Type, m_FloatValue - other.m_FloatValue, m_BoolValue && !other.m_BoolValue,
            m_HugeNumberValue - other.m_HugeNumberValue};
}

// A plain product in which zero stays zero; the neutral start is added by `ForceAdd` before it
// calls this.
Modifier Modifier::ForceMultiply(const Modifier& other) const {
    return {m_Type, m_FloatValue * other.m_FloatValue, m_BoolValue && other.m_BoolValue,
            m_HugeNumberValue * other.m_HugeNumberValue};
}

Modifier Modifier::ForceDivide(const Modifier& other) const {
    return {m_Type, m_FloatValue / other.m_FloatValue, m_BoolValue && other.m_BoolValue,
            m_HugeNumberValue / other.m_HugeNumberValue};
}

std::string Modifier::NumberText() const {
    return GetvalueType(m_Type) == ModifierValueType::Float ? FloatText(m_FloatValue)
                                                            : m_HugeNumberValue.ToPlainString(true);
}

std::string Modifier::ToString() const {
    switch (GetvalueType(m_Type)) {
        case ModifierValueType::None: return std::string(Engine::NameOf(m_Type));
        case ModifierValueType::Bool: return fmt::format("{} {}", m_BoolValue ? "True" : "False", GetSuffix(m_Type));
        default: return fmt::format("{} {}", NumberText(), GetSuffix(m_Type));
    }
}

std::string Modifier::ToUIString(std::string_view nullPlaceholder) const {
    const auto withSuffix = [this](std::string_view value) { return fmt::format("{} {}", value, GetSuffix(m_Type)); };
    switch (GetvalueType(m_Type)) {
        case ModifierValueType::None: return std::string(nullPlaceholder.empty() ? "-" : nullPlaceholder);
        case ModifierValueType::Bool: return withSuffix(m_BoolValue ? "✓" : "-");
        case ModifierValueType::HugeNumber: return withSuffix(m_HugeNumberValue.ToPlainString(false));
        case ModifierValueType::Float: break;
    }
    // Only floats reach this line. A zero float gives way to the placeholder alone, without a
    // suffix, whereas a huge-number zero has already been returned as a number.
    if (m_FloatValue == 0 && !nullPlaceholder.empty()) return std::string(nullPlaceholder);
    switch (m_Type) {
        case ModifierType::ShopPrice:
        // `std::round` takes halves away from zero, so 2.5 reads 3; the format alone would round
        // that tie to the even 2.
        case ModifierType::ResetBuyPrice: return withSuffix(fmt::format("{:.0f}", std::round(m_FloatValue)));
        case ModifierType::RandomClickableRate: return withSuffix(m_FloatValue == 0 ? "0.0001" : ToUIPercentString());
        default: return withSuffix(NumberText());
    }
}

// Returns the bare number; a percent sign or suffix is left to the caller.
std::string Modifier::ToUIPercentString() const {
    const ModifierValueType valueType = GetvalueType(m_Type);
    if (valueType == ModifierValueType::None) return "NaN";
    if (valueType == ModifierValueType::Bool) return m_BoolValue ? "100" : "0";
    if (m_Type == ModifierType::RandomClickableRate) {
        // The rate is a divisor: 400 gives 100 / 400, shown as 0.250. Zero is handled apart to
        // avoid the division.
        return m_FloatValue == 0 ? "0" : fmt::format("{:.3f}", 100 / m_FloatValue);
    }

    const bool isFloat = valueType == ModifierValueType::Float;
    switch (GetOperator(m_Type)) {
        case OperationType::AddPercent:
        case OperationType::RemovePercent: return isFloat ? NumberText() : m_HugeNumberValue.ToPlainString(false);
        case OperationType::Divide:
        case OperationType::OneDivide:
            // Shows how much a divisor takes off: dividing by 4 leaves 25 percent, so it reads
            // 75.000.
            return isFloat ? fmt::format("{:.3f}", 100 - 100 / m_FloatValue)
                           : (100 - 100 / m_HugeNumberValue).ToPlainString(true);
        default:
            // A factor becomes a percentage of the original, so 1.5 reads 150. Truncating first
            // drops the fraction, where the format alone would round it up or down.
            return isFloat ? fmt::format("{:.0f}", std::trunc(m_FloatValue * 100))
                           : (100 * m_HugeNumberValue).ToPlainString(false);
    }
}

Engine::LocalizedText Modifier::ToFullString() const {
    Engine::LocalizedText label = GetString(m_Type);
    const ModifierValueType valueType = GetvalueType(m_Type);
    if (valueType == ModifierValueType::Float || valueType == ModifierValueType::HugeNumber) {
        // The suffix follows the number without a space, unlike in `ToString`. Labels of flags and
        // of types without a value are returned with no variable set.
        label.SetVariable("value", NumberText() + std::string(GetSuffix(m_Type)));
    }
    return label;
}

} // namespace Velmora::Games::Tidelorn::Core
