/*
 * Draws the level, the XP bar and the progress text from the live LevelXPManager. LevelPlayerUI
 * draws once at start and then on each OnXPChanged; the event's value is ignored because Draw
 * reads the manager itself.
 */
#include "progression/level/LevelPlayerUI.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "progression/level/LevelXPManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void LevelDisplay::Describe(Type<LevelDisplay>& type) {
    type.Field("lvlText", &LevelDisplay::lvlText).Required();
    type.Field("expSlider", &LevelDisplay::expSlider);
    type.Field("xpProgressText", &LevelDisplay::xpProgressText);
    type.Field("maxLevelText", &LevelDisplay::maxLevelText);
}

void LevelDisplay::Draw() const {
    const auto level = LevelXPManager::Existing();
    if (!level) return;
    lvlText->SetPlainText(std::to_string(level->Level()));
    // An empty level table leaves currXPRequired at 0, so the floor of 1 avoids a division by
    // zero.
    const float required = static_cast<float>(std::max(level->currXPRequired, 1));
    if (expSlider) {
        expSlider->SetRange(0, 1);
        // The cap can lie 1 XP short of the requirement, as at 299 of 300, so the bar is filled
        // explicitly there.
        expSlider->SetValue(level->IsCurrXPMaxed() ? 1.0f : level->currXPThisLevel / required);
    }
    if (maxLevelText) maxLevelText->SetActive(level->IsCurrXPMaxed());
    if (xpProgressText) {
        xpProgressText->GetObject().SetActive(!level->IsCurrXPMaxed());
        xpProgressText->SetPlainText(
            fmt::format("{}/{}", level->GetCurrXPForCurrLvl(), level->currXPRequired));
    }
}

void LevelPlayerUI::Describe(Type<LevelPlayerUI>& type) {
    type.Field("display", &LevelPlayerUI::display).Required();
    type.Field("onlyLevel", &LevelPlayerUI::onlyLevel);
}
VARUK_REGISTER(LevelPlayerUI);

void LevelPlayerUI::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        const auto level = LevelXPManager::Existing();
        if (!level) return;
        // Loading may already have raised the event, so the first draw can't wait for it.
        UpdateXPVisual(0);
        level->OnXPChanged.Add(this, &LevelPlayerUI::UpdateXPVisual);
    });
}

void LevelPlayerUI::UpdateXPVisual(float) {
    if (!onlyLevel) return display.Draw();
    // The other handles stay empty, and Draw skips them.
    LevelDisplay numberOnly{.lvlText = display.lvlText};
    numberOnly.Draw();
}

}  // namespace varuk
