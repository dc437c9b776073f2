#include "Scripts/Core/Static/GameState.h"

#include "Engine/Async/Timer.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Services/Save/CloudSaveService.h"
#include "Scripts/Core/Services/Save/LocalSaveService.h"
#include "Scripts/Core/Services/Save/PreferencesSaveService.h"
#include "Scripts/Core/Services/Save/SaveBackups.h"
#include "Scripts/Core/Services/Save/SaveBatcher.h"
#include "Scripts/Core/Services/Save/SaveCopies.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/GameStateFactory.h"
#include "Scripts/Core/Static/StampsAhead.h"

namespace Velmora::Games::Tidelorn::Core {

using Engine::Log;
using Engine::Task;

namespace {

constexpr double AUTO_SAVE_SECONDS = 300;

/// The record classes of the thirteen sections, in the order in which they are written.
template <class... T>
struct SectionList {};
constexpr SectionList<Settings, Resources, Creature, Boosts, Achievement, Upgrade, LoginBonus, Bundle, VIP, Activity,
                      Stats, EventState, Unlocks>
    SECTIONS;

template <class T>
constexpr bool IS_LIST = std::derived_from<T, GameStateContentItemBase>;

/// Every section, read but not yet in its slot.
class ReadGame {
public:
    ReadGame() = default;

    /// Throws if a section cannot be read.
    explicit ReadGame(const SaveValues& values) {
        [&]<class... T>(SectionList<T...>) { (Read<T>(values), ...); }(SECTIONS);
    }

    /// Returns the sections that had no entry.
    GameStateOption Install() const {
        for (const auto& install : m_installers) install();
        return m_fresh;
    }

private:
    template <class T>
    void Read(const SaveValues& values) {
        if (!FindEntry(values, T::OPTION)) m_fresh |= T::OPTION;
        if constexpr (IS_LIST<T>) {
            m_installers.emplace_back([list = GameStateFactory::LoadList<T>(values)] { GameState::Install(list); });
        } else {
            m_installers.emplace_back([section = GameStateFactory::Load<T>(values)] { section->WriteToGameState(); });
        }
    }

    std::vector<std::function<void()>> m_installers;
    GameStateOption m_fresh = GameStateOption::None;
};

/// Sections that are saved many times a frame. The mirror gets a copy of each as it was at its last save, and the copy
/// becomes text only when the mirror's batch is closed: things that change without a save, such as silent amounts,
/// reach the mirror no sooner than they did when every save wrote its text at once.
template <class T>
struct LaterSection {
    static constexpr GameStateOption OPTION = T::OPTION;

    static void Stage(const std::shared_ptr<T>& slot) {
        // Assigned, not made anew, so that the copy's texts keep their capacity from one save to the next.
        Copy() = *slot;
        LocalSaveService::SaveKeyLater(OPTION, [](std::string& text) { Engine::ToJson(Copy(), text); });
    }

