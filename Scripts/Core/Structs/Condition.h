#pragma once

#include <span>

#include "Scripts/Core/Enums/CompairOperatorType.h"
#include "Scripts/Core/Enums/ConditionType.h"
#include "Scripts/Numbers/Resource.h"

namespace Velmora::Games::Tidelorn::Core {

/// Compares one value of the player's progress with a target. Achievements and bundles are unlocked by lists of these.
class Condition {
public:
    /// Whether a condition holds, and how far along a progress bar it is.
    struct Result {
        Result(bool met) : IsConditionMet(met), Progress(met ? 1 : 0), ProgressMax(1) {}
        Result(bool met, int progress, int progressMax);
        /// Measures orders of magnitude, in percent.
        Result(bool met, Numbers::HugeNumber progress, Numbers::HugeNumber progressMax);

        explicit operator bool() const { return IsConditionMet; }
        std::string ToString() const;

        bool IsConditionMet;
        int Progress;
        int ProgressMax;
    };

    static void Describe(Engine::Fields<Condition>& fields);

    ConditionType Type() const { return m_Type; }
    CompairOperatorType Operator() const { return m_Operator; }
    int Value() const { return m_Value; }
    int IntValue() const { return m_Value; }
    bool BoolValue() const { return m_BoolValue; }
    Numbers::HugeNumber HugeNumberValue() const { return m_HugeNumberValue; }

    Result Evaluate() const;
    operator Result() const { return Evaluate(); }
    explicit operator bool() const { return Evaluate().IsConditionMet; }

private:
    Result OwnsCreature() const;
    template <class Definition>
    Result CompareCount(int (*count)(const Definition&)) const;
    Result CompareBalance(Numbers::ResourceType type) const;
    Result Compare(bool flag) const;
    Result Compare(int current) const;
    Result Compare(Numbers::HugeNumber current) const;

    ConditionType m_Type{};
    CompairOperatorType m_Operator = CompairOperatorType::None;
    int m_Value = 0;
    bool m_BoolValue = false;
    Numbers::HugeNumber m_HugeNumberValue;
};

namespace ConditionExtensions {

/// Met when all are, with their progress summed.
Condition::Result Evaluate(std::span<const Condition> conditions);

} // namespace ConditionExtensions

} // namespace Velmora::Games::Tidelorn::Core
