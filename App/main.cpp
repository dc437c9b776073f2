/*
 * Starts the game from its command line. ParseOptions turns the arguments into an Options, or ends
 * the process through Refuse or Answer. Play then sets up the services, strings, window, sound and
 * first scene, and hands over to Run. What fails after parsing travels as an exception to main,
 * which prints it and returns the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <future>

#include "Engine/Audio/Audio.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/BuildInfo.h"
#include "Engine/Host/MessageBox.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Services.h"
#include "Scripts/Core/Services/Save/SaveBackups.h"
#include "Scripts/Game/Debug/DeveloperTools.h"

namespace {

using namespace Velmora::Games::Tidelorn;

constexpr std::string_view USAGE =
    R"(Usage: tidelorn [--data-dir DIR] [--size WxH] [--tablet] [--restore FILE] [--error-box] [--developer]
                [--help] [--version]

  --data-dir DIR  where the saved game is kept (default: $XDG_DATA_HOME/tidelorn)
  --size WxH      the window's size in pixels (default: fitted to the display)
  --tablet        a landscape tablet instead of a phone
  --restore FILE  goes back to the game in a preferences-<date>.db; the present one is kept in the same way
  --error-box     explains a failed start in a message box too, for launchers without a terminal
  --developer     shows the developer panel
)";
// Differs from the EXIT_FAILURE that main returns for an exception, so a launcher can tell a
// mistyped command from a failed start.
constexpr int EXIT_USAGE = 2;

struct Options {
    std::filesystem::path DataFolder;
    Engine::WindowOptions Window{.Title = "Tidelorn", .Icon = "Art/Brand/AppIcon.png"};
    std::filesystem::path FileToRestore;
    bool HasErrorBox = false;
    bool IsDeveloper = false;
};

// std::exit does not unwind the stack, so the callers' locals are not destroyed. Nothing is lost
// by it here, since parsing ends before Play has opened anything.
[[noreturn]] void Refuse(std::string_view problem) {
    fmt::print(stderr, "tidelorn: {}\n{}", problem, USAGE);
    std::exit(EXIT_USAGE);
}

[[noreturn]] void Answer(std::string_view text) {
    fmt::print("{}", text);
    std::exit(EXIT_SUCCESS);
}

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the argument after the option and steps past it, so that the loop goes on with the
        // next option. An empty value is refused like a missing one, so DataFolder is still empty
        // after the loop only if --data-dir was not given.
        const auto value = [&] {
            if (next == arguments.end() || !**next) Refuse(fmt::format("{} needs a value", option));
            return *next++;
        };
        if (option == "--data-dir") {
            options.DataFolder = value();
        } else if (option == "--size") {
            options.Window.Size = Engine::WindowOptions::ParseSize(value());
            if (!options.Window.Size) Refuse("--size takes a width and a height from 160 to 8192, such as 540x1170");
        } else if (option == "--tablet") {
            options.Window.Device = Engine::DeviceKind::Tablet;
        } else if (option == "--restore") {
            options.FileToRestore = value();
        } else if (option == "--error-box") {
            options.HasErrorBox = true;
        } else if (option == "--developer") {
            options.IsDeveloper = true;
        } else if (option == "--help") {
            Answer(USAGE);
        } else if (option == "--version") {
            Answer(fmt::format("tidelorn {}\n", Engine::BuildInfo::Version()));
        } else {
            Refuse(fmt::format("unknown option {}", option));
        }
    }
    if (options.DataFolder.empty()) options.DataFolder = Support::DataFolder::DefaultPath("tidelorn");
    return options;
}

void Play(const Options& options) {
    // Before the data folder is touched, so that a backup that is refused leaves all of it as it was.
    if (!options.FileToRestore.empty()) Core::SaveBackups::RestoreOnNextLoad(options.FileToRestore);
    // Declared before the application and the tools, and so destroyed after them.
    const Platform::Services services(options.DataFolder);

    // Read while the window opens, which takes longer.
    std::future<void> strings = std::async(std::launch::async, &Engine::Localization::Load);
    Engine::Application application(options.Window);
    if (const auto silence = Engine::Audio::OpenDevice()) fmt::print(stderr, "Playing without sound: {}.\n", *silence);
    // Waits for the loading to end and rethrows what it threw, so that a failure there reaches
    // main too. The locale is selected only afterwards, when the other thread is done with the
    // strings.
    strings.get();
    Engine::Localization::SelectSystemLocale();
    Engine::Scene::Load(Engine::Template("Scenes/Loading"));
    // Declared outside the `if`, so that the tools last through Run.
    std::optional<Game::DeveloperTools> tools;
    if (options.IsDeveloper) tools.emplace();
    application.Run();
}

} // namespace

int main(int count, char** arguments) {
    // Declared outside the `try`, so that the handler can read HasErrorBox. If ParseOptions itself
    // throws, nothing has been assigned and the defaults stand: the error is printed, but no box
    // is shown.
    Options options;
    try {
        options = ParseOptions(std::span(arguments, count).subspan(1));
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tidelorn: {}\n", error.what());
        if (options.HasErrorBox) Engine::ShowErrorBox(options.Window.Title, error.what());
        return EXIT_FAILURE;
    }
}
