#pragma once

#include <array>
#include <string>

#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// One pack of premium currency, which also brings VIP experience. The player's first pack gives double.
class CurrencyItem {
public:
    static constexpr std::array CURRENCY_BUNDLES{60, 300, 980, 1980, 3280, 6480};
    static constexpr std::array CURRENCY_BUNDLES_XP{100, 500, 1500, 3000, 5000, 10000};

    /// Carries the currency received.
    Signal<Numbers::Resource> OnBuySuccess{true};

    explicit CurrencyItem(int index) : m_index(index) {}

    int Index() const { return m_index; }
    int DisplayAmount() const { return CURRENCY_BUNDLES.at(static_cast<std::size_t>(m_index)); }
    int XP() const { return CURRENCY_BUNDLES_XP.at(static_cast<std::size_t>(m_index)); }
    /// With the sale and the VIP bonus.
    int RecievedAmount() const;
    static bool IsOnSale();
    static bool IsVIPReduced();
    static std::string VIPReduction();

    bool Buy(Engine::Callback<void(Numbers::Resource)> success = {});

private:
    bool GiveReward() const;

    int m_index;
};

} // namespace Velmora::Games::Tidelorn::Game
