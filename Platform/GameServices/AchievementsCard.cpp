/*
 * Shows a snapshot of the reported achievements. Open creates the card from its template, fills in
 * the player's name and adds a row for each record, or shows a notice if there are none. Later
 * progress does not reach an open card, and the close button destroys it.
 */
#include "Platform/GameServices/AchievementsCard.h"

#include <cctype>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextElement.h"

namespace Platform {

using namespace Engine;

namespace {

/// The services know an achievement only by its key: "game.creatures12" reads as "Creatures 12".
std::string Caption(const std::string& key) {
    // Without a dot, rfind gives npos and adding 1 wraps to 0, which keeps the whole key.
    std::string caption = key.substr(key.rfind('.') + 1);
    // The index where the trailing digits begin: 9 for "creatures12". An empty or all-digit
    // caption wraps to 0 and is left unchanged below.
    const std::size_t rank = caption.find_last_not_of("0123456789") + 1;
    if (rank > 0 && rank < caption.size()) caption.insert(rank, " ");
    // The cast to unsigned char matters, since toupper is undefined for negative values.
    if (rank > 0) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    return caption;
}

} // namespace

ENGINE_BEHAVIOUR(AchievementsCard);

void AchievementsCard::Describe(Fields<AchievementsCard>& fields) {
    fields.Add("m_PlayerName", &AchievementsCard::m_PlayerName);
    fields.Add("m_EmptyNotice", &AchievementsCard::m_EmptyNotice);
    fields.Add("m_Rows", &AchievementsCard::m_Rows);
    fields.Add("m_RowTemplate", &AchievementsCard::m_RowTemplate);
    fields.Add("m_CloseButton", &AchievementsCard::m_CloseButton);
}

void AchievementsCard::Open(const std::string& playerName, const std::vector<AchievementRecord>& records) {
    auto& card = Template("Platform/AchievementsCard").Instantiate<AchievementsCard>();
    card.m_PlayerName->SetText(playerName);
    card.m_EmptyNotice->SetActive(records.empty());
    for (const AchievementRecord& record : records) card.AddRow(record);
}

void AchievementsCard::OnCreate() { m_CloseButton->OnClick.Subscribe({&GetObject(), &Object::Destroy}); }

void AchievementsCard::AddRow(const AchievementRecord& record) {
    Object& row = m_RowTemplate.Instantiate(m_Rows.Get());
    row.Find("Name")->Require<TextElement>().SetText(Caption(record.Key));
    // Rounded down, so 99.6 reads as "99%" and "100%" appears only on completion. The bar below
    // uses the exact value, 0.996.
    row.Find("Percent")->Require<TextElement>().SetText(fmt::format("{:.0f}%", std::floor(record.Percent)));
    row.Find("Bar/Fill")->Require<Image>().SetFill(record.Percent / 100);
}

} // namespace Platform
