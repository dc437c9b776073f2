#include "Tools/Play/Monkey.h"

#include <fmt/format.h>

#include "Engine/UI/Pointer.h"
#include "Scripts/Core/Static/GameState.h"
#include "Tools/Play/SavedGame.h"
#include "Tools/Play/Sight.h"

namespace Play {
namespace {

using Engine::Vec2;

constexpr std::string_view QUIT_BUTTON = "PrivacyModal.m_DenyButton";

bool WouldQuit(Vec2 point) {
    const Engine::Object* target = Engine::Pointer::ClickTargetAt(point);
    if (!target) return false;
    const auto names = Sight::FieldNames();
    const auto [first, last] = names.equal_range(target);
    return std::any_of(first, last, [](const auto& name) { return name.second == QUIT_BUTTON; });
}

void CheckBalances() {
    if (!Velmora::Games::Tidelorn::Core::GameState::IsInitialized()) return;
    const Json resources = SavedGame::Read("Resources");
    for (const auto& [name, balance] : resources.items()) {
        // What is not finite is written as the largest float, which no mantissa is.
        const bool isHuge = balance.is_object();
        const double amount = isHuge ? balance.at("m_value") : balance;
        if (amount < 0 || (isHuge && amount > 10))
            throw Engine::Exception(fmt::format("{} is {}", name, balance.dump()));
    }
}

} // namespace

void Monkey::Act() {
    const int roll = m_luck.Range(0, 100);
    if (roll < 70) {
        const Vec2 point = roll < 55 ? AnyControl() : AnyPoint();
        for (int taps = roll % 10 == 0 ? 2 : 1; taps > 0; --taps) Touch(point, point, 0);
        m_player.Wait(m_luck.Range(0.0f, 0.3f));
    } else if (roll < 85) {
        const Vec2 from = roll < 78 ? AnyControl() : AnyPoint();
        const Vec2 to = AnyPoint();
        Touch(from, to, m_luck.Range(0.05f, 0.4f));
    } else if (roll < 99) {
        m_player.Wait(m_luck.Range(0.0f, 2.0f));
    } else {
        constexpr double ABSENCES[] = {-3600, 2, 60, 1000, 3 * 3600, 26 * 3600};
        m_player.Away(ABSENCES[m_luck.Range(0, std::ssize(ABSENCES))]);
    }
    CheckBalances();
    CheckDialogsCanBeLeft();
}

Vec2 Monkey::AnyPoint() { return Vec2{m_luck.Value(), m_luck.Value()} * Engine::Screen::Size(); }

Vec2 Monkey::AnyControl() {
    const std::vector<Sight::Control> controls = Sight().Controls;
    return controls.empty() ? AnyPoint() : controls[m_luck.Range(0, std::ssize(controls))].Rect.Center();
}

void Monkey::Touch(Vec2 from, Vec2 to, double seconds) {
    if (WouldQuit(from)) return;
    from == to ? m_player.Tap(from) : m_player.Drag(from, to, seconds);
}

void Monkey::CheckDialogsCanBeLeft() {
    constexpr int MAX_ACTIONS = 1500;
    const std::vector<std::string> dialogs = Sight().Dialogs;
    m_actionsUnderDialog = dialogs.empty() ? 0 : m_actionsUnderDialog + 1;
    if (m_actionsUnderDialog > MAX_ACTIONS) {
        throw Engine::Exception(fmt::format("there is no way out of {}", fmt::join(dialogs, ", ")));
    }
}

} // namespace Play
