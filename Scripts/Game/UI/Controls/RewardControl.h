/*
 * Declares a behaviour that keeps a reward, two display flags, a set of localized strings and one
 * text component together in a single object. The getters hand out the kept state directly, while
 * changes go through Init or the setters.
 */
#pragma once

#include <string>

#include "Engine/Localization/LocalizedText.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

// A forward declaration is enough, because the header names the class only inside a Ref. Code that
// calls into the text needs its full definition.
class CustomText;

/// One reward as a line of text: its icon, its amount or name, and perhaps its chance.
class RewardControl final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<RewardControl>& fields);

    void Init(const Core::Reward& reward, bool showProbability, bool showValue);

    // The reference points into this control, so a caller that may outlive the control must take a
    // copy.
    const Core::Reward& Reward() const { return m_Reward; }
    void SetReward(const Core::Reward& reward);
    bool ShowProbability() const { return m_ShowProbability; }
    void SetShowProbability(bool show);
    bool ShowValue() const { return m_ShowValue; }
    void SetShowValue(bool show);

private:
    void UpdateText();
    std::string IconPart() const;
    std::string AmountPart() const;
    std::string Counted(int count, const Engine::LocalizedText& name) const;
    Engine::LocalizedText NameOf(Numbers::ResourceType type) const;
    Engine::LocalizedText NameOf(Core::TokenType type) const;

    Core::Reward m_Reward;
    // Unless something sets them, the chance is off and the value is on.
    bool m_ShowProbability = false;
    bool m_ShowValue = true;

    Engine::LocalizedText m_EnergyString;
    Engine::LocalizedText m_CurrencyString;
    Engine::LocalizedText m_PermacoinString;
    Engine::LocalizedText m_SeasoncoinString;
    Engine::LocalizedText m_SizeString;
    Engine::LocalizedText m_TimeskipString;
    Engine::LocalizedText m_MultiplierString;
    Engine::LocalizedText m_ChestBronzeString;
    Engine::LocalizedText m_ChestSilverString;
    Engine::LocalizedText m_ChestGoldString;
    Engine::Ref<CustomText> m_Text;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
