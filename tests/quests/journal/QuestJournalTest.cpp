#include "core/save/OfflineDataManager.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "quests/cards/QuestCard.h"
#include "quests/journal/QuestJournal.h"
#include "quests/manager/QuestTest.h"

namespace varuk {
namespace {

/// The journal over the quest test's chains: the tutorial and "test-main" on the main tab, "test-side" on the
/// side tab, and the friendship "test-friend".
class QuestJournalTest : public QuestTest {
protected:
    QuestJournal& Journal() {
        if (!journal) journal = Spawn("screens/quest-journal", {.active = false}).Get<QuestJournal>();
        return *journal;
    }
    QuestJournal& Open() {
        Journal().OpenMenu();
        RunFrames();
        return Journal();
    }
    Object& Part(std::string_view path) { return *Journal().GetObject().Find(path); }
    /// The visible children of the chain list, in order: chain IDs and "|" for a divider.
    std::string ChainList(std::string_view tab) {
        std::string list;
        for (const Object* child : Part(fmt::format("Window/{}/Chains/Content", tab)).Children()) {
            if (!child->IsActiveSelf()) continue;
            if (const auto card = child->Get<QuestChainCard>()) {
                list += card->Holder()->First().QuestID + " ";
            } else {
                list += "| ";
            }
        }
        return list;
    }
    /// The shown cards of the selected chain, in order, with their status.
    static std::string CardList(const QuestJournalMainSideQuestPanel& panel) {
        std::vector<std::pair<int, std::string>> cards;
        for (const auto& card : panel.Cards()) {
            if (card->CurrentStatus() == QuestCardStatus::Invisible) continue;
            const char* status = card->CurrentStatus() == QuestCardStatus::Active     ? "active"
                                 : card->CurrentStatus() == QuestCardStatus::Upcoming ? "upcoming"
                                                                                      : "claimed";
            cards.emplace_back(card->GetObject().SiblingIndex(), card->QuestID() + ":" + status);
        }
        std::ranges::sort(cards);
        std::string list;
        for (const auto& [index, text] : cards) list += text + " ";
        return list;
    }

