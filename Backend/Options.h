#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Backend {

/// How one backend is set up. The limits' defaults are also those of the settings file.
struct Options {
    /// Holds backend.db, codes.json and the bug reports.
    std::filesystem::path Folder;

    /// Guards code redemption. While it is empty no code can be redeemed.
    std::string ServiceToken;

    /// 0 lets the system pick one.
    int Port = 0;

    /// Besides 127.0.0.1 and localhost, where browsers reach the backend through a proxy: "https://example.org".
    std::vector<std::string> PublicUrls;

    /// New players from one address in a minute.
    int SignUpsPerMinute = 10;
    std::int64_t MaxPlayers = 10'000;
    /// What one player's items may take together, keys included.
    std::size_t MaxPlayerBytes = 256 << 10;

    /// The newest are kept, and older ones removed to make room.
    std::size_t MaxReports = 200;
    std::uintmax_t MaxReportBytes = 8 << 20;
    /// Beyond this, reports are refused until some are removed.
    std::uintmax_t MaxReportsBytes = 64 << 20;

    std::chrono::seconds TokenLifetime = std::chrono::hours(1);
    /// A refresh token is replaced each time it is used, and expires if it is not used for this long.
    std::chrono::seconds RefreshTokenLifetime = std::chrono::days(90);
    std::function<std::chrono::system_clock::time_point()> Now = std::chrono::system_clock::now;

    /// Told, on a server thread, of each failure that is the backend's own.
    std::function<void(const std::string&)> OnError = [](const std::string&) {};
    /// Told when a limit begins to refuse requests, and again only after it has let one through.
    std::function<void(const std::string&)> OnLimitReached = [](const std::string&) {};
};

} // namespace Backend
