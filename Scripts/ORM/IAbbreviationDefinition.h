#pragma once

#include <string>
#include <vector>

#include "Scripts/Numbers/ResourceType.h"

namespace Velmora::Games::Tidelorn::ORM {

/// The unit suffixes of amounts. Each entry of a table covers three powers of ten.
class IAbbreviationDefinition {
public:
    using Table = std::vector<std::string>;

    virtual ~IAbbreviationDefinition() = default;

    virtual const Table& EnergyAbbreviations() const = 0;
    virtual const Table& EnergyAbbreviationsNegative() const = 0;
    virtual const Table& SizeAbbreviations() const = 0;
    virtual const Table& SizeAbbreviationsNegative() const = 0;
    virtual const Table& DefaultAbbreviations() const = 0;
    virtual const Table& DefaultAbbreviationsNegative() const = 0;
    virtual const Table& GetAbbreviationsByResourceType(Numbers::ResourceType type, bool isNegative) const = 0;

    /// What follows the digits of an amount with this exponent, with its leading blank.
    virtual std::string operator()(Numbers::ResourceType type, int exponent) const = 0;
};

} // namespace Velmora::Games::Tidelorn::ORM
