/*
 * Keeps a list of codes awaiting confirmation for each player in the device's preferences, and
 * works it off against the service. Note adds a code; Send compares the signed-in player's list
 * with the codes that the game records, and has Confirm report the recorded ones. A code leaves
 * the list through Forget; one whose request fails stays for a later Send. Note and Forget each
 * read the whole list afresh, alter it and write it back.
 */
#include "Scripts/Game/UI/Modals/CodeConfirmations.h"

#include <map>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Static/GameState.h"
#include "Support/Url.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using namespace Engine;
using namespace Core;

namespace {

constexpr std::string_view KEY = "UnconfirmedCodes";
constexpr int NOT_FOUND = 404;

/// The codes of each player.
using Noted = std::map<std::string, std::vector<std::string>>;

Noted Read() {
    const std::optional<std::string> text = Preferences().GetString(KEY);
    if (!text) return {};
    try {
        return FromJson<Noted>(*text);
    } catch (const std::exception&) {
        Log::Warning("The codes to confirm are unreadable, and are left unconfirmed");
        return {};
    }
}

// With nobody left in the map the key itself goes, which Read takes for an empty list.
void Write(const Noted& noted) {
    if (noted.empty()) {
        Preferences().DeleteKey(KEY);
    } else {
        Preferences().SetString(KEY, ToJson(noted));
    }
}

} // namespace

void CodeConfirmations::Note(const std::string& playerId, const std::string& code) {
    Noted noted = Read();
    // The index creates an empty list for a player's first code; the search below keeps a code
    // from being listed twice.
    std::vector<std::string>& codes = noted[playerId];
    if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
    Write(noted);
}

Task<> CodeConfirmations::Send(Service service, bool isGameDiscarded) {
    const std::string playerId = AuthenticationHelper::PlayerID();
    const Noted noted = Read();
    const auto codes = noted.find(playerId);
    if (codes == noted.end()) co_return;

    // Taken before the flush, which vouches only for what was saved before it.
    const std::vector<std::string> recorded = GameState::Stats().RedeemedCodes();
    // A game about to be discarded skips the flush altogether. If the flush fails, the codes all
    // stay noted.
    if (!isGameDiscarded && !co_await GameState::FlushAll()) co_return;
    // The loop walks this call's own copy, so Forget can rewrite the stored list meanwhile.
    for (const std::string& code : codes->second) {
        // A kill took the game that had the code's rewards, so the service is to grant it again.
        const bool isLost = std::ranges::find(recorded, code) == recorded.end();
        // A lost code is forgotten without a request, since the right-hand side is then not
        // evaluated.
        if (isLost || co_await Confirm(service, playerId, code)) Forget(playerId, code);
    }
}

void CodeConfirmations::Forget(const std::string& playerId, const std::string& code) {
    // Read again, since another code may have been noted while this one was confirmed.
    Noted noted = Read();
    const auto codes = noted.find(playerId);
    if (codes == noted.end()) return;
    std::erase(codes->second, code);
    // Drops the player along with the last code, so that Write can see an empty map.
    if (codes->second.empty()) noted.erase(codes);
    Write(noted);
}

Task<bool> CodeConfirmations::Confirm(Service service, std::string playerId, std::string code) {
    const HttpResponse response = co_await Http::Send({
        .Method = "POST",
        .Url = service.Address + Support::PercentEncode(code) + "/" + Support::PercentEncode(playerId) + "/confirm",
        .BearerToken = service.Token,
    });
    if (response.IsSuccess()) co_return true;
    Log::Warning("Code *** could not be confirmed. Error: {} ({})", response.Error(), response.Status);
    // A 404 is logged but counts as settled, so the code is forgotten; a 500 gives false and keeps
    // it noted.
    co_return response.Status == NOT_FOUND;
}

} // namespace Velmora::Games::Tidelorn::Game::UI
