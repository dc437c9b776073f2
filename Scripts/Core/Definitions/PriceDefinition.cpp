/*
 * Looks up prices in premium currency by key. One lookup answers a key without a row with an empty
 * optional; the other builds on it and throws instead.
 */
#include "Scripts/Core/Definitions/PriceDefinition.h"

#include "Engine/Core/Exception.h"
#include "Scripts/Core/Definitions/Rows.h"

namespace Velmora::Games::Tidelorn::Core {

void PriceCurrencyData::Describe(Engine::Fields<PriceCurrencyData>& fields) {
    fields.Add("m_Key", &PriceCurrencyData::m_Key);
    fields.Add("m_Value", &PriceCurrencyData::m_Value);
}

void PriceDefinition::Describe(Engine::Fields<PriceDefinition>& fields) {
    fields.Add("m_CurrenyPrices", &PriceDefinition::m_CurrenyPrices);
}

std::optional<int> PriceDefinition::FindPrice(PriceCurrencyName key) const {
    const auto* row = FindRow(m_CurrenyPrices, key, &Core::PriceCurrencyData::Key);
    // A row with the value 0 gives an optional that holds 0, so a price of zero stays distinct
    // from no price.
    return row ? std::optional(row->Value()) : std::nullopt;
}

int PriceDefinition::GetPrice(PriceCurrencyName key) const {
    // This tests whether a price exists, not its number, so a price of 0 is returned and does not
    // throw.
    if (const auto price = FindPrice(key)) return *price;
    throw Engine::ArgumentError(fmt::format("There is no price for {}", Engine::NameOf(key)));
}

} // namespace Velmora::Games::Tidelorn::Core
