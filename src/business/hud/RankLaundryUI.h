#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Bar;
class LanguageText;
class TextLabel;

/// The HUD's rank badge: the rank, and the XP bar towards the next, or a word once it is full.
class RankLaundryUI : public Component {
public:
    static constexpr const char* MAX_TEXT_ID = "maximum";
    static constexpr const char* CHALLENGE_ID = "laundry-level-challenge-hud";

    static void Describe(Type<RankLaundryUI>& type);

    /// Draws from the rank as it is now; the argument is only the event's.
    void UpdateXPVisual(float);

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowWord(const char* textID);

    Handle<TextLabel> lvlText;
    bool onlyLevel = false;
    Handle<Bar> expSlider;
    Handle<TextLabel> xpProgressText;
    Handle<LanguageText> maxLevelText;
};

}  // namespace varuk
