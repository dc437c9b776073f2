#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Drawing, hashing and comparing secrets. All results are lower-case hexadecimal.
namespace Backend::Secrets {

/// Unguessable, whatever the game's own random numbers are seeded with.
std::string Draw(std::size_t bytes = 32);

/// SHA-256, which is enough for secrets that were drawn rather than chosen.
std::string Hash(std::string_view secret);

/// Takes the same time wherever the two differ.
bool Match(std::string_view left, std::string_view right);

} // namespace Backend::Secrets