    Handle<QuestJournal> journal;
};

TEST_F(QuestJournalTest, ChainsSortIntoActiveUpcomingAndCompletedWithDividersBetween) {
    Quests().StartQuest("m1");
    Open();
    EXPECT_EQ(ChainList("Main"), "m1 | tutorial-1 ");
    // The open tab shows its first active chain.
    EXPECT_EQ(Journal().CurrentPanel()->SelectedChain(), Quests().GetQuestChain("m1"));

    // The side chain waits for level 3: upcoming, but locked. Nothing is active there, so no divider.
    Journal().SwitchTab(1);
    EXPECT_EQ(ChainList("Side"), "s1 ");

    // With the tutorial done and nothing upcoming, neither divider shows.
    Journal().SwitchTab(0);
    for (const std::string& id : kTutorialQuestIDs) Complete(id);
    EXPECT_EQ(ChainList("Main"), "m1 tutorial-1 ");
}

TEST_F(QuestJournalTest, AChainShowsItsQuestsActiveFirstAndAClaimBringsUpTheNext) {
    Complete("m1");
    Open();
    Journal().SelectQuestChain(QuestType::MainQuest, *Quests().GetQuestChain("m1"));
    // m3 is not on the log; m2 comes up after the claimed m1, and goes first.
    EXPECT_EQ(CardList(*Journal().CurrentPanel()), "m2:upcoming m1:claimed ");

    // A claim while it is shown re-sorts the chains only.
    Quests().StartQuest("m2");
    EXPECT_EQ(CardList(*Journal().CurrentPanel()), "m2:upcoming m1:claimed ");
    Journal().UiOpenedRefresh();
    EXPECT_EQ(CardList(*Journal().CurrentPanel()), "m2:active m1:claimed ");
}

TEST_F(QuestJournalTest, OnlyTheFriendshipsOpenOnACompletedChain) {
    Quests().StartQuest("m1");
    Open();
    ASSERT_EQ(Journal().CurrentPanel()->SelectedChain(), Quests().GetQuestChain("m1"));
    const std::string shown = CardList(*Journal().CurrentPanel());
    for (const char* id : {"m1", "m2", "m3", "f1", "f2"}) Complete(id);
    for (const std::string& id : kTutorialQuestIDs) Complete(id);
    Journal().CloseMenu();
    Open();
    // The main tab selects nothing, and keeps the cards it showed.
    EXPECT_EQ(CardList(*Journal().CurrentPanel()), shown);
    Journal().SwitchTab(2);
    Journal().UiOpenedRefresh();
    EXPECT_EQ(Journal().CurrentPanel()->SelectedChain(), Quests().GetQuestChain("f1"));
}

TEST_F(QuestJournalTest, AFriendshipShowsItsLevelsOnTheBarAndTheirBonuses) {
    Complete("f1");
    Open();
    Journal().SwitchTab(2);
    EXPECT_EQ(Journal().CurrentPanel()->SelectedChain(), Quests().GetQuestChain("f1"));
    const Object& bar = Part("Window/Friends/Right/Person/Texts/Friendship");
    EXPECT_NEAR(bar.Get<Bar>()->Fraction(), 0.5f, 1e-4f);
    // Two quests with bonuses in a chain of two: marks at half and at the end, the first one reached.
    const float width = Widget::Of(const_cast<Object&>(bar)).Size().x;
    const Object& first = *bar.Find("Level 1");
    const Object& second = *bar.Find("Level 2");
    ASSERT_TRUE(first.IsActiveSelf() && second.IsActiveSelf());
    EXPECT_FALSE(bar.Find("Level 3")->IsActiveSelf());
    EXPECT_NEAR(Widget::Of(const_cast<Object&>(first)).AnchoredPosition().x, width / 2, 0.5f);
    EXPECT_NEAR(Widget::Of(const_cast<Object&>(second)).AnchoredPosition().x, width, 0.5f);
    EXPECT_TRUE(first.Find("Reached")->IsActiveSelf());
    EXPECT_FALSE(second.Find("Reached")->IsActiveSelf());

    EXPECT_EQ(Part("Window/Friends/Right/Levels/Level 1/Level/Label").Get<TextLabel>()->Text(), "Lvl 1");
    EXPECT_EQ(Part("Window/Friends/Right/Levels/Level 1/Bonus").Get<TextLabel>()->Text(),
              "+10 maximum health");
    EXPECT_EQ(Part("Window/Friends/Right/Levels/Level 2/Bonus").Get<TextLabel>()->Text(),
              "+20 maximum health");
    EXPECT_FALSE(Part("Window/Friends/Right/Levels/Level 3").IsActiveSelf());
}

TEST_F(QuestJournalTest, TheTrackButtonOffersTheChainsOngoingQuestAndTheClearButtonDropsIt) {
    Quests().StartQuest("m1");
    Save().playerMarkedQuestID.clear();
    Open();
    ASSERT_TRUE(Part("Window/Buttons/Track").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Buttons/Clear").IsActiveSelf());
    Journal().OnClickTrackSelectedChain();
    EXPECT_EQ(Journal().MarkQuestID(), "m1");
    EXPECT_TRUE(Part("Mark/Window/Body/Now").IsActiveSelf());
    Journal().SetMarker();
    EXPECT_EQ(Save().playerMarkedQuestID, "m1");
    EXPECT_TRUE(Part("Window/Buttons/Clear").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Buttons/Track").IsActiveSelf());

    Journal().ClearMapMarker();
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    EXPECT_FALSE(Part("Window/Buttons/Clear").IsActiveSelf());

    // A day-only quest at night is offered with the other text.
    Complete("m1");
    Quests().StartQuest("m2");
    JumpTo(21);
    Journal().OnClickTrackSelectedChain();
    EXPECT_EQ(Journal().MarkQuestID(), "m2");
    EXPECT_TRUE(Part("Mark/Window/Body/Later").IsActiveSelf());
    EXPECT_FALSE(Part("Mark/Window/Body/Now").IsActiveSelf());
}

}  // namespace
}  // namespace varuk
