/*
 * Rewrites the short icon tags and the line break markup of a string by plain search and replace,
 * without parsing any other markup.
 */
#include "Scripts/Game/UI/Text/RichTextExtension.h"

#include "Engine/UI/TextElement.h"

namespace Velmora::Games::Tidelorn::Game::UI::RichTextExtension {
namespace {

// The brackets belong to the keys, so no tag occurs inside another: "[c]" does not match in
// "[cb]". The order of the entries is therefore free.
constexpr std::pair<std::string_view, std::string_view> ICON_TAGS[] = {
    {"[e]", ICON_ENERGY_NAME},        {"[c]", ICON_CURRENCY_NAME},      {"[p]", ICON_PERMACOIN_NAME},
    {"[dna]", ICON_SEASONCOIN_NAME},  {"[s]", ICON_SIZE_NAME},          {"[t]", ICON_TIMESKIP_NAME},
    {"[cb]", ICON_CHEST_BRONZE_NAME}, {"[cs]", ICON_CHEST_SILVER_NAME}, {"[cg]", ICON_CHEST_GOLD_NAME},
    {"[xp]", ICON_XP_NAME},           {"[xp_]", ICON_XP_DARK_NAME},
};

// The search resumes behind the inserted text, so a replacement is never scanned again. An empty
// `from` would match forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string ReplaceIcons(std::string text) {
    if (text.find('[') == text.npos) return text;
    for (const auto& [tag, name] : ICON_TAGS) {
        // Testing first saves formatting a sprite tag for icons that the text lacks.
        if (text.find(tag) != text.npos) ReplaceAll(text, tag, fmt::format(R"(<sprite name="{}">)", name));
    }
    return text;
}

std::string ReplaceLineBreaks(std::string text) {
    ReplaceAll(text, "<br/>", "\n");
    return text;
}

Engine::TextElement& UpdatePlaceholders(Engine::TextElement& element) {
    element.SetText(ReplaceIcons(element.Text()));
    return element;
}

} // namespace Velmora::Games::Tidelorn::Game::UI::RichTextExtension
