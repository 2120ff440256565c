#pragma once

#include "progression/level/LevelPlayerUI.h"

namespace varuk {

/// The HUD's health bar, with the level and its XP beside it.
class PlayerStatUI : public Component {
public:
    static void Describe(Type<PlayerStatUI>& type);

    void UpdateXPVisual(float);
    void UpdateHPVisual();

private:
    void OnStart() override;

    Handle<Bar> healtPointSlide;
    Handle<LanguageText> healthText;
    LevelDisplay level;
};

}  // namespace varuk
