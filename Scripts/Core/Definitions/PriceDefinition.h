#pragma once

#include <optional>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Scripts/Core/Enums/PriceCurrencyName.h"

namespace Velmora::Games::Tidelorn::Core {

/// What one thing costs in premium currency.
struct PriceCurrencyData {
    static void Describe(Engine::Fields<PriceCurrencyData>& fields);

    PriceCurrencyName Key() const { return m_Key; }
    int Value() const { return m_Value; }

private:
    PriceCurrencyName m_Key = PriceCurrencyName::None;
    int m_Value = 0;
};

/// The prices in premium currency.
class PriceDefinition {
public:
    static void Describe(Engine::Fields<PriceDefinition>& fields);

    const std::vector<Core::PriceCurrencyData>& PriceCurrencyData() const { return m_CurrenyPrices; }

    std::optional<int> FindPrice(PriceCurrencyName key) const;
    /// Throws if the key has no row.
    int GetPrice(PriceCurrencyName key) const;

private:
    std::vector<Core::PriceCurrencyData> m_CurrenyPrices;
};

} // namespace Velmora::Games::Tidelorn::Core
