#pragma once

#include "core/pools/PooledComponent.h"
#include "engine/scene/Event.h"
#include "progression/achievements/AchievementManager.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Bar;
class ImageBox;
class LanguageText;

/// One achievement of a card: a bar, what it pays, and a claim button once it is done.
class UIAchievementObjective : public Component {
public:
    static void Describe(Type<UIAchievementObjective>& type);

    void Set(const AchievementData& data, Color barColor);
    void RefreshObjective();
    bool IsClaimed() const;
    /// For its claim button.
    void OnClaimClickButton();

    Event<> onClaimed;

private:
    Handle<Bar> bar;
    Handle<ImageBox> barFill;
    Handle<LanguageText> progressText;
    Handle<ImageBox> rewardIcon;
    Handle<LanguageText> rewardText;
    Handle<Object> claimButton;
    Handle<Object> claimedMarker;
    Handle<Object> rewardPreviewButton;

    const AchievementData* data = nullptr;
};

/// One group: its title, what it counts, and a row for each of its achievements.
class UIAchievementCard : public Component {
public:
    static void Describe(Type<UIAchievementCard>& type);

    void SetUp(std::vector<const AchievementData*> achievements, AchievementGroup group);
    void RefreshCard();
    AchievementGroup CardID() const { return cardID; }
    /// Whether every row has been claimed.
    bool IsCompleted() const;

private:
    Handle<LanguageText> title;
    Handle<LanguageText> description;
    Handle<Object> rows;
    Handle<Object> finishPanel;
    TemplateOf<UIAchievementObjective> objectiveTemplate;
    /// One for each row, in order; the last stands for the rest.
    std::vector<Color> colorList;

    AchievementGroup cardID = AchievementGroup::NONE;
    PooledComponent<UIAchievementObjective> objectives;
};

/// The achievement screen: a card for each group that may be seen, and the count of completed groups.
class UIAchievementScript : public PanelScreen {
public:
    static void Describe(Type<UIAchievementScript>& type);

    /// Shows or hides the completed cards.
    void OnEyeClickButton();

private:
    void OnOpen() override;
    void Initialize();
    void Refresh();
    static bool IsGroupVisible(const std::vector<const AchievementData*>& achievements);

    Handle<Object> grid;
    TemplateOf<UIAchievementCard> cardTemplate;
    Handle<LanguageText> counterText;
    Handle<Object> openEye;
    Handle<Object> closedEye;

    std::vector<Handle<UIAchievementCard>> cards;
    std::vector<std::vector<const AchievementData*>> groups;
    int totalAchievement = 0;
    bool visibleAll = true;
    bool isInitialized = false;
};

}  // namespace varuk
