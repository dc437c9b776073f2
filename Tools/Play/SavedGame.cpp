/*
 * Writes a saved game into a data folder and reads the live one back, both by the names of the
 * stored keys. Plant turns the sections into stored texts, saves them on the device, and then runs
 * frames by hand until the coroutine Upload has put the same values into the cloud. Read needs a
 * loaded game, and walks down a dotted path from a section in memory.
 */
#include "Tools/Play/SavedGame.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Net/Http.h"
#include "Engine/Runtime.h"
#include "Engine/Time/Clock.h"
#include "Platform/Services.h"
#include "Scripts/Core/Services/Save/CloudSaveService.h"
#include "Scripts/Core/Services/Save/LocalSaveService.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/LocalState.h"

namespace Play::SavedGame {
namespace {

using namespace Velmora::Games::Tidelorn::Core;

GameStateOption KeyNamed(std::string_view name) {
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        if (Engine::NameOf(key) == name) return key;
    }
    throw Engine::ArgumentError(fmt::format("there is no saved key '{}'", name));
}

SaveValues ToSaveValues(Json sections) {
    // In whole seconds. A LastUpdated that the sections bring themselves is kept, as emplace does
    // not overwrite.
    sections.emplace("LastUpdated", Engine::Clock::UtcNow().Ticks() / Engine::TimeSpan::period::den);
    SaveValues values;
    for (const auto& [name, section] : sections.items()) {
        // A bare list is wrapped, so [1,2] is stored as {"List":[1,2]}. A string is stored as it
        // is, without JSON quotes.
        const Json stored = section.is_array() ? Json{{"List", section}} : section;
        values.emplace_back(KeyNamed(name), stored.is_string() ? stored.get<std::string>() : stored.dump());
    }
    return values;
}

// The values are taken by value, since the coroutine needs them after the call has returned. The
// services are only referred to and must outlive the task.
Engine::Task<> Upload(Platform::Services& services, SaveValues values) {
    Platform::BackendClient& backend = services.Backend;
    co_await backend.Initialize();
    services.GameServices->Activate();
    co_await services.GameServices->LogInAutomatically();
    co_await backend.SignInWithCode(co_await services.GameServices->RequestServerCode(true));
    // Cleared first, as the batch holds only the given keys and older ones would stay beside them.
    co_await backend.DeleteAllItems();

    const Engine::HttpResponse response =
        co_await Engine::Http::Send({.Method = "POST",
                                     .Url = Platform::BackendClient::ItemsUrl(backend.PlayerId(), "item-batch"),
                                     .BearerToken = backend.AccessToken(),
                                     .Json = CloudSaveService::DictionaryToJson(values)});
    if (!response.IsSuccess()) throw Engine::Exception("the cloud refused the save: " + response.Error());
}

Json Step(const Json& value, std::string_view step) {
    if (value.is_array() && step == "count") return value.size();
    const std::optional<int> index = Engine::ParseNumber<int>(step);
    // In a list of three, -1 becomes 2, while -4 wraps to a huge index, for which at() throws.
    return index ? value.at(*index < 0 ? value.size() + *index : *index) : value.at(std::string(step));
}

} // namespace

void Plant(const std::filesystem::path& dataFolder, const Json& sections) {
    const SaveValues values = ToSaveValues(sections);
    Platform::Services services(dataFolder);
    LocalSaveService::ResetSync();
    LocalSaveService::SaveKeysSync(values);
    LocalState::SetPrivacyAccepted(true);

    // Frames of no length, so that the game still starts at the time asked for.
    const Engine::Task<> upload = Upload(services, values);
    for (int frame = 0; frame < 100 && !upload.IsFinished(); ++frame) {
        Engine::Runtime::Frame(0);
        Engine::Runtime::Settle(std::chrono::minutes(1));
    }
    upload.Result();
    Engine::Runtime::Quit();
}

Json Read(std::string_view path) {
    if (!GameState::IsInitialized()) throw Engine::InvalidOperationError("the game is not loaded");
    const std::vector<std::string_view> steps = Engine::Split(path, '.');
    const GameStateOption key = KeyNamed(steps.front());
    Json value = Json::parse(TextOf(GameState::GetValues(key), key));
    // The first step has named the section, so "Creatures.List.count" goes on with List and then
    // count.
    for (const std::string_view step : std::span(steps).subspan(1)) value = Step(value, step);
    return value;
}

} // namespace Play::SavedGame
