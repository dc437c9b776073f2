/*
 * Keeps the boost's end time, the time-skip tokens and the list of multipliers, and derives the
 * current income multiplier from the hours left. Token access by length goes through
 * TokenFieldsOf, which pairs the held count with the used count, so that a decrease of one can be
 * added to the other.
 */
#include "Scripts/Core/Sections/Boosts.h"

#include <algorithm>

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

void Boosts::Describe(Engine::Fields<Boosts>& fields) {
    fields.Add("m_BoosterEndTime", &Boosts::m_BoosterEndTime);
    fields.Add("m_TimeSkipToken3", &Boosts::m_TimeSkipToken3);
    fields.Add("m_TimeSkipToken8", &Boosts::m_TimeSkipToken8);
    fields.Add("m_TimeSkipToken24", &Boosts::m_TimeSkipToken24);
    fields.Add("m_TimeSkipToken136", &Boosts::m_TimeSkipToken136);
    fields.Add("m_TimeSkipToken3Used", &Boosts::m_TimeSkipToken3Used);
    fields.Add("m_TimeSkipToken8Used", &Boosts::m_TimeSkipToken8Used);
    fields.Add("m_TimeSkipToken24Used", &Boosts::m_TimeSkipToken24Used);
    fields.Add("m_TimeSkipToken136Used", &Boosts::m_TimeSkipToken136Used);
    fields.Add("m_BaseMultipliers", &Boosts::m_BaseMultipliers);
}

void Boosts::WriteToGameState() { GameState::Install(*this); }

// The callback captures nothing and names the section by OPTION, so it does not depend on the
// address of this object.
Boosts::Boosts() {
    const auto save = [] { GameState::SaveSync(OPTION); };
    m_BaseMultipliers.ItemAdded.Subscribe(save);
    m_BaseMultipliers.ItemRemoved.Subscribe(save);
}

// Saves explicitly after the replacement, so the new list is saved even when it is empty.
void Boosts::SetBaseMultipliers(std::vector<std::shared_ptr<BaseMultiplier>> value) {
    m_BaseMultipliers.Replace(std::move(value));
    Save();
}

// Gives pointers to members rather than values, so that one lookup serves both the reader and the
// writer. A new length needs its case here and its two fields in Describe.
std::optional<Boosts::TokenFields> Boosts::TokenFieldsOf(TimeSkipLength length) {
    switch (length) {
        case TimeSkipLength::H3: return TokenFields{&Boosts::m_TimeSkipToken3, &Boosts::m_TimeSkipToken3Used};
        case TimeSkipLength::H8: return TokenFields{&Boosts::m_TimeSkipToken8, &Boosts::m_TimeSkipToken8Used};
        case TimeSkipLength::H24: return TokenFields{&Boosts::m_TimeSkipToken24, &Boosts::m_TimeSkipToken24Used};
        case TimeSkipLength::H136: return TokenFields{&Boosts::m_TimeSkipToken136, &Boosts::m_TimeSkipToken136Used};
        default: return std::nullopt;
    }
}

int Boosts::TimeSkipTokens(TimeSkipLength length) const {
    const auto fields = TokenFieldsOf(length);
    return fields ? this->*fields->held : 0;
}

// With 3 held and 0 used, a count of 1 leaves 1 held and 2 used. A count of -5 is first raised to
// 0, so only the 3 tokens that existed are added to the used ones. An increase leaves the used
// count alone.
bool Boosts::SetTimeSkipTokens(TimeSkipLength length, int count) {
    const auto fields = TokenFieldsOf(length);
    if (!fields) return false;
    int& held = this->*fields->held;
    int& used = this->*fields->used;
    count = std::max(count, 0);
    // Must run before the held count is overwritten, since it needs the old value. The save in Set
    // then covers both fields.
    if (count < held) used = Engine::SaturatingAdd(used, held - count);
    Set(held, count);
    return true;
}

// The cast cuts toward zero, so the last 59 minutes before the end and the first 59 after it both
// give 0.
int Boosts::BoostsTimeLeft() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(BoosterEndTime() - TLTime::Now()).count());
}

// Works on whole hours: 4 hours left give 3, 3 hours 59 minutes count as 3 hours and give 2, and
// 59 minutes give 1, which is no boost.
int Boosts::Multiplier() const {
    const int hours = BoostsTimeLeft();
    if (hours > 3) return 3;
    return hours >= 1 ? 2 : 1;
}

} // namespace Velmora::Games::Tidelorn::Core
