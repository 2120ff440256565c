/*
 * Keeps the HUD's health bar, its text and the level display in step with the player. Once the
 * game is initialised it draws each part and subscribes to its change events, so that later
 * updates need no polling. A missing level manager or player leaves that part undrawn.
 */
#include "combat/health/PlayerStatUI.h"

#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "player/hub/PlayerScript.h"
#include "progression/level/LevelXPManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void PlayerStatUI::Describe(Type<PlayerStatUI>& type) {
    type.Field("healtPointSlide", &PlayerStatUI::healtPointSlide).Required();
    type.Field("healthText", &PlayerStatUI::healthText).Required();
    type.Field("level", &PlayerStatUI::level).Required();
}
VARUK_REGISTER(PlayerStatUI);

void PlayerStatUI::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto levels = LevelXPManager::Existing()) {
            // Drawn once by hand, because the event only reports later changes.
            UpdateXPVisual(0);
            levels->OnXPChanged.Add(this, &PlayerStatUI::UpdateXPVisual);
        }
        const auto player = PlayerScript::Existing();
        if (!player || !player->playerHealth) return;
        UpdateHPVisual();
        player->playerHealth->onHealthValueChange.Add(this, &PlayerStatUI::UpdateHPVisual);
        player->playerHealth->onMaxHealthValueChange.Add(this, &PlayerStatUI::UpdateHPVisual);
    });
}

void PlayerStatUI::UpdateXPVisual(float) {
    level.Draw();
}

void PlayerStatUI::UpdateHPVisual() {
    const auto player = PlayerScript::Existing();
    if (!player || !player->playerHealth) return;
    const PlayerHealthSystem& health = *player->playerHealth;
    // Rounded up so that a living player never reads 0: 0.4 shows as 1. The bar uses the rounded
    // number too, so 49.2 of 100 fills half and reads 50/100.
    const int hp = static_cast<int>(std::ceil(health.HealthPoint()));
    const float max = health.MaxHealthPoint();
    healtPointSlide->SetRange(0, 1);
    healtPointSlide->SetValue(max > 0 ? static_cast<float>(hp) / max : 0);
    healthText->SetPlainText(fmt::format("{}/{}", hp, static_cast<int>(std::ceil(max))));
}

}  // namespace varuk
