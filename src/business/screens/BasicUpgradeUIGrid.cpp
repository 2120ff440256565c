/*
 * Fills one upgrade card from the values passed to SetUI, which turns a level counted from 0 into
 * one counted from 1.
 */
#include "business/screens/BasicUpgradeUIGrid.h"

#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Sprite.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void BasicUpgradeUIGrid::Describe(Type<BasicUpgradeUIGrid>& type) {
    type.Field("gridPanel", &BasicUpgradeUIGrid::gridPanel);
    type.Field("lvlText", &BasicUpgradeUIGrid::lvlText).Required();
    type.Field("descText", &BasicUpgradeUIGrid::descText).Required();
    type.Field("iconImg", &BasicUpgradeUIGrid::iconImg);
}
VARUK_REGISTER(BasicUpgradeUIGrid);

void BasicUpgradeUIGrid::SetUI(int lvl, std::string_view descStringId, float value, bool usePercentSymbol,
                               const Sprite* icon) {
    lvlText->SetStringIDText("upgrade-level", {{"{value}", lvl + 1}});
    // The percent sign joins the number here, so the description needs just the one placeholder
    // for both forms.
    const std::string shown = TextFormat::CurrencyDigit(value, true) + (usePercentSymbol ? "%" : "");
    descText->SetStringIDText(descStringId, {{"{value}", shown}});
    if (!iconImg) return;
    // Without an icon the image object is hidden and keeps its old sprite, which the next icon
    // replaces.
    iconImg->GetObject().SetActive(icon != nullptr);
    if (icon) iconImg->SetSprite(icon);
}

}  // namespace varuk
