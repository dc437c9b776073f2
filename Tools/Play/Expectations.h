#pragma once

#include "Tools/Play/Player.h"

namespace Play {

/// What a script can assert about the game.
class Expectations {
public:
    explicit Expectations(Player& player) : m_player(player) {}

    struct Finding {
        bool Holds;
        /// What is there instead.
        std::string Seen;
    };

    /// Throws only if the expectation cannot be read.
    Finding Test(Words words);

    /// Values that the script has put by, to compare with later as `$name`.
    Json Remembered = Json::object();

private:
    Finding TestState(Words& words) const;
    Finding TestSize(Words& words) const;
    Json Operand(Words& words) const;

    Player& m_player;
};

} // namespace Play
