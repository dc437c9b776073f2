/*
 * Turns "time value" text into keys and reads a smooth value between them. Parsing collects the
 * keys and then fits a slope to each, and evaluation blends the two neighbouring keys using those
 * slopes. Both steps divide by the gap between two keys, so the times must rise strictly.
 */
#include "Engine/Animation/Curve.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Strings.h"

namespace Engine {

Curve Curve::FromText(std::string_view text) {
    Curve curve;
    if (Trimmed(text).empty()) return curve;
    for (const std::string_view pair : Split(text, ',')) {
        const std::vector<std::string_view> words = Words(pair);
        const auto time = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
        const auto value = time ? ParseNumber<float>(words[1]) : std::nullopt;
        if (!value) throw FormatError(fmt::format("expected a time and a value, not \"{}\"", pair));
        // Equal times are refused too, as they would leave a gap of zero to divide by. The first
        // key is exempt, so a curve may start below 0.
        if (!curve.m_keys.empty() && !(*time > curve.End())) throw FormatError("the times of a curve must rise");
        curve.m_keys.push_back({*time, *value});
    }
    curve.FitSlopes();
    return curve;
}

std::string Curve::ToText() const {
    std::string text;
    for (const Key& key : m_keys) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", key.Time, key.Value);
    return text;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // Finds the first key strictly later than `time`, so at a key's own time the blend starts
    // there with t = 0 and gives its exact value.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::Time);
    if (next == m_keys.begin()) return next->Value;
    if (next == m_keys.end()) return m_keys.back().Value;

    const Key& from = next[-1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.0f - t;
    // A cubic Hermite blend. For "0 0, 0.2 1, 1 0" the slopes are 5, 0 and -1.25; at 0.1, t is 0.5
    // and the result is 0.5 + 0.125 = 0.625.
    return from.Value + (next->Value - from.Value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.Slope * rest - next->Slope * t);
}

void Curve::FitSlopes() {
    const auto slopeBefore = [this](size_t key) {
        return (m_keys[key].Value - m_keys[key - 1].Value) / (m_keys[key].Time - m_keys[key - 1].Time);
    };
    // A single key has no neighbour to take a slope from and keeps 0. The first and last keys use
    // their one gap as both `in` and `out`.
    for (size_t i = 0; i < m_keys.size() && m_keys.size() > 1; ++i) {
        const float in = slopeBefore(std::max<size_t>(i, 1));
        const float out = slopeBefore(std::min(i + 1, m_keys.size() - 1));
        // The harmonic mean is never steep enough to carry the curve past a key.
        m_keys[i].Slope = in * out > 0.0f ? 2.0f * in * out / (in + out) : 0.0f;
    }
}

} // namespace Engine
