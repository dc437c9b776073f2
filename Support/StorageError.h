#pragma once

#include <stdexcept>

namespace Support {

/// A file or database could not be used. The message names it and is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is there, but what it holds cannot be trusted.
class DamagedFileError final : public StorageError {
public:
    using StorageError::StorageError;
};

} // namespace Support
