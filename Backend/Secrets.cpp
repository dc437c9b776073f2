/*
 * Draws random secrets from OpenSSL, and hashes and compares them through SHA-256, keeping no
 * state.
 */
#include "Backend/Secrets.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Backend::Secrets {

std::string Draw(std::size_t bytes) {
    std::vector<unsigned char> secret(bytes);
    // Failure throws, so the zeros that the buffer starts with are never returned as a secret.
    if (RAND_bytes(secret.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("The system has no random numbers to give.");
    }
    return fmt::format("{:02x}", fmt::join(secret, ""));
}

std::string Hash(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool Match(std::string_view left, std::string_view right) {
    // Hashing first gives both sides 64 characters, so the comparison stays within bounds for
    // inputs of any length.
    return CRYPTO_memcmp(Hash(left).data(), Hash(right).data(), 2 * SHA256_DIGEST_LENGTH) == 0;
}

} // namespace Backend::Secrets
