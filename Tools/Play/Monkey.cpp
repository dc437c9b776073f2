/*
 * Plays the game at random to bring out faults. Each Act() first takes stock of the screen, then
 * types into a focused field or draws one habit by weight, and last checks the balances, so that a
 * fault shows right after the act that caused it. What Glance() gathers about controls and dialogs
 * is good for one act only, while the tap counts last and steer the monkey to controls it has
 * seldom tried.
 */
#include "Tools/Play/Monkey.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Pointer.h"
#include "Platform/Adverts/HouseAdverts.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Environment/ShootingStar.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/Game/UI/Modals/IModal.h"
#include "Scripts/Game/UI/Modals/Modal.h"
#include "Scripts/Game/UI/Modals/ModalClose.h"
#include "Tools/Play/Sight.h"

namespace Play {
namespace {

using namespace Engine;
using namespace Velmora::Games::Tidelorn;

void CheckBalances() {
    if (!Core::GameState::IsInitialized()) return;
    const Core::Resources& resources = Core::GameState::Resources();
    const Numbers::HugeNumber balances[] = {resources.Currency(), resources.Energy(), resources.EventEnergy(),
                                            resources.Permacoin(), resources.Seasoncoin()};
    for (const Numbers::HugeNumber balance : balances) {
        // NaN need not count as negative, hence the second test.
        if (balance.IsNegative() || !std::isfinite(balance.Value())) {
            throw Exception(fmt::format("a balance is {}", balance.ToString()));
        }
    }
}

} // namespace

void Monkey::Act() {
    struct Habit {
        int PerThousand;
        void (Monkey::*Act)();
    };
    static constexpr Habit HABITS[] = {
        {599, &Monkey::TapControl}, {110, &Monkey::TapAnywhere},  {30, &Monkey::TapShootingStar},
        {130, &Monkey::Drag},       {30, &Monkey::TurnWheel},     {80, &Monkey::Linger},
        {8, &Monkey::Leave},        {10, &Monkey::ChangeAdverts}, {2, &Monkey::Draw},
        {1, &Monkey::ReportBug},
    };

    Glance();
    CheckDialogCanBeLeft();
    if (Input::IsTyping() && m_luck.Value() < 0.6f) {
        Type();
    } else {
        const Habit* habit = HABITS;
        // Takes each weight off the roll until one covers it: 720 less 599 and 110 leaves 11,
        // which falls to TapShootingStar. The weights must add up to 1000, as nothing else ends
        // the loop.
        for (int roll = m_luck.Range(0, 1000); roll >= habit->PerThousand; ++habit) roll -= habit->PerThousand;
        (this->*habit->Act)();
    }
    CheckBalances();
    // Nobody will ask for them, and a census would count them as the game's.
    m_player.Messages.clear();
}

void Monkey::TapControl() {
    if (m_controls.empty()) return TapAnywhere();
    // Every dialog has the same close button, which curiosity alone would soon shun.
    const float boredom = std::min(static_cast<float>(m_actionsUnderDialog) / 300, 0.5f);
    // The chance grows by the act: 60 acts under a dialog give 0.2, and from 150 on it stays at
    // one half.
    if (m_closeButton && m_luck.Value() < boredom) return Tap(*m_closeButton);

    constexpr int CANDIDATES = 3;
    const auto tapsOf = [this](const Control& control) -> int& { return m_tapsByPath[control.Object->Path()]; };
    // Of three random picks the one tapped least wins, the earlier on a tie. Counts go by path, so
    // they outlast the objects themselves.
    const Control* rarest = &AnyOf(m_controls);
    for (int candidate = 1; candidate < CANDIDATES; ++candidate) {
        if (const Control& other = AnyOf(m_controls); tapsOf(other) < tapsOf(*rarest)) rarest = &other;
    }
    // Counted before the tap, which may do away with the object that gives the path.
    ++tapsOf(*rarest);
    Tap(rarest->Point);
}

void Monkey::TapShootingStar() {
    const auto* star = Scene::Find<Game::ShootingStar>();
    Tap(star ? Camera::Main()->ToScreen(star->GetTransform().Position()) : AnyPoint());
}

void Monkey::Drag() {
    const Vec2 from = m_luck.Value() < 0.5f ? AnyControl() : AnyPoint();
    const Vec2 to = AnyPoint();
    if (!WouldQuit(from)) m_player.Drag(from, to, m_luck.Range(0.02f, 0.15f));
}

void Monkey::TurnWheel() { m_player.Send(WheelInput{AnyControl(), m_luck.Range(-12.0f, 12.0f)}); }

void Monkey::Type() {
    using enum Key;
    // Standing twice, Backspace and Enter come up twice as often as the rest.
    static constexpr Key KEYS[] = {Backspace, Backspace, Delete, Enter, Enter, Escape, Left, Right, Home, End};
    // Tools/Soak/monkey.py makes codes of the first three.
    static const std::string TEXTS[] = {
        "gift",  "unlock",    "reset",          "a@b.example",  " ",    "<b>{value} [e]</size>",
        "../%,", "深海 바다", "ßİ\u0301\u202e", "🐟\u200d\xff", "\t\n", std::string(400, 'W')};
    if (m_luck.Value() < 0.5f) return m_player.Send(TextInput{AnyOf(TEXTS)});
    m_player.Press(AnyOf(KEYS));
}

void Monkey::Leave() {
    // In seconds: an hour backwards, no time at all, and up to 26 hours, which is sure to reach
    // the next day.
    static constexpr double ABSENCES[] = {-3600, 0, 2, 60, 1000, 3 * 3600, 26 * 3600};
    m_player.Away(AnyOf(ABSENCES));
}

void Monkey::ChangeAdverts() {
    using enum Platform::AdvertOutcome;
    // Half of the draws give the reward.
    static constexpr Platform::AdvertOutcome OUTCOMES[] = {Reward, Reward, Reward, Close, Fail, None};
    Platform::HouseAdverts::SetOutcome(AnyOf(OUTCOMES));
}

void Monkey::ReportBug() {
    // No button of a player's leads to this dialog; the developer panel's does.
    if (m_dialogs.empty() && Core::GameState::IsInitialized()) Game::ModalManager::Instance()->ShowBugreportModal();
}

Vec2 Monkey::AnyPoint() { return Vec2{m_luck.Value(), m_luck.Value()} * Screen::Size(); }

void Monkey::Tap(Vec2 point) {
    // About one tap in seven is doubled. What lies at the point is asked again before the second,
    // since the first may have changed it.
    for (int taps = m_luck.Value() < 0.15f ? 2 : 1; taps > 0 && !WouldQuit(point); --taps) m_player.Tap(point);
    // Often the next touch comes at once, into whatever this one has set moving.
    if (m_luck.Value() < 0.6f) Wait(m_luck.Range(0.0f, 0.5f));
}

void Monkey::Wait(double seconds) {
    // A slow machine's frames find other faults than a fast one's, and there are fewer of them to run.
    static constexpr double FRAME_LENGTHS[] = {1.0 / 30, 0.1, 0.1, 0.25};
    m_player.Wait(seconds, AnyOf(FRAME_LENGTHS));
}

bool Monkey::WouldQuit(Vec2 point) const {
    // Only the privacy dialog, which comes before the game, has a button that quits.
    if (Core::GameState::IsInitialized()) return false;
    const auto names = Sight::FieldNames();
    // One object may be held by several fields, so all the names under it are searched.
    const auto [first, last] = names.equal_range(Pointer::ClickTargetAt(point));
    return std::any_of(first, last, [](const auto& name) { return name.second == "PrivacyModal.m_DenyButton"; });
}

void Monkey::Glance() {
    m_controls.clear();
    m_closeButton.reset();
    m_dialogs.clear();
    Interface::ForEachVisible([this](const Object& object, const Rect& rect) {
        // A modal discards the controls met before it, so the monkey acts on the last one visited
        // and what comes after. Its own close button and handlers are recorded below, after the
        // clearing. Dialog names are kept, as CheckDialogCanBeLeft() asks about all of them.
        if (object.Get<Game::UI::Modal>()) {
            m_controls.clear();
            m_closeButton.reset();
        }
        if (object.Get<Game::UI::ModalClose>()) m_closeButton = rect.Center();
        if (object.Get<IPointerClickHandler>()) m_controls.push_back({&object, rect.Center()});
        if (const auto* dialog = object.Get<Game::UI::IModal>()) m_dialogs.push_back(SimpleTypeName(typeid(*dialog)));
        if (const auto* screen = object.Get<Game::UI::Content>()) m_seen.insert(SimpleTypeName(typeid(*screen)));
    });
    m_seen.insert(m_dialogs.begin(), m_dialogs.end());
    m_seen.insert(Sight::Mode());
}

void Monkey::CheckDialogCanBeLeft() {
    constexpr int MAX_ACTIONS = 1500;
    // Counts acts in a row with some dialog open; going from one dialog to another does not reset
    // it. The 1501st throws.
    m_actionsUnderDialog = m_dialogs.empty() ? 0 : m_actionsUnderDialog + 1;
    if (m_actionsUnderDialog > MAX_ACTIONS) {
        throw Exception(fmt::format("there is no way out of {}", fmt::join(m_dialogs, ", ")));
    }
}

} // namespace Play
