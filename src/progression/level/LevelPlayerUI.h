#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Bar;
class LanguageText;

/// The level and the level's XP, as the two HUD displays draw them.
struct LevelDisplay {
    static void Describe(Type<LevelDisplay>& type);
    /// Without `expSlider` and `xpProgressText`, only the number.
    void Draw() const;

    Handle<LanguageText> lvlText;
    Handle<Bar> expSlider;
    Handle<LanguageText> xpProgressText;
    /// Shown in place of the progress once the XP is at its cap.
    Handle<Object> maxLevelText;
};

/// The player's level with its XP bar. It redraws whenever the XP changes.
class LevelPlayerUI : public Component {
public:
    static void Describe(Type<LevelPlayerUI>& type);

    void UpdateXPVisual(float);

private:
    void OnStart() override;

    LevelDisplay display;
    /// The number alone.
    bool onlyLevel = false;
};

}  // namespace varuk
