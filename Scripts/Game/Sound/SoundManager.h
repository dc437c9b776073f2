#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/Audio.h"
#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Game/Sound/LoopView.h"
#include "Scripts/Game/Sound/SoundName.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Game {

/// One row of the sound table: which audio event stands behind a name.
struct SoundList {
    static void Describe(Engine::Fields<SoundList>& fields);

    Game::SoundName SoundName{};
    std::string EventReference;
};

/// Plays every sound of the game by name. With a `source`, a sound comes from that side of the screen, and a loop runs
/// once for each source.
class SoundManager final : public SingletonBehaviour<SoundManager> {
public:
    using Source = SoundSource;

    static void Describe(Engine::Fields<SoundManager>& fields);

    void PlayOneShot(SoundName name, Source source = nullptr);
    /// A loop that is running already goes on undisturbed.
    void Play(SoundName name, Source source = nullptr);
    void Stop(SoundName name, Source source = nullptr);
    bool GetIsPlaying(SoundName name, Source source = nullptr) const;

    void SetGlobalParameter(ORM::GameMode mode);
    void SetGlobalParameter(Core::EventName eventName);
    void SetGlobalParameter(const std::string& parameterName, float value);

    /// Empty for a name without a row.
    std::string GetEventReference(SoundName name) const;
    /// Gives every name a row, and drops rows that name nothing.
    void UpdateSoundList();

    /// The loops that play now for the whole screen, and those with a source, by name and then by source.
    LoopView<SoundName, Engine::Audio::Instance> SoundInstances() const {
        return {m_soundInstances, {.IsRunningOnly = true}};
    }
    LoopView<SoundName, LoopView<Source, Engine::Audio::Instance>> SoundInstances3D() const {
        return {m_soundInstances, {.IsPositioned = true, .IsRunningOnly = true}};
    }
    /// Whether each loop that was ever started still plays: for the whole screen, and by source and then by name.
    LoopView<SoundName, bool> SoundInstancesPlaying() const { return {m_soundInstances, {}}; }
    LoopView<Source, LoopView<SoundName, bool>> SoundInstances3DPlaying() const {
        return {m_soundInstances, {.IsPositioned = true}};
    }
    const std::map<Source, std::set<SoundName>>& PastOneShot3DSounds() const { return m_PastOneShot3DSounds; }

private:
    void OnStart() override { UpdateSoundList(); }
    void OnAfterDestroy() override;

    LoopTable m_soundInstances;
    std::map<Source, std::set<SoundName>> m_PastOneShot3DSounds;
    std::vector<SoundList> m_SoundList;
    ORM::GameMode m_GameMode = ORM::GameMode::Default;
    Core::EventName m_EventName = Core::EventName::Halloween;
};

// Shorthands that stay silent while there is no sound manager, as in the loading scene.
void PlaySound(SoundName name);
void StartLoop(SoundName name);
void StopLoop(SoundName name);

} // namespace Velmora::Games::Tidelorn::Game
