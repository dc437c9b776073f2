/*
 * Picks the suffix that follows a shortened number, from its resource type and power of ten. The
 * call operator chooses between e-notation, a row of the matching table and a generated two-letter
 * code. Tables advance one row per three powers of ten, with separate tables for negative
 * exponents.
 */
#include "Scripts/Core/Definitions/AbbreviationDefinition.h"

#include <cstdlib>

#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

using Numbers::ResourceType;

void AbbreviationDefinition::Describe(Engine::Fields<AbbreviationDefinition>& fields) {
    fields.Add("m_EnergyAbbreviations", &AbbreviationDefinition::m_EnergyAbbreviations);
    fields.Add("m_EnergyAbbreviationsNegative", &AbbreviationDefinition::m_EnergyAbbreviationsNegative);
    fields.Add("m_SizeAbbreviations", &AbbreviationDefinition::m_SizeAbbreviations);
    fields.Add("m_SizeAbbreviationsNegative", &AbbreviationDefinition::m_SizeAbbreviationsNegative);
    fields.Add("m_DefaultAbbreviations", &AbbreviationDefinition::m_DefaultAbbreviations);
    fields.Add("m_DefaultAbbreviationsNegative", &AbbreviationDefinition::m_DefaultAbbreviationsNegative);
}

const AbbreviationDefinition::Table& AbbreviationDefinition::GetAbbreviationsByResourceType(ResourceType type,
                                                                                            bool isNegative) const {
    if (type == ResourceType::Energy) return isNegative ? m_EnergyAbbreviationsNegative : m_EnergyAbbreviations;
    if (type == ResourceType::Size) return isNegative ? m_SizeAbbreviationsNegative : m_SizeAbbreviations;
    return isNegative ? m_DefaultAbbreviationsNegative : m_DefaultAbbreviations;
}

std::string AbbreviationDefinition::operator()(ResourceType type, int exponent) const {
    // Without a loaded game there is no setting to ask, and the tables are used.
    if (GameState::IsInitialized() && GameState::Settings().AbbreviationMode() == AbbreviationMode::Scientific) {
        return CalculateScenicAbbreviation(type, exponent);
    }

    const Table& table = GetAbbreviationsByResourceType(type, exponent < 0);
    // Also protects the call to front() below.
    if (table.empty()) return {};

    // Division rounds toward zero: exponent 7 gives row 2, and -4 gives row 1 of the negative
    // table.
    const int index = std::abs(exponent / 3);
    const int length = static_cast<int>(table.size());
    if (index < length) return ' ' + ClampedRow(table, index);
    return ' ' + CalculatePseudoAbbreviation(index, exponent < 0, length, table.front());
}

std::string AbbreviationDefinition::CalculateScenicAbbreviation(ResourceType type, int exponent) const {
    // The unit is the first row of the positive table, even for a negative exponent.
    const std::string& unit = ClampedRow(GetAbbreviationsByResourceType(type, false), 0);
    // Exponents 0 to 2 need no power and show the unit alone. Others are cut to a multiple of
    // three, so 7 gives "e6" and the unit. That form has no leading space, as the "e" joins the
    // digits.
    return exponent >= 0 && exponent <= 2 ? ' ' + unit : fmt::format("e{} {}", exponent / 3 * 3, unit);
}

std::string AbbreviationDefinition::CalculatePseudoAbbreviation(int index, bool isNegative, int abbreviationLength,
                                                                std::string_view baseString) {
    constexpr int LETTERS = 26;
    constexpr int CODES = 650;

    // The index must not be below the table's length. With a table of 5 rows, index 5 is code 0,
    // "AA", and index 32 is code 27, "BB". Code 649 is "YZ", the last before the infinity sign,
    // which comes without a unit. Negative exponents use small letters.
    const int code = index - abbreviationLength;
    if (code >= CODES) return "∞";
    const char first = isNegative ? 'a' : 'A';
    return fmt::format("{:c}{:c}{}", first + code / LETTERS, first + code % LETTERS, baseString);
}

} // namespace Velmora::Games::Tidelorn::Core
