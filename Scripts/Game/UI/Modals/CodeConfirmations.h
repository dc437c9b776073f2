#pragma once

#include <string>

#include "Engine/Async/Task.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The codes whose rewards this device has granted, until the redemption service has heard that the saved game keeps
/// them. Until then the service grants such a code again to the same player, lest a kill have lost its rewards;
/// afterwards never again, not even to a new game. The list is the device's own, and reaches the disk in the same
/// write as the section that records the code.
class CodeConfirmations {
public:
    /// Where confirmations go, and with which token: `<Address><code>/<player>/confirm`.
    struct Service {
        std::string Address;
        std::string Token;
    };

    static void Note(const std::string& playerId, const std::string& code);

    /// Confirms the noted codes of the player who is signed in that the game records, once the save service holds
    /// them, and forgets those that it does not record, which the service is then to grant again. If the game is
    /// about to be discarded, it confirms what the game records without waiting for the save service.
    static Engine::Task<> Send(Service service, bool isGameDiscarded);

private:
    static void Forget(const std::string& playerId, const std::string& code);
    /// Whether the service took it, or is of a kind that takes no confirmations.
    static Engine::Task<bool> Confirm(Service service, std::string playerId, std::string code);
};

} // namespace Velmora::Games::Tidelorn::Game::UI