    static T& Copy() { return Engine::Immortal<T>(); }
};

constexpr GameStateOption Without(GameStateOption keys, GameStateOption removed) {
    return static_cast<GameStateOption>(static_cast<int>(keys) & ~static_cast<int>(removed));
}

struct SaveState {
    std::shared_ptr<SaveBatcher> batcher = std::make_shared<SaveBatcher>(std::make_shared<PreferencesSaveService>());
    /// False whenever the slots may not hold the game that the stores hold.
    bool canSave = false;
    bool isLoading = false;
    bool isMocked = false;
    bool isBatchForced = false;
    GameStateOption silentChanges = GameStateOption::None;
    Task<> frameEnd;
    Engine::Timer autoSave;
    /// What the game's clock read when the game that the last load read was saved.
    Engine::DateTime savedAt;
    /// Counts the games that have been unloaded, whose late signals must not reach the next.
    std::uint64_t unloaded = 0;
};

SaveState& State() { return Engine::Immortal<SaveState>(); }

/// The time of a save by the game's own clock, as it is stored.
std::string LastUpdatedText() {
    const Engine::TimeSpan sinceYearOne(Engine::Clock::GameNow().Ticks());
    return std::to_string(sinceYearOne / std::chrono::seconds(1));
}

void Stage(GameStateOption keys) {
    Engine::Guard([keys] {
        GameState::StageLater(keys);
        const GameStateOption now = Without(keys, GameState::STAGED_LATER);
        // A save of those alone, as every frame has, needs no list of texts.
        if (now == GameStateOption::None) {
            LocalSaveService::SaveKeySync(GameStateOption::LastUpdated, LastUpdatedText());
        } else {
            LocalSaveService::SaveKeysSync(GameState::GetValues(now));
        }
        SyncMark::NoteMirrorAhead();
    });
    State().batcher->MarkPending(keys);
}

void StageSilentChanges() {
    const GameStateOption keys = std::exchange(State().silentChanges, GameStateOption::None);
    if (keys != GameStateOption::None) Stage(keys);
}

void SendBatch(bool force) {
    if (!State().canSave) return;
    StageSilentChanges();
    SaveValues values = GameState::GetValues(State().batcher->Pending());
    LocalSaveService::SaveKeysSync(values);
    if (force) Engine::Preferences().FlushAtFrameEnd();
    State().batcher->Send(std::move(values), force);
}

/// Batches are closed between frames, so that none holds half of a purchase.
void FinishFrame() {
    if (std::exchange(State().isBatchForced, false)) {
        SendBatch(true);
    } else if (State().canSave) {
        StageSilentChanges();
    }
}

Task<> FinishAtFrameEnd() {
    co_await Engine::EndOfFrame();
    FinishFrame();
}

Task<> AutoSave() {
    Log::Warning("[GameState] Auto-Saving...");
    co_await Engine::EndOfFrame();
    if (!Engine::Runtime::IsPaused()) SendBatch(false);
}

void ChooseSaveService(bool useCloud) {
    if (useCloud) {
        // Started from within the batch, it waits for the batches under way before it reads the copies.
        GameState::SetSaveService(std::make_shared<CloudSaveService>([] { GameState::Load(); }));
    } else {
        GameState::SetSaveService(std::make_shared<PreferencesSaveService>());
    }
}

void PostInit() {
    GameStateCreatures::Update();
    GameStateEvents::InvokeEvent(GameStateOption::All);
}

/// Fills the slots, and returns the sections that the save service needs at once.
Task<GameStateOption> ReadCopies(bool isReset) {
    const bool usesCloud = !State().isMocked && AuthenticationHelper::IsAuthenticated();
    if (usesCloud) ChooseSaveService(true);
    const std::shared_ptr<SaveBatcher> batcher = State().batcher;

    SaveCopies copies;
    copies.Service = co_await batcher->Service().LoadKeys(GameStateOption::All);
    copies.ServiceRevision = batcher->Service().LoadedRevision();
    if (!isReset) copies.Mirror = LocalSaveService::LoadKeysSync(GameStateOption::All);
    if (usesCloud) {
        copies.PlayerId = AuthenticationHelper::PlayerID();
        copies.Mark = SyncMark::Load();
    }

    ReadGame game;
    const std::optional<SaveValues> restored = SaveBackups::TakeGameToRestore();
    // A restored game, or a mirror that wins, is the cloud's only once it has been sent there.
    bool isMirrorAhead = true;
    const auto read = [&](const SaveValues& values) {
        game = ReadGame(values);
        State().savedAt = SaveCopies::SavedAt(values);
    };
    if (restored) {
        read(*restored);
        copies.KeepAllBut(*restored);
    } else {
        isMirrorAhead = copies.Read(read) == SaveCopies::Source::Mirror;
        if (isMirrorAhead) batcher->MarkPending(GameStateOption::All);
    }

    if (usesCloud) {
        SyncMark{copies.PlayerId, SaveCopies::LastUpdated(copies.Service), isMirrorAhead, copies.ServiceRevision}
            .Save();
    }
    const GameStateOption fresh = game.Install();
    co_return restored ? GameStateOption::All : fresh;
}

Task<> RunLoad(bool isReset, bool ignoreEvents) {
    SaveState& state = State();
    state.isLoading = true;
    co_await Engine::EndOfFrame();
    FinishFrame();
    const bool couldSave = std::exchange(state.canSave, false);

    GameStateOption fresh = GameStateOption::None;
    try {
        const std::shared_ptr<SaveBatcher> batcher = state.batcher;
        co_await batcher->WhenIdle();
        if (isReset) co_await batcher->Service().Reset();
        fresh = co_await ReadCopies(isReset);
    } catch (...) {
        // The running game goes on. It has not been saved meanwhile, and a reset may have emptied the service.
        state.isLoading = false;
        state.canSave = couldSave;
        if (couldSave) GameState::SaveSync(GameStateOption::All, isReset, true);
        throw;
    }

    state.canSave = true;
    // Sections that stayed behind from the copy that lost would come back whenever the mirror next wins.
    LocalSaveService::SaveKeysSync(GameState::GetValues(GameStateOption::All));
    StampsAhead::Settle(state.savedAt);
    GameStateCreatures::Update();
    if (fresh != GameStateOption::None) {
        co_await GameState::Save(fresh, true, true);
        if (!ignoreEvents) GameStateEvents::InvokeEvent(fresh);
    }
    state.isLoading = false;
    // While paused the auto-save would save nothing, so one that falls in a pause is not made up for on the return.
    state.autoSave.Repeat(AUTO_SAVE_SECONDS, &AutoSave, Engine::TimeBase::Real, Engine::PausedTick::Skipped);
    PostInit();
}

Task<> InvokeEventNextFrame(GameStateOption keys) {
    const std::uint64_t game = State().unloaded;
    co_await Engine::NextFrame();
    if (State().unloaded == game) GameStateEvents::InvokeEvent(keys);
}

/// The part of a save that does not wait. Returns whether the sections were staged.
bool StartSave(GameStateOption keys, bool force, bool ignoreEvents) {
    SaveState& state = State();
    if (!ignoreEvents && GameState::IsInitialized()) InvokeEventNextFrame(keys);
    if (!state.canSave) return false;

    Stage(keys);
    state.isBatchForced |= force || state.isMocked;
    if (state.frameEnd.IsFinished()) state.frameEnd = FinishAtFrameEnd();
    return true;
}

Task<> WaitForForcedSave() {
    SaveState& state = State();
    if (!state.isMocked) Log::Warning("[GameState] Forcing Save...");
    // A copy, since whoever is resumed first may start the next frame's task.
    co_await Task<>(state.frameEnd);
    co_await state.batcher->WhenIdle();
}

/// Shared by every save that ends at once: a finished task is never changed by those who await it.
Task<> FinishedTask() {
    static const Task<> s_finished;
    return s_finished;
}

Task<> FailedTask() {
    auto outcome = std::make_shared<Engine::TaskState<void>>();
    outcome->Fail();
    outcome->Finish();
    return Task<>(std::move(outcome));
}

} // namespace

bool GameState::IsLoading() { return State().isLoading; }
bool GameState::IsMocked() { return State().isMocked; }

void GameState::ThrowNotLoaded() {
    throw Engine::InvalidOperationError("[GameState] The game has not been loaded yet");
}

void GameState::SetSaveService(std::shared_ptr<ISaveService> service) {
    State().batcher = std::make_shared<SaveBatcher>(std::move(service));
}

void GameState::SetIsMocked(bool isMocked) {
    SaveState& state = State();
    if (isMocked == state.isMocked) return;
    if (state.isLoading) throw Engine::InvalidOperationError("[GameState] Mock mode cannot be switched during a load");

    SendBatch(true);
    // The copies of the sections saved later serve both games' keys.
    Engine::Preferences().Produce();
    state.canSave = false;
    state.isMocked = isMocked;
    ChooseSaveService(!isMocked && AuthenticationHelper::IsAuthenticated());
    if (!isMocked) return;

    LoadFromJson(LocalSaveService::LoadKeysSync(GameStateOption::All));
    state.canSave = true;
    PostInit();
}

Task<> GameState::Init(bool ignoreEvents) {
    if (!IsLoading()) co_await RunLoad(false, ignoreEvents);
}

Task<> GameState::Reset(bool ignoreEvents) {
    co_await Engine::Until([] { return !IsLoading(); });
    co_await RunLoad(true, ignoreEvents);
}

void GameState::Unload() {
    SaveState& state = State();
    FinishFrame();
    state.canSave = false;
    state.autoSave.Stop();
    state.silentChanges = GameStateOption::None;
    state.savedAt = {};
    ++state.unloaded;
    const auto empty = [&]<class T>() {
        if constexpr (IS_LIST<T>) {
            m_slot<RecordList<T>>.reset();
        } else {
            m_slot<T>.reset();
        }
    };
    [&]<class... T>(SectionList<T...>) { (empty.template operator()<T>(), ...); }(SECTIONS);
    GameStateCreatures::Update();
}

void GameState::SaveSync(GameStateOption keys, bool force, bool ignoreEvents) {
    if (force) Log::Warning("[GameState] Forcing Save Sync...");
    Save(keys, force, ignoreEvents);
}

Task<> GameState::Save(GameStateOption keys, bool force, bool ignoreEvents) {
    // Most saves end at once, and those of every frame make no task of their own.
    try {
        if (!StartSave(keys, force, ignoreEvents) || !force) return FinishedTask();
    } catch (...) {
        return FailedTask();
    }
    return WaitForForcedSave();
}

Task<bool> GameState::FlushAll() {
    const std::shared_ptr<SaveBatcher> batcher = State().batcher;
    if (!State().canSave) co_return false;
    co_await Flush();
    // A load in the meantime may have put another service in place, or found that nothing can be saved.
    const bool isSameService = State().canSave && State().batcher == batcher;
    co_return isSameService && !batcher->IsBehind();
}

void GameState::StageLater(GameStateOption keys) {
    const auto stage = [&]<class T>() {
        if (!HasFlag(keys, T::OPTION)) return;
        if (m_slot<T>) {
            LaterSection<T>::Stage(m_slot<T>);
        } else {
            LocalSaveService::SaveKeySync(T::OPTION, "");
        }
    };
    stage.operator()<Core::Resources>();
    stage.operator()<Core::Stats>();
}

void GameState::NoteSilentChange(GameStateOption key) { State().silentChanges |= key; }

SaveValues GameState::GetValues(GameStateOption keys) {
    SaveValues values;
    const auto write = [&]<class T>() {
        if (!HasFlag(keys, T::OPTION)) return;
        if constexpr (IS_LIST<T>) {
            const auto& list = m_slot<RecordList<T>>;
            values.emplace_back(T::OPTION,
                                Engine::ToJson(list ? ToListWrapper(*list) : ListWrapper<std::shared_ptr<T>>()));
        } else {
            values.emplace_back(T::OPTION, m_slot<T> ? Engine::ToJson(*m_slot<T>) : "");
        }
    };
    [&]<class... T>(SectionList<T...>) { (write.template operator()<T>(), ...); }(SECTIONS);

    values.emplace_back(GameStateOption::LastUpdated, LastUpdatedText());
    return values;
}

GameStateOption GameState::LoadFromJson(const SaveValues& values) { return ReadGame(values).Install(); }

void GameState::CheckReadable(const SaveValues& values) { ReadGame{values}; }

void GameState::UpdateHelpers(GameStateOption key) {
    if (key == GameStateOption::Creatures) GameStateCreatures::Update();
}

} // namespace Velmora::Games::Tidelorn::Core
