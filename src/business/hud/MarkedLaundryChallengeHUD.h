#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"
#include "ui/hud/GameHud.h"

namespace varuk {

class ForceLayoutRebuild;
class ImageBox;
class LanguageText;
class Sprite;
class TextLabel;
enum class LaundryTierObjTypeEnum;

/// One line of the marked challenges: what to do, and how far it has come.
class MarkedLaundryChallengeHudGrid : public Component {
public:
    static void Describe(Type<MarkedLaundryChallengeHudGrid>& type);

    void SetUi(LaundryTierObjTypeEnum kind, float currProg, int maxProg);
    /// For a kind of the daily challenges, by its name.
    void SetUi(std::string_view dailyKind, bool isMoney, float currProg, int maxProg);
    void SetLine(bool active);

private:
    void Draw(const std::string& textID, bool isMoney, float currProg, int maxProg);

    Handle<LanguageText> objectiveDesc;
    Handle<TextLabel> objectiveProg;
    Handle<Object> line;
};

/// The HUD box of the marked challenges: those of the next rank, or the daily ones.
class MarkedLaundryChallengeHUD : public Component, public IMarkedChallengeBox {
public:
    static void Describe(Type<MarkedLaundryChallengeHUD>& type);

    void SetDisplay(MarkedChallenges which) override;
    void SetUi();
    void ChallengeProgressedListener() { SetUi(); }

private:
    void OnDestroy() override;
    void RemoveListeners();
    /// Draws the lines it has room for; the rest go unseen. Tells whether every drawn one is complete.
    template <class Each>
    bool DrawLines(int count, Each each);

    Handle<LanguageText> title;
    ObjectsToActivateDeactivate objectsOnChallengesComplete;
    std::vector<Handle<MarkedLaundryChallengeHudGrid>> grids;
    const Sprite* rankChallengeBackground = nullptr;
    Handle<ForceLayoutRebuild> rebuildLayout;
    Handle<ImageBox> background;
    Handle<ImageBox> lineBackground;
    Handle<Object> ribbon;
    Handle<LanguageText> dailyChallengeTitle;
    Handle<LanguageText> dailyChallengeTimeRemaining;
    const Sprite* taskBackground = nullptr;
    MarkedChallenges type = MarkedChallenges::BusinessRank;
};

}  // namespace varuk
