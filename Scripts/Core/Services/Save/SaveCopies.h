#pragma once

#include "Scripts/Core/Services/Save/SaveValues.h"

#include <cstdint>
#include <functional>

namespace Velmora::Games::Tidelorn::Core {

/// The two copies of the saved game that a load finds, and the rule that chooses between them.
struct SaveCopies {
    /// The mirror is always a little ahead of the service, so it wins only by more than this.
    static constexpr std::int64_t MARGIN_SECONDS = 30;

    enum class Source { Service, Mirror };

    /// Has `read` read the better copy. If that throws and the other copy holds a game, it reads that one instead.
    Source Read(const std::function<void(const SaveValues&)>& read) const;

    /// The service holds no game and the mirror does. The service still wins: this is what a reset looks like.
    bool WouldWipeMirror() const;

    SaveValues Service;
    SaveValues Mirror;

private:
    Source Choose() const;
    const SaveValues& From(Source source) const { return source == Source::Service ? Service : Mirror; }
};

} // namespace Velmora::Games::Tidelorn::Core
