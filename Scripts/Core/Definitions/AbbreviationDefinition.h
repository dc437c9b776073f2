#pragma once

#include "Engine/Data/Fields.h"
#include "Scripts/ORM/IAbbreviationDefinition.h"

namespace Velmora::Games::Tidelorn::Core {

/// The suffix tables. Past their ends come two-letter codes, and the player may choose e-notation instead.
class AbbreviationDefinition final : public ORM::IAbbreviationDefinition {
public:
    static void Describe(Engine::Fields<AbbreviationDefinition>& fields);

    const Table& EnergyAbbreviations() const override { return m_EnergyAbbreviations; }
    const Table& EnergyAbbreviationsNegative() const override { return m_EnergyAbbreviationsNegative; }
    const Table& SizeAbbreviations() const override { return m_SizeAbbreviations; }
    const Table& SizeAbbreviationsNegative() const override { return m_SizeAbbreviationsNegative; }
    const Table& DefaultAbbreviations() const override { return m_DefaultAbbreviations; }
    const Table& DefaultAbbreviationsNegative() const override { return m_DefaultAbbreviationsNegative; }
    const Table& GetAbbreviationsByResourceType(Numbers::ResourceType type, bool isNegative) const override;
    std::string operator()(Numbers::ResourceType type, int exponent) const override;

    /// "e6" and the unit.
    std::string CalculateScenicAbbreviation(Numbers::ResourceType type, int exponent) const;
    /// AA to YZ for the entries that a table of this length lacks, then "∞".
    static std::string CalculatePseudoAbbreviation(int index, bool isNegative, int abbreviationLength,
                                                   std::string_view baseString);

private:
    Table m_EnergyAbbreviations;
    Table m_EnergyAbbreviationsNegative;
    Table m_SizeAbbreviations;
    Table m_SizeAbbreviationsNegative;
    Table m_DefaultAbbreviations;
    Table m_DefaultAbbreviationsNegative;
};

} // namespace Velmora::Games::Tidelorn::Core
