#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Scripts/Numbers/Resource.h"

namespace Velmora::Games::Tidelorn::Core::ResourceExtensions {

/// An amount as the player reads it: "12.5 K". The suffix is "???" until the abbreviations have loaded.
std::string ToStringSync(Numbers::Resource resource);
/// The same, but waits briefly for the abbreviations. `ignoreZeros` keeps a trailing ".000".
Engine::Task<std::string> ToStringAsync(Numbers::Resource resource, bool ignoreZeros = false);
/// With digits of equal width, so that a running counter does not jitter.
Engine::Task<std::string> ToMonospaceStringAsync(Numbers::Resource resource, bool ignoreZeros = false);
/// The same at once, written over `text`, which keeps its capacity; false while the abbreviations are still loading.
bool TryToMonospaceString(Numbers::Resource resource, bool ignoreZeros, std::string& text);

} // namespace Velmora::Games::Tidelorn::Core::ResourceExtensions
