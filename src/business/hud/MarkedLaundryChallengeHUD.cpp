/*
 * Draws a HUD box that shows either the challenges of the next business rank or the daily
 * challenges. SetDisplay picks the source, draws at once and subscribes to that source's events;
 * from then on each event leads back to SetUi, which redraws the whole box from current data.
 * SetUi sets the parts that differ between the two modes, then hands DrawLines a callback that
 * fills one row per challenge and reports whether it is complete. The combined answer decides
 * which completion objects are shown.
 */
#include "business/hud/MarkedLaundryChallengeHUD.h"

#include <cmath>

#include "business/rank/BusinessTierSystem.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLabel.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "ui/controls/LayoutRefreshers.h"
#include "ui/text/LanguageText.h"

namespace varuk {

// The two required fields are used without a null check, while the optional separator is tested
// before use.
void MarkedLaundryChallengeHudGrid::Describe(Type<MarkedLaundryChallengeHudGrid>& type) {
    type.Field("objectiveDesc", &MarkedLaundryChallengeHudGrid::objectiveDesc).Required();
    type.Field("objectiveProg", &MarkedLaundryChallengeHudGrid::objectiveProg).Required();
    type.Field("line", &MarkedLaundryChallengeHudGrid::line);
}
VARUK_REGISTER(MarkedLaundryChallengeHudGrid);

// Both overloads only build a text key and pass on to Draw. The key contains the kind's name, so
// renaming a kind also changes which text is looked up.
void MarkedLaundryChallengeHudGrid::SetUi(LaundryTierObjTypeEnum kind, float currProg, int maxProg) {
    Draw(fmt::format("laundry-rank-challenge-{}", EnumName(kind)), kind == LaundryTierObjTypeEnum::EarnMoney,
         currProg, maxProg);
}

void MarkedLaundryChallengeHudGrid::SetUi(std::string_view dailyKind, bool isMoney, float currProg,
                                          int maxProg) {
    Draw(fmt::format("daily-challenge-{}", dailyKind), isMoney, currProg, maxProg);
}

// The target goes into the description through {value}, and the progress goes into its own label,
// as a money amount or as a plain count.
void MarkedLaundryChallengeHudGrid::Draw(const std::string& textID, bool isMoney, float currProg,
                                         int maxProg) {
    objectiveDesc->SetStringIDText(textID, {{"{value}", maxProg}});
    if (isMoney) {
        objectiveProg->SetText(TextFormat::MoneyProgress(currProg, maxProg));
    } else {
        // Rounding down keeps a fraction from reading as finished: 2.9 of 3 shows as "2/3", not
        // "3/3".
        objectiveProg->SetText(fmt::format("{}/{}", static_cast<int>(std::floor(currProg)), maxProg));
    }
}

void MarkedLaundryChallengeHudGrid::SetLine(bool active) {
    if (line) line->SetActive(active);
}

// The box

void MarkedLaundryChallengeHUD::Describe(Type<MarkedLaundryChallengeHUD>& type) {
    using Self = MarkedLaundryChallengeHUD;
    type.Field("title", &Self::title).Required();
    type.Field("objectsOnChallengesComplete", &Self::objectsOnChallengesComplete);
    type.Field("grids", &Self::grids);
    type.Field("rankChallengeBackground", &Self::rankChallengeBackground);
    type.Field("rebuildLayout", &Self::rebuildLayout);
    type.Field("background", &Self::background);
    type.Field("lineBackground", &Self::lineBackground);
    type.Field("ribbon", &Self::ribbon);
    type.Field("dailyChallengeTitle", &Self::dailyChallengeTitle);
    type.Field("dailyChallengeTimeRemaining", &Self::dailyChallengeTimeRemaining);
    type.Field("taskBackground", &Self::taskBackground);
    type.Operation("SetUi", &Self::SetUi);
}
VARUK_REGISTER(MarkedLaundryChallengeHUD);

// The type is stored first because SetUi reads it to choose what to draw.
void MarkedLaundryChallengeHUD::SetDisplay(MarkedChallenges which) {
    type = which;
    SetUi();
    // Both sources are unsubscribed before one is added, so switching modes leaves no listener on
    // the old source, and choosing the same mode twice does not register the box twice.
    RemoveListeners();
    using Self = MarkedLaundryChallengeHUD;
    if (type == MarkedChallenges::BusinessRank) {
        if (const auto rank = BusinessTierSystem::Existing()) {
            rank->OnChallengedProgressed.Add(this, &Self::ChallengeProgressedListener);
        }
    } else if (const auto daily = DailyChallengeManager::Existing()) {
        daily->OnChallengeProgressed.Add(this, &Self::ChallengeProgressedListener);
        // The time left is part of the daily display, so a change in it redraws the box even when
        // no challenge has moved.
        daily->OnResetTimeProgressed.Add(this, &Self::ChallengeProgressedListener);
    }
}

// It does not look at the current type, so it can run after the type has changed. Either system
// may be absent, and each is checked separately.
void MarkedLaundryChallengeHUD::RemoveListeners() {
    if (const auto rank = BusinessTierSystem::Existing()) rank->OnChallengedProgressed.Remove(this);
    if (const auto daily = DailyChallengeManager::Existing()) {
        daily->OnChallengeProgressed.Remove(this);
        daily->OnResetTimeProgressed.Remove(this);
    }
}

void MarkedLaundryChallengeHUD::OnDestroy() {
    RemoveListeners();
}

template <class Each>
bool MarkedLaundryChallengeHUD::DrawLines(int count, Each each) {
    // Every row is hidden first, so a shorter list leaves no rows over from a longer one: going
    // from three challenges to two leaves the third row hidden.
    for (const Handle<MarkedLaundryChallengeHudGrid>& grid : grids) grid->GetObject().SetActive(false);
    // With no challenges the loop does not run and the result stays true, so an empty list counts
    // as complete.
    bool isAllComplete = true;
    for (int i = 0; i < count && i < static_cast<int>(grids.size()); ++i) {
        MarkedLaundryChallengeHudGrid& grid = *grids[i];
        // The callback stands on the left of && because it also fills the row. The other way
        // round, the first incomplete challenge would stop the later rows from being filled.
        isAllComplete = each(i, grid) && isAllComplete;
        // The separator belongs between rows: with three challenges and three rows, the first two
        // have one and the last has none.
        grid.SetLine(i < count - 1);
        grid.GetObject().SetActive(true);
    }
    return isAllComplete;
}

void MarkedLaundryChallengeHUD::SetUi() {
    const bool isRank = type == MarkedChallenges::BusinessRank;
    title->GetObject().SetActive(isRank);
    if (dailyChallengeTitle) dailyChallengeTitle->GetObject().SetActive(!isRank);
    if (dailyChallengeTimeRemaining) dailyChallengeTimeRemaining->GetObject().SetActive(!isRank);
    const Sprite* backdrop = isRank ? rankChallengeBackground : taskBackground;
    // Without a sprite for this mode, the images keep the one they had.
    if (background && backdrop) background->SetSprite(backdrop);
    if (lineBackground && backdrop) lineBackground->SetSprite(backdrop);
    if (ribbon) ribbon->SetActive(isRank);

    bool isAllComplete = true;
    if (!isRank) {
        const auto daily = DailyChallengeManager::Existing();
        if (!daily) return;
        if (dailyChallengeTitle) dailyChallengeTitle->SetStringID("daily-challenge-title");
        if (dailyChallengeTimeRemaining) {
            dailyChallengeTimeRemaining->SetStringIDText("daily-challenge-time-left",
                                                         {{"{value}", daily->GetTimeLeftUntilReset()}});
        }
        const auto& active = daily->activeChallengesList;
        // The callback holds references to locals, which is fine because DrawLines calls it before
        // returning and does not keep it.
        isAllComplete =
            DrawLines(static_cast<int>(active.size()), [&](int i, MarkedLaundryChallengeHudGrid& grid) {
                const DailyChallengeInProgressClass& challenge = active[i];
                grid.SetUi(EnumName(challenge.objective),
                           challenge.objective == DailyChallengeObjEnum::EarnMoneyIn1Shift,
                           static_cast<float>(challenge.currProg), challenge.maxProg);
                return challenge.IsComplete();
            });
    } else {
        const auto rank = BusinessTierSystem::Existing();
        if (!rank) return;
        title->SetStringIDText("marked-laundry-rank-challenge-title", {{"{value}", rank->CurrRank()}});
        const BusinessTierContainer* next = rank->GetNextTierProgression();
        // At the last rank the lines keep what they showed.
        if (!next) return;
        isAllComplete = DrawLines(
            static_cast<int>(next->challenges.size()), [&](int i, MarkedLaundryChallengeHudGrid& grid) {
                const BusinessTierChallengeContainer& challenge = next->challenges[i];
                grid.SetUi(challenge.type, challenge.currProgress, challenge.maxProgress);
                return challenge.IsComplete();
            });
    }
    // Reached only when a list was drawn; the early returns above leave the completion objects and
    // the layout as they were.
    objectsOnChallengesComplete.ActivateDeactivateObjects(isAllComplete);
    // The layout is rebuilt last, once titles, rows and completion objects have been switched on
    // or off.
    if (rebuildLayout) rebuildLayout->RebuiltLayout();
}

}  // namespace varuk
