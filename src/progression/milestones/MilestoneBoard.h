#pragma once

#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Button;
class ImageBox;
class LanguageText;
class Sprite;

/// The milestone board at home.
class TriggerInteractionMilestoneBoard : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractionMilestoneBoard>& type);

    void Execute() override;
};

/// The board's hub: memories, statistics and achievements.
class MilestoneBoardUIScript : public PanelScreen {
public:
    static void Describe(Type<MilestoneBoardUIScript>& type);

private:
    void OnStart() override;

    Handle<Button> memoriesButton;
    Handle<Button> statisticButton;
    Handle<Button> achievementButton;
};

/// The stall's lifetime figures, on two pages.
class StatisticUIScript : public PanelScreen {
public:
    static void Describe(Type<StatisticUIScript>& type);

    void Initialize();
    /// Pages 1 and 2; anything else changes nothing.
    void UpdateButton(int idx);

protected:
    void OnOpen() override { Initialize(); }

private:
    Handle<LanguageText> totalCust;
    Handle<LanguageText> totalClothes;
    Handle<LanguageText> totalMoney;
    Handle<LanguageText> totalTips;
    Handle<Button> nextButton;
    Handle<Button> prevButton;
    std::vector<Handle<ImageBox>> nextIcons;
    std::vector<Handle<ImageBox>> prevIcons;
    std::vector<Handle<Object>> pages;
};

/// The milestones a stall may live through; each has a page in the album.
enum class GameMemories {
    FirstEmployee,
    MiniShopOpened,
    SecondLaundryRoomUnlocked,
    DeliverySystemUnlocked,
    AllLaundryFeatures,
    VendingMachineUnlocked,
    PrintingMachineUnlocked,
    BaksoRestaurantOpened,
    AllSkillUnlocked,
    AllRoomUnlocked,
    AchieveHighestRank
};

struct MemoriesList {
    static void Describe(Type<MemoriesList>& type);

    GameMemories Memories = GameMemories::FirstEmployee;
    const Sprite* spritePath = nullptr;
    std::string memoryStringID;
    bool isUnlocked = false;
};

/// An album of the stall's milestones, a page at a time. No page has been earned yet.
class MemoriesUIScript : public PanelScreen {
public:
    static void Describe(Type<MemoriesUIScript>& type);

    void DisplayingMemories();
    void ButtonChecker();
    void NextButtonFunction();
    void PrevButtonFunction();
    void Initialize() { DisplayingMemories(); }
    /// No rule of the game unlocks a memory yet.
    static bool CheckingMemory(GameMemories) { return false; }
    int Page() const { return _memoryPage; }

protected:
    void OnOpen() override { DisplayingMemories(); }

private:
    void OnStart() override;

    std::vector<MemoriesList> memoriesList;
    Handle<Button> nextButton;
    Handle<Button> prevButton;
    Handle<ImageBox> memoryImage;
    Handle<LanguageText> memoryDescription;
    Handle<Object> lockedCanvas;
    int _memoryPage = 0;
};

}  // namespace varuk
