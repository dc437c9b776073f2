/*
 * Builds the set-up of a run from two sources, the script and the command line. Parse first only
 * collects the options among the arguments, then applies the '@' lines of the script, and then the
 * collected ones, so that the command line wins. Both go through Apply, which throws for a name
 * that it does not know or a value that it cannot read.
 */
#include "Tools/Play/Options.h"

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Strings.h"
#include "Support/Files.h"

namespace Play {
namespace {

template <class T>
T Valid(std::optional<T> parsed, std::string_view text) {
    if (!parsed) throw Engine::ArgumentError(fmt::format("cannot read '{}'", text));
    return std::move(*parsed);
}

std::string ReadFile(const std::filesystem::path& file) { return Valid(Support::Files::Read(file), file.native()); }

} // namespace

Options Options::Parse(std::span<char*> arguments) {
    Options options;
    std::vector<std::pair<std::string_view, std::string_view>> given;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (!argument.starts_with("--")) {
            options.Script = argument;
        } else if (argument == "--tablet" || argument == "--strict" || argument == "--developer") {
            given.emplace_back(argument.substr(2), "");
        } else if (next != arguments.end()) {
            // Takes the next argument whatever it looks like, even one that starts with dashes.
            given.emplace_back(argument.substr(2), *next++);
        } else {
            throw Engine::ArgumentError(fmt::format("{} needs a value", argument));
        }
    }

    if (!options.Script.empty()) options.ReadScriptHead();
    // With "@seed 7" in the script and "--seed 9" as arguments, Seed ends as 9.
    for (const auto& [name, value] : given) options.Apply(name, value, {});
    // Checked last, as the script may name the folder too.
    if (options.DataFolder.empty()) throw Engine::ArgumentError("--data-dir is missing");
    return options;
}

void Options::ReadScriptHead() {
    const std::string text = ReadFile(Script);
    for (const std::string_view line : Engine::Split(text, '\n')) {
        if (!line.starts_with('@')) continue;
        Words words(line.substr(1));
        const std::string_view name = words.Next();
        Apply(name, words.IsEmpty() ? "" : words.Rest(), Script.parent_path());
    }
}

void Options::Apply(std::string_view name, std::string_view value, const std::filesystem::path& folder) {
    if (name == "data-dir") {
        DataFolder = value;
    } else if (name == "now") {
        Now = Valid(Engine::DateTime::FromIsoString(value), value);
    } else if (name == "seed") {
        Seed = Valid(Engine::ParseNumber<std::uint64_t>(value), value);
    } else if (name == "size") {
        Window.Size = Valid(Engine::WindowOptions::ParseSize(value), value);
    } else if (name == "tablet") {
        Window.Device = Engine::DeviceKind::Tablet;
    } else if (name == "strict") {
        IsStrict = true;
    } else if (name == "developer") {
        IsDeveloper = true;
    } else if (name == "save") {
        if (!Save) Save = Json::object();
        // A later save is merged over an earlier one: {"A":1,"B":2} and then {"B":null} leave
        // {"A":1}. A file is looked for beside the script that names it, or from the working
        // directory if the command line does.
        Save->merge_patch(Json::parse(value.starts_with('{') ? std::string(value) : ReadFile(folder / value)));
    } else if (name == "set" || name == "file") {
        Words words(value);
        const std::string key(words.Next());
        (name == "set" ? Settings : Files)[key] = words.IsEmpty() ? "" : words.Rest();
    } else {
        throw Engine::ArgumentError(fmt::format("there is no option '{}'", name));
    }
}

} // namespace Play
