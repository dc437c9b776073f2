/*
 * Checks that the settings file and the defaults compiled into Options agree, and that a bad value
 * is refused with an error naming its setting. Both tests take a lookup by name from
 * Settings::FromFile and pass a lookup to Settings::Apply, which writes into an Options. The
 * second test puts its own lookup in front of the file's.
 */
#include "Backend/Settings.h"

#include <gmock/gmock.h>

namespace Backend {
namespace {

// Found from the running executable: /x/bin/tests leads to /x/share/tidelorn/Settings.json. It is
// worked out before main, so a failure here ends the program before any test runs.
const std::filesystem::path SETTINGS =
    std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tidelorn/Settings.json";

TEST(BackendSettings, TheSettingsFileHoldsTheDefaultsOfTheOptions) {
    // Starting from zeros, a setting that Apply leaves untouched differs from any non-zero default
    // below.
    Options options{.SignUpsPerMinute = 0, .MaxPlayers = 0, .MaxPlayerBytes = 0, .MaxReports = 0};
    options.MaxReportBytes = options.MaxReportsBytes = 0;
    options.RefreshTokenLifetime = {};
    options.PublicUrls = {"https://tidelorn.example.org"};
    Settings::Apply(Settings::FromFile(SETTINGS), options);

    const Options defaults;
    EXPECT_EQ(options.SignUpsPerMinute, defaults.SignUpsPerMinute);
    EXPECT_EQ(options.MaxPlayers, defaults.MaxPlayers);
    EXPECT_EQ(options.MaxPlayerBytes, defaults.MaxPlayerBytes);
    EXPECT_EQ(options.MaxReports, defaults.MaxReports);
    EXPECT_EQ(options.MaxReportBytes, defaults.MaxReportBytes);
    EXPECT_EQ(options.MaxReportsBytes, defaults.MaxReportsBytes);
    EXPECT_EQ(options.RefreshTokenLifetime, defaults.RefreshTokenLifetime);
    EXPECT_EQ(options.PublicUrls, defaults.PublicUrls);
}

TEST(BackendSettings, NameTheSettingThatIsWrong) {
    const Settings::Lookup file = Settings::FromFile(SETTINGS);
    const std::pair<std::string, std::string> cases[] = {
        {"BACKEND_PLAYERS", "-1"},
        {"BACKEND_SIGN_UPS_PER_MINUTE", "ten"},
        {"BACKEND_REPORT_MB", "0"},
        {"BACKEND_REPORTS_MB", "1e3"},
        {"BACKEND_PLAYER_KB", "99999999999999999999"},
        {"BACKEND_REFRESH_TOKEN_DAYS", ""},
        {"BACKEND_PUBLIC_URLS", "https://a.example tidelorn.example.org"},
    };
    for (const auto& [name, value] : cases) {
        // One name gets the bad value and the others still come from the file, so nothing else
        // should make Apply throw.
        const auto setting = [&](std::string_view asked) { return asked == name ? value : file(asked); };
        Options options;
        try {
            Settings::Apply(setting, options);
            // Reached only if Apply accepted the value. The loop then goes on to the remaining
            // cases.
            ADD_FAILURE() << name << " = " << value;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(name));
        }
    }
}

} // namespace
} // namespace Backend
