/*
 * Connects the targets to libFuzzer, whose two entry points are at the end. The first picks a
 * target by the first argument and loads the game's definitions once; the second hands every input
 * to that target within the same process, so state carries over unless a target resets it.
 */
#include <fmt/format.h>

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {
namespace {

using Target = void (*)(std::string_view);

/// The fuzzer leaves options with two dashes alone.
constexpr std::pair<std::string_view, Target> TARGETS[] = {
    {"--sections", &Sections},          {"--text", &RichText},           {"--numbers", &NumberText},
    {"--redemption", &RedemptionReply}, {"--backend", &BackendHandlers}, {"--form", &BackendForm}};

// Set before any input arrives, since initialisation exits when no option matches; the input
// handler relies on that.
Target s_target = nullptr;

void LoadDefinitions() {
    // A fixed start date keeps a finding from depending on the day it is played again.
    Engine::Clock::UseStepped(Engine::DateTime::FromCivil(2026, 6, 1, 12));
    Engine::Scene::Load(Engine::Template::Define(
        "Fuzz", R"(<Object name="Fuzz"><ActionQueue/><Object template="Managers/DefinitionStore"/></Object>)"));
    while (!Velmora::Games::Tidelorn::Core::DefinitionStore::Instance()->IsLoaded()) {
        Engine::BackgroundJob::WaitForAll(std::chrono::minutes(1));
        Engine::Runtime::Frame(0.1);
    }
}

} // namespace

void Require(bool holds, std::string_view promise, std::source_location where) {
    if (holds) return;
    fmt::print(stderr, "{}:{}: broken promise: {}\n", where.file_name(), where.line(), promise);
    std::abort();
}

} // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    for (const auto& [option, target] : Fuzz::TARGETS) {
        if (*count > 1 && (*arguments)[1] == option) Fuzz::s_target = target;
    }
    if (!Fuzz::s_target) {
        fmt::print(stderr, "Usage: tidelorn-fuzz --TARGET [the fuzzer's options] [FOLDER or FILE]...\n");
        std::exit(2);
    }
    Fuzz::LoadDefinitions();
    // Runs on a normal exit only: std::abort() in Require() skips such handlers.
    std::atexit([] { Engine::Runtime::Quit(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    Fuzz::s_target({bytes, size});
    return 0;
}
