/*
 * Turns sound names into audio events through the rows of m_SoundList, and keeps track of what was
 * started. Requests to play, stop or query first pass Expect, which checks the kind of sound.
 * Loops live in m_soundInstances under their name and source, and an entry stays when its loop
 * stops, which the LoopView maps of the header rely on. The free functions at the end forward to
 * the singleton without a source.
 */
#include "Scripts/Game/Sound/SoundManager.h"

#include <algorithm>
#include <utility>

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Engine::Audio;

/// World units from the middle at which a sound is heard on one side only.
constexpr float STEREO_REACH = 8.0f;

// Maps the horizontal position to a pan from -1 to 1: x = 4 gives 0.5, and x = -12 is clamped to
// -1. Without a source the sound stays in the middle.
float PanOf(SoundManager::Source source) {
    return source ? std::clamp(source->Position().x / STEREO_REACH, -1.0f, 1.0f) : 0.0f;
}

// A mismatch is logged and returned as false, on which the callers drop the request.
bool Expect(SoundName name, SoundType type) {
    if (GetSoundType(name) == type) return true;
    Engine::Log::Warning("Sound {} is not a {} sound.", Engine::NameOf(name),
                         type == SoundType::Loop ? "loop" : "one shot");
    return false;
}

} // namespace

ENGINE_BEHAVIOUR(SoundManager);

void SoundList::Describe(Engine::Fields<SoundList>& fields) {
    fields.Add("SoundName", &SoundList::SoundName);
    fields.Add("EventReference", &SoundList::EventReference);
}

void SoundManager::Describe(Engine::Fields<SoundManager>& fields) {
    fields.Add("m_SoundList", &SoundManager::m_SoundList);
    fields.Add("m_GameMode", &SoundManager::m_GameMode).ReadOnly();
    fields.Add("m_EventName", &SoundManager::m_EventName).ReadOnly();
}

void SoundManager::PlayOneShot(SoundName name, Source source) {
    if (!Expect(name, SoundType::OneShot)) return;
    Audio::PlayOneShot(GetEventReference(name), PanOf(source));
    if (source) m_PastOneShot3DSounds[source].insert(name);
}

void SoundManager::Play(SoundName name, Source source) {
    // Starting over a running loop would overwrite its instance, and the old one could then no
    // longer be stopped.
    if (!Expect(name, SoundType::Loop) || GetIsPlaying(name, source)) return;
    m_soundInstances[{name, source}] = Audio::Start(GetEventReference(name), PanOf(source));
}

void SoundManager::Stop(SoundName name, Source source) {
    if (!Expect(name, SoundType::Loop)) return;
    const auto loop = m_soundInstances.find({name, source});
    // Empties the entry but keeps its key, so that a second Stop does nothing and the loop still
    // shows up as not playing.
    if (loop != m_soundInstances.end() && loop->second) Audio::Stop(*std::exchange(loop->second, std::nullopt));
}

bool SoundManager::GetIsPlaying(SoundName name, Source source) const {
    if (!Expect(name, SoundType::Loop)) return false;
    const auto loop = m_soundInstances.find({name, source});
    // False both for a loop that was never started and for one that was stopped.
    return loop != m_soundInstances.end() && loop->second;
}

void SoundManager::SetGlobalParameter(ORM::GameMode mode) {
    m_GameMode = mode;
    // The audio side receives the enum's numeric value as a float, so renumbering the modes
    // changes what it is told.
    SetGlobalParameter("GameMode", static_cast<float>(mode));
}

void SoundManager::SetGlobalParameter(Core::EventName eventName) {
    m_EventName = eventName;
    SetGlobalParameter("EventName", static_cast<float>(eventName));
}

void SoundManager::SetGlobalParameter(const std::string& parameterName, float value) {
    Audio::SetParameter(parameterName, value);
}

std::string SoundManager::GetEventReference(SoundName name) const {
    // If a name has several rows, the first one counts.
    const auto row = std::ranges::find(m_SoundList, name, &SoundList::SoundName);
    return row == m_SoundList.end() ? "" : row->EventReference;
}

void SoundManager::UpdateSoundList() {
    const std::vector<SoundName> names = Engine::EnumValues<SoundName>();
    if (m_SoundList.size() == names.size()) return;
    for (const SoundName name : names) {
        // A new row has an empty event reference until one is filled in; rows already there keep
        // theirs.
        if (std::ranges::count(m_SoundList, name, &SoundList::SoundName) == 0) m_SoundList.push_back({name});
    }
    std::erase_if(m_SoundList, [&](const SoundList& row) { return std::ranges::count(names, row.SoundName) == 0; });
}

void SoundManager::OnAfterDestroy() {
    // Entries without an instance belong to loops that were stopped earlier.
    for (const auto& [key, instance] : m_soundInstances) {
        if (instance) Audio::Stop(*instance);
    }
}

void PlaySound(SoundName name) {
    if (SoundManager::Exists()) SoundManager::Instance()->PlayOneShot(name);
}

// Uses the null source, so it shares one loop for each name across all callers. A loop started
// with a source is a separate entry, which StopLoop does not touch.
void StartLoop(SoundName name) {
    if (SoundManager::Exists()) SoundManager::Instance()->Play(name);
}

void StopLoop(SoundName name) {
    if (SoundManager::Exists()) SoundManager::Instance()->Stop(name);
}

} // namespace Velmora::Games::Tidelorn::Game
