/*
 * Turns resource amounts into display text: Write joins the shortened digits to a suffix, and
 * Monospaced wraps that text in width tags. The four public functions differ only in how they get
 * the abbreviations: two take them if they are already loaded, two await them. All end in Write,
 * so a given amount, zero setting and set of abbreviations read alike everywhere.
 */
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

/// Digits of equal width, with the point and the space between the digits at their own width.
void Monospaced(std::string_view plain, std::string& text) {
    // "12.5 K" becomes "<mspace=0.5em>12</mspace>.<mspace=0.5em>5</mspace> K". The space closes
    // the tag without opening another, so the suffix keeps its natural width.
    static constexpr std::string_view OPEN = "<mspace=0.5em>";
    static constexpr std::string_view POINT = "</mspace>.<mspace=0.5em>";
    static constexpr std::string_view SPACE = "</mspace> ";
    const auto tagged = [](char character) {
        return character == '.' ? POINT : character == ' ' ? SPACE : std::string_view();
    };

    std::size_t size = OPEN.size();
    // An ordinary character has an empty tag, which max counts as 1. For "12.5 K" that gives 14 +
    // 1 + 1 + 24 + 1 + 10 + 1 = 52.
    for (const char character : plain) size += std::max<std::size_t>(tagged(character).size(), 1);
    // `plain` must not view `text`, which is emptied before `plain` is copied.
    text.clear();
    text.reserve(size);
    text += OPEN;
    for (const char character : plain) {
        if (const std::string_view tag = tagged(character); !tag.empty()) {
            text += tag;
        } else {
            text += character;
        }
    }
}

std::string Monospaced(std::string_view plain) {
    std::string text;
    Monospaced(plain, text);
    return text;
}

} // namespace

std::string ToStringSync(Numbers::Resource resource) {
    auto* store = DefinitionStore::Instance();
    const bool isLoaded = store && store->IsDefinitionLoaded<AbbreviationDefinition>();
    // The owner returned by GetDefinition lives until the statement ends, so the raw pointer holds
    // throughout Write.
    return Write(resource, false, isLoaded ? store->GetDefinition<AbbreviationDefinition>().get() : nullptr);
}

Engine::Task<std::string> ToStringAsync(Numbers::Resource resource, bool ignoreZeros) {
    // Held in the coroutine so that the definition outlives Write; stays null without a store.
    std::shared_ptr<const AbbreviationDefinition> abbreviations;
    if (auto* store = DefinitionStore::Instance()) {
        abbreviations = co_await store->GetDefinitionAsync<AbbreviationDefinition>();
    }
    co_return Write(resource, ignoreZeros, abbreviations.get());
}

Engine::Task<std::string> ToMonospaceStringAsync(Numbers::Resource resource, bool ignoreZeros) {
    co_return Monospaced(co_await ToStringAsync(resource, ignoreZeros));
}

bool TryToMonospaceString(Numbers::Resource resource, bool ignoreZeros, std::string& text) {
    auto* store = DefinitionStore::Instance();
    // Leaves before `text` is touched, so the caller's previous text survives a false result.
    if (!store || !store->IsDefinitionLoaded<AbbreviationDefinition>()) return false;
    Monospaced(Write(resource, ignoreZeros, store->GetDefinition<AbbreviationDefinition>().get()), text);
    return true;
}

} // namespace Velmora::Games::Tidelorn::Core::ResourceExtensions
