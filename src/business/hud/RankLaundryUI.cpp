/*
 * Keeps the rank badge in step with BusinessTierSystem: it draws once when the game is
 * initialized, then again on each XP change. Each draw reads the current rank and ends in one of
 * two states, numbers with a partly filled bar or a word with a full one, and each state hides the
 * other's text.
 */
#include "business/hud/RankLaundryUI.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void RankLaundryUI::Describe(Type<RankLaundryUI>& type) {
    type.Field("lvlText", &RankLaundryUI::lvlText).Required();
    type.Field("onlyLevel", &RankLaundryUI::onlyLevel);
    type.Field("expSlider", &RankLaundryUI::expSlider);
    type.Field("xpProgressText", &RankLaundryUI::xpProgressText);
    type.Field("maxLevelText", &RankLaundryUI::maxLevelText);
    type.Operation("UpdateXPVisual", &RankLaundryUI::UpdateXPVisual);
}
VARUK_REGISTER(RankLaundryUI);

void RankLaundryUI::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        // The system is looked up only after initialization; if it is absent then, the badge is
        // neither drawn nor subscribed.
        const auto rank = BusinessTierSystem::Existing();
        if (!rank) return;
        UpdateXPVisual(0);
        rank->OnXpChanged.Add(this, &RankLaundryUI::UpdateXPVisual);
    });
}

void RankLaundryUI::OnDestroy() {
    if (const auto rank = BusinessTierSystem::Existing()) rank->OnXpChanged.Remove(this);
}

void RankLaundryUI::UpdateXPVisual(float) {
    const auto rank = BusinessTierSystem::Existing();
    if (!rank) return;
    lvlText->SetText(std::to_string(rank->CurrRank()));
    if (onlyLevel) return;
    // A capped maximum level does not stop here; it shows numbers until its XP is full.
    if (rank->IsMaxLevel() && !rank->IsLevelCapped()) return ShowWord(MAX_TEXT_ID);
    // Below the maximum level, full XP shows the challenge text instead.
    if (rank->IsCurrLevelXpMaxed()) return ShowWord(rank->IsMaxLevel() ? MAX_TEXT_ID : CHALLENGE_ID);
    // Undoes an earlier ShowWord.
    if (maxLevelText) maxLevelText->GetObject().SetActive(false);
    if (xpProgressText) {
        xpProgressText->GetObject().SetActive(true);
        xpProgressText->SetText(fmt::format("{}/{}", rank->CurrXp(), rank->XpRequired()));
    }
    // The casts avoid integer division: 30 of 120 XP gives 0.25 rather than 0.
    if (expSlider)
        expSlider->SetFraction(static_cast<float>(rank->CurrXp()) / static_cast<float>(rank->XpRequired()));
}

void RankLaundryUI::ShowWord(const char* textID) {
    if (maxLevelText) {
        maxLevelText->SetStringID(textID);
        maxLevelText->GetObject().SetActive(true);
    }
    if (xpProgressText) xpProgressText->GetObject().SetActive(false);
    if (expSlider) expSlider->SetFraction(1);
}

}  // namespace varuk
