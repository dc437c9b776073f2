#pragma once

#include <stdexcept>

namespace Support {

/// A file or database could not be used. The message names it and is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Support
