#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <unistd.h>

#include "Engine/Core/Exception.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Time/Clock.h"
#include "Support/Files.h"
#include "Tools/Play/Commands.h"
#include "Tools/Play/Relaunch.h"
#include "Tools/Play/SavedGame.h"

namespace Play {
namespace {

void Say(const Json& reply) {
    std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

/// One line of standard input, read a byte at a time: the next launch reads on from where this one stopped.
bool ReadStandardLine(std::string& line) {
    line.clear();
    for (char next = 0;;) {
        const ssize_t count = read(STDIN_FILENO, &next, 1);
        if (count < 0 && errno == EINTR) continue;
        if (count != 1) return !line.empty();
        if (next == '\n') return true;
        line += next;
    }
}

void Prepare(const Options& options, const std::optional<Relaunch>& earlier) {
    if (earlier)
        Engine::Clock::UseStepped(earlier->Now, earlier->SinceBoot, earlier->Boot);
    else
        Engine::Clock::UseStepped(options.Now);
    const auto configure = [&] {
        for (const auto& [name, value] : options.Settings) Engine::Configuration::Set(name, value);
    };
    configure();
    if (!earlier) {
        if (!options.Files.empty()) std::filesystem::create_directories(options.DataFolder);
        for (const auto& [name, contents] : options.Files) Support::Files::Write(options.DataFolder / name, contents);
        if (options.Save) SavedGame::Plant(options.DataFolder, *options.Save);
        // The services that planted the save took the overrides with them.
        configure();
    }
    Engine::Random::Seed(options.Seed + (earlier ? earlier->LinesDone : 0));
}

/// One game, from its launch to the end of the commands or to the next launch.
class Launch {
public:
    Launch(const Options& options, char** arguments, const std::optional<Relaunch>& earlier)
        : m_options(options), m_arguments(arguments), m_player(options), m_commands(m_player, options.Seed) {
        if (!earlier) return;
        m_commands.Remembered() = earlier->Remembered;
        m_linesDone = earlier->LinesDone;
    }

    /// False if a script has failed. Without one, the commands come from standard input.
    bool Run(std::istream* script) {
        std::string line;
        const auto next = [&] {
            return script ? static_cast<bool>(std::getline(*script, line)) : ReadStandardLine(line);
        };
        // A script is read again from its start; standard input goes on where the last launch left it.
        const size_t skipped = script ? m_linesDone : 0;
        for (size_t number = script ? 1 : m_linesDone + 1; next(); ++number) {
            const Words words(line);
            if (number <= skipped || words.IsEmpty() || line.starts_with('#') || line.starts_with('@')) continue;
            m_linesDone = number;
            try {
                Say(Carry(line));
            } catch (const std::exception& error) {
                Say({{"ok", false}, {"error", error.what()}, {"line", number}});
                if (!m_options.Script.empty()) return false;
            }
        }
        m_player.Quit();
        RefuseErrors();
        return true;
    }

private:
    Json Carry(std::string_view line) {
        using Engine::Clock;
        Words words(line);
        const bool isReboot = words.Accept("reboot");
        const bool isKill = isReboot || words.Accept("kill");
        if (!isKill && !words.Accept("restart")) return m_commands.Run(line);

        const Engine::TimeSpan span = Engine::FromSeconds(words.IsEmpty() && !isReboot ? 0 : words.Number());
        words.ExpectEnd();
        if (!isKill) m_player.Quit();
        RefuseErrors();
        Say({{"ok", true}});
        if (isReboot)
            Clock::Reboot(span);
        else
            Clock::Skip(span);
        Relaunch{m_linesDone, Clock::UtcNow(), Clock::SinceBoot(), Clock::SteppedBoot(), m_commands.Remembered()}
            .Execute(m_arguments);
    }

    void RefuseErrors() const {
        if (!m_options.IsStrict || m_player.Errors.empty()) return;
        throw Engine::Exception(fmt::format("errors were logged: {}", fmt::join(m_player.Errors, " | ")));
    }

    const Options& m_options;
    char** m_arguments;
    Player m_player;
    Commands m_commands;
    size_t m_linesDone = 0;
};

} // namespace
} // namespace Play

int main(int count, char** arguments) {
    using namespace Play;
    // Under load, Mesa's software rasteriser now and then gives a pixel's last bit otherwise when it shares the frame
    // among threads. Drawn on one thread, the same run always gives the same picture.
    setenv("LP_NUM_THREADS", "0", 0);
    std::optional<Options> options;
    try {
        options = Options::Parse(std::span(arguments, count).subspan(1));
        const std::optional<Relaunch> earlier = Relaunch::Inherited();
        Prepare(*options, earlier);
        std::ifstream script(options->Script);
        Launch launch(*options, arguments, earlier);
        return launch.Run(options->Script.empty() ? nullptr : &script) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tidelorn-play: {}\n{}", error.what(), options ? "" : Options::USAGE);
        return options ? EXIT_FAILURE : 2;
    }
}
