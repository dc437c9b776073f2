#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Backend {

/// How one backend is set up.
struct Options {
    /// Holds backend.db, codes.json and the bug reports.
    std::filesystem::path Folder;

    /// Guards code redemption. While it is empty no code can be redeemed.
    std::string ServiceToken;

    /// 0 lets the system pick one.
    int Port = 0;

    /// Besides 127.0.0.1 and localhost, where browsers reach the backend through a proxy: "https://example.org".
    std::vector<std::string> PublicUrls;

    std::chrono::seconds TokenLifetime = std::chrono::hours(1);
    /// A refresh token is replaced each time it is used, and expires if it is not used for this long.
    std::chrono::seconds RefreshTokenLifetime = std::chrono::days(90);
    std::function<std::chrono::system_clock::time_point()> Now = std::chrono::system_clock::now;

    /// Told, on a server thread, of each failure that is the backend's own.
    std::function<void(const std::string&)> OnError = [](const std::string&) {};
};

} // namespace Backend
