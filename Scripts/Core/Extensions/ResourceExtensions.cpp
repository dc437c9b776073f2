#include "Scripts/Core/Extensions/ResourceExtensions.h"

#include "Scripts/Core/Definitions/AbbreviationDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Numbers/HugeNumberHelper.h"

namespace Velmora::Games::Tidelorn::Core::ResourceExtensions {

namespace {

std::string Write(Numbers::Resource resource, bool ignoreZeros, const AbbreviationDefinition* abbreviations) {
    const Numbers::HugeNumber amount = resource.Amount();
    const std::string digits = Numbers::HugeNumberHelper::Beautify(amount, ignoreZeros);
    if (!abbreviations) return digits + (DefinitionStore::Instance() ? "???" : " ???");

    // A balance spent to the last unit keeps its exponent, and would read "0 M".
    return digits + (*abbreviations)(resource.Type(), amount.IsZero() ? 0 : amount.Exponent());
}

} // namespace

std::string ToStringSync(Numbers::Resource resource) {
    auto* store = DefinitionStore::Instance();
    const bool isLoaded = store && store->IsDefinitionLoaded<AbbreviationDefinition>();
    return Write(resource, false, isLoaded ? store->GetDefinition<AbbreviationDefinition>().get() : nullptr);
}

Engine::Task<std::string> ToStringAsync(Numbers::Resource resource, bool ignoreZeros) {
    std::shared_ptr<const AbbreviationDefinition> abbreviations;
    if (auto* store = DefinitionStore::Instance()) {
        abbreviations = co_await store->GetDefinitionAsync<AbbreviationDefinition>();
    }
    co_return Write(resource, ignoreZeros, abbreviations.get());
}

Engine::Task<std::string> ToMonospaceStringAsync(Numbers::Resource resource, bool ignoreZeros) {
    const std::string plain = co_await ToStringAsync(resource, ignoreZeros);
    std::string text = "<mspace=0.5em>";
    for (const char character : plain) {
        if (character == '.') {
            text += "</mspace>.<mspace=0.5em>";
        } else if (character == ' ') {
            text += "</mspace> ";
        } else {
            text += character;
        }
    }
    co_return text;
}

} // namespace Velmora::Games::Tidelorn::Core::ResourceExtensions
