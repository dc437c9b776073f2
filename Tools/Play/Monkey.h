#pragma once

#include <map>
#include <set>

#include "Engine/Math/Rect.h"
#include "Engine/Time/Random.h"
#include "Tools/Play/Player.h"

namespace Play {

/// Plays at random, and throws as soon as the game breaks one of the promises that hold whatever a player does.
/// It is curious: the less often it has tapped a control, the likelier it is to, which leads it into every corner.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : m_player(player), m_luck(seed) {}

    void Act();
    /// The modes, screens and dialogs that it has come upon.
    const std::set<std::string>& Seen() const { return m_seen; }

private:
    struct Control {
        const Engine::Object* Object;
        Engine::Vec2 Point;
    };

    void TapControl();
    void TapAnywhere() { Tap(AnyPoint()); }
    void TapShootingStar();
    void Drag();
    void TurnWheel();
    void Type();
    void Linger() { Wait(m_luck.Range(0.0f, 3.0f)); }
    void Leave();
    void ChangeAdverts();
    void ReportBug();
    void Draw() { m_player.Draw(); }

    template <class Choices>
    const auto& AnyOf(const Choices& choices) {
        return choices[m_luck.Range(0, static_cast<int>(std::size(choices)))];
    }
    Engine::Vec2 AnyPoint();
    Engine::Vec2 AnyControl() { return m_controls.empty() ? AnyPoint() : AnyOf(m_controls).Point; }
    void Tap(Engine::Vec2 point);
    void Wait(double seconds);
    bool WouldQuit(Engine::Vec2 point) const;

    /// Far cheaper than a `Sight`, which asks of every text whether it is covered.
    void Glance();
    void CheckDialogCanBeLeft();

    Player& m_player;
    Engine::RandomStream m_luck;
    /// Of the topmost dialog, if there is one. They hold until the next frame.
    std::vector<Control> m_controls;
    std::optional<Engine::Vec2> m_closeButton;
    std::vector<std::string> m_dialogs;
    std::map<std::string, int> m_tapsByPath;
    std::set<std::string> m_seen;
    int m_actionsUnderDialog = 0;
};

} // namespace Play
