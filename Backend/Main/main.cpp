/*
 * Runs the backend as a program of its own. ParseOptions reads the arguments and the service
 * token, and Serve adds the settings, opens the data folder, starts the server and sleeps until a
 * signal stops it. A bad command line exits with 2, an exception from Serve with 1, and a
 * requested stop with 0.
 */
#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>
#include <span>

#include "Backend/Server.h"
#include "Backend/Settings.h"
#include "Support/DataFolder.h"

namespace {

// Must stay relative: with a leading slash, joining it to the program's folder would discard that
// folder.
constexpr const char* SETTINGS = "share/tidelorn/Settings.json";

constexpr std::string_view USAGE = R"(Usage: tidelorn-backend --data-dir DIR [--port N]

Serves sign-in, cloud save, codes and bug reports on 127.0.0.1 until it is interrupted, and prints its address.
Codes are read from DIR/codes.json, and are redeemed only with the token in TIDELORN_SERVICE_TOKEN.
Its limits are settings, TIDELORN_BACKEND_PLAYERS and the like, with their defaults in share/tidelorn/Settings.json.
)";

std::optional<int> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The type of `port` sets the range, so 65536 is an error, as is -1. The check of `end`
    // refuses trailing text, such as "80x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return port;
}

std::optional<Backend::Options> ParseOptions(std::span<char*> arguments) {
    Backend::Options options;
    // Options come in pairs of name and value. A name without a value is left over after the loop
    // and refused below.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--data-dir") {
            options.Folder = arguments[1];
        } else if (const auto port = ParsePort(arguments[1]); port && name == "--port") {
            options.Port = *port;
        } else {
            return std::nullopt;
        }
    }
    if (!arguments.empty() || options.Folder.empty()) return std::nullopt;
    if (const char* token = std::getenv("TIDELORN_SERVICE_TOKEN")) options.ServiceToken = token;
    // The line break is joined on first, so that a message and its end go out in a single write to
    // the stream.
    options.OnError = [](const std::string& message) { std::cerr << message + '\n'; };
    options.OnLimitReached = options.OnError;
    return options;
}

void Serve(Backend::Options options) {
    // Blocked before the server's threads start, so that the signals wait for this thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // Goes up from the program's own folder, wherever it was started from:
    // /opt/game/bin/tidelorn-backend reads /opt/game/share/tidelorn/Settings.json.
    Backend::Settings::Apply(Backend::Settings::FromFile(program.parent_path().parent_path() / SETTINGS), options);

    // Declared before the server, so that it is released only after the server has been destroyed.
    const Support::DataFolder folder(options.Folder, {"backend.db"});
    const Backend::Server server(options);
    // Flushed at once, since output to a pipe is buffered and a launcher waiting for the address
    // would otherwise not see it.
    std::cout << server.Address() << '\n' << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << USAGE;
        return 0;
    }
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        Serve(*options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
