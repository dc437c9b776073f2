#pragma once

namespace Velmora::Games::Tidelorn::ORM {

/// Marks the visual model of a creature or a bundle.
class IModel {
public:
    virtual ~IModel() = default;
};

} // namespace Velmora::Games::Tidelorn::ORM
