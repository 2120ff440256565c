/*
 * Checks quest cards, the groups that hold them and the chain cards by spawning their templates
 * under the Screen object and reading labels, bars and visibility. Quest state is changed through
 * the quest manager, and the test then calls UpdateStatus, SortCard or RefreshCard to have it
 * drawn. What a click asks for ends up in a fake owner, which writes it into a string that the
 * test compares.
 */
#include "business/rank/BusinessTierSystem.h"
#include "core/texts/TextFormat.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "quests/cards/QuestCard.h"
#include "quests/cards/QuestCardGroup.h"
#include "quests/cards/QuestChainCard.h"
#include "quests/manager/QuestTest.h"

namespace varuk {

/// The quest log and the challenge app, as their cards see them: it notes what it was asked.
class FakeQuestLog : public Component, public QuestCardGroupOwner, public QuestChainCardOwner {
public:
    static void Describe(Type<FakeQuestLog>&) {}

    void TrackChallenge() override { asked += "track-rank "; }
    void ClaimRank() override { asked += "claim-rank "; }
    void UntrackBtn() override { asked += "untrack "; }
    void TrackQuest(const QuestNPCHolder& holder) override {
        asked += "track " + holder.First().QuestID + " ";
    }
    void ClaimReward(const QuestNPCHolder& holder) override {
        asked += "collect " + holder.First().QuestID + " ";
    }
    // Left out of the notes, so that layout work does not disturb the comparisons of what was
    // asked.
    void RebuildLayouts() override {}
    // The panel is noted as the number of its enum value: 0 for the chain of m1 and 2 for that of
    // f1.
    void SelectQuestChain(QuestType panel, const QuestNPCHolder& holder) override {
        asked += fmt::format("select {} {} ", static_cast<int>(panel), holder.First().QuestID);
    }

    // Every entry ends in a space and nothing clears the string, so a later expectation has to
    // repeat the earlier entries, as in "select 0 m1 select 2 f1 ".
    std::string asked;
};
VARUK_REGISTER(FakeQuestLog);

namespace {

class QuestCardTest : public QuestTest {
protected:
    // Assigns the quest but leaves the status to the test, which has to call UpdateStatus or let a
    // group sort the card. The 4 is the number printed on the card, whatever the quest.
    QuestCard& Card(std::string_view questID) {
        QuestCard& card = *Spawn("quests/card", {.parent = &Find("Screen")}).Get<QuestCard>();
        card.AssignCard(*Quests().GetQuestNPC(questID), Data(questID), 4);
        return card;
    }
    static std::string Text(QuestCard& card, std::string_view path) {
        return card.GetObject().Find(path)->Get<TextLabel>()->Text();
    }
    static bool Shown(QuestCard& card, std::string_view path) {
        return card.GetObject().Find(path)->IsActive();
    }
    // The log is added to the screen on first use and then shared, so a group and the chain cards
    // of one test write into the same string.
    FakeQuestLog& Log() {
        if (!log) log = Find("Screen").Add<FakeQuestLog>();
        return *log;
    }
    // Inside this function Card is the template parameter, which hides the method of that name.
    // Init has to come before RefreshCard, because it gives the card the chain and the owner to
    // work with.
    template <class Card>
    Card& ChainCard(std::string_view templateId, std::string_view questID) {
        Card& card = *Spawn(templateId, {.parent = &Find("Screen")}).template Get<Card>();
        card.Init(*Quests().GetQuestChain(questID), Log());
        card.RefreshCard();
        return card;
    }
    Handle<FakeQuestLog> log;
    static float Bar(QuestCard& card) {
        // The namespace is spelled out because plain Bar would be this method and not the widget.
        return card.GetObject().Find("Texts/Objective/Progress")->Get<varuk::Bar>()->Fraction();
    }
};

TEST_F(QuestCardTest, AQuestOffTheLogStaysHiddenWhateverIsAsked) {
    QuestCard& card = Card("m3");
    for (QuestCardStatus status :
         {QuestCardStatus::Active, QuestCardStatus::Upcoming, QuestCardStatus::Inactive}) {
        // The card itself turns each request into Invisible, so a caller may pass a status without
        // first asking whether the quest is in the log.
        card.UpdateStatus(status);
        EXPECT_EQ(card.CurrentStatus(), QuestCardStatus::Invisible);
        EXPECT_FALSE(card.GetObject().IsActiveSelf());
    }
}

TEST_F(QuestCardTest, AnUpcomingCardWithoutDetailsIsAShadowAndShowsItsLevel) {
    QuestCard& card = Card("s1");
    card.UpdateStatus(QuestCardStatus::Upcoming);
    EXPECT_EQ(Text(card, "Texts/Name"), Translate("upcoming_quest_name"));
    EXPECT_EQ(Text(card, "Texts/Description"), Translate("upcoming_quest_desc"));
    // Painted black, the portrait shows only its outline and does not give the person away.
    EXPECT_EQ(card.GetObject().Find("Portrait")->Get<ImageBox>()->GetColor(), kBlack);
    EXPECT_FALSE(Shown(card, "Texts/Objective/Progress"));
    EXPECT_TRUE(Shown(card, "Locked"));
    EXPECT_EQ(Text(card, "Locked/Text"), Translate("questlog-level-locked", {{"{lvl}", 3}}));
    // The number is the one the Card helper passed in. It is shown even while name and description
    // are held back.
    EXPECT_EQ(Text(card, "Number/Label"), "4");
}

TEST_F(QuestCardTest, TheCounterFollowsTheRecordAndAClaimShowsItFull) {
    // The card is assigned before the quest starts, so the counter can only be right if
    // UpdateStatus reads the record anew.
    QuestCard& card = Card("m1");
    Quests().StartQuest("m1");
    Quests().AddQuestProgress("m1", 1);
    card.UpdateStatus(QuestCardStatus::Active);
    EXPECT_EQ(Text(card, "Texts/Name"), Translate("quest-tutorial-1-name"));
    EXPECT_EQ(Text(card, "Texts/Objective/Progress/Label"), "1/3");
    EXPECT_NEAR(Bar(card), 1.0f / 3, 1e-5f);
    EXPECT_FALSE(Shown(card, "Done"));

    // As after skipping: claimed on 1 of 3.
    Quests().ClaimCompletedQuest("m1");
    card.UpdateStatus(QuestCardStatus::Inactive);
    EXPECT_EQ(Text(card, "Texts/Objective/Progress/Label"), "3/3");
    EXPECT_EQ(Bar(card), 1);
    EXPECT_TRUE(Shown(card, "Done"));
    EXPECT_TRUE(Shown(card, "Number/Finished"));
    // Beside the texts, however long they are in the language.
    RunFrames();
    // An empty intersection means that badge and texts do not overlap. The frame before it lets
    // the layout settle, as the rectangles depend on the length of the texts.
    const Rect badge = Widget::Of(*card.GetObject().Find("Done Badge")).ScreenRect();
    EXPECT_TRUE(badge.Intersection(Widget::Of(*card.GetObject().Find("Texts")).ScreenRect()).IsEmpty());
}

TEST_F(QuestCardTest, AStartedQuestWithoutProgressShowsNoCounter) {
    QuestCard& card = Card("s1");
    Quests().StartQuest("s1");
    card.UpdateStatus(QuestCardStatus::Active);
    // With no progress recorded the counter is hidden instead of reading 0, while the real name is
    // shown, unlike on an upcoming card.
    EXPECT_FALSE(Shown(card, "Texts/Objective/Progress"));
    EXPECT_EQ(Text(card, "Texts/Name"), Translate("quest-tutorial-4-name"));
}

TEST_F(QuestCardTest, AChallengeCardShowsDecimalProgressAndGreysWhenDone) {
    QuestCard& card = *Spawn("quests/card", {.parent = &Find("Screen")}).Get<QuestCard>();
    BusinessTierChallengeContainer challenge{
        .type = LaundryTierObjTypeEnum::CookRice, .maxProgress = 5, .currProgress = 2.5f};
    // The card keeps looking at this local container: the change of currProgress further down
    // shows up without a second AssignCard. The container therefore has to outlive the last update
    // of the card.
    card.AssignCard(2, challenge, -1);
    card.UpdateStatusRank();
    // A fraction is kept in the label while whole numbers have no decimals, and the bar is 2.5 / 5
    // = 0.5.
    EXPECT_EQ(Text(card, "Texts/Objective/Progress/Label"), "2.5/5");
    EXPECT_EQ(Bar(card), 0.5f);
    EXPECT_EQ(Text(card, "Texts/Description"),
              Translate("laundry-rank-challenge-CookRice", {{"{value}", 5}}));
    EXPECT_FALSE(Shown(card, "Done"));
    EXPECT_TRUE(Shown(card, "Number/Unfinished"));

    challenge.currProgress = 5;
    card.UpdateStatusRank();
    EXPECT_TRUE(Shown(card, "Done"));
    EXPECT_TRUE(Shown(card, "Number/Finished"));
    EXPECT_FALSE(Shown(card, "Number/Unfinished"));
}

TEST_F(QuestCardTest, AnEarningsChallengeCountsWholeKp) {
    QuestCard& card = *Spawn("quests/card", {.parent = &Find("Screen")}).Get<QuestCard>();
    // Tips come in fractions of a Kp.
    BusinessTierChallengeContainer challenge{
        .type = LaundryTierObjTypeEnum::EarnMoney, .maxProgress = 600, .currProgress = 312.48267f};
    card.AssignCard(2, challenge, -1);
    card.UpdateStatusRank();
    // Only the label drops the fraction of the 312.48. The bar still uses the full value, about
    // 0.5208.
    EXPECT_EQ(Text(card, "Texts/Objective/Progress/Label"), TextFormat::MoneyProgress(312, 600));
    EXPECT_NEAR(Bar(card), 312.48267f / 600, 1e-6f);
}

TEST_F(QuestCardTest, TheGroupBeyondTheLastRankIsShutForGood) {
    QuestCardGroup& group = *Spawn("quests/card-group", {.parent = &Find("Screen")}).Get<QuestCardGroup>();
    // Null stands where the data of a rank would go. The header still names the number 8, but its
    // description becomes the one for the highest level and none of the marks is active.
    group.Init(8, nullptr, Stats());
    Object& header = group.Header().GetObject();
    EXPECT_EQ(header.Find("Open/Row/Texts/Name")->Get<TextLabel>()->Text(),
              Translate("challenge-rank-header", {{"{value}", 8}}));
    EXPECT_EQ(header.Find("Open/Row/Texts/Description")->Get<TextLabel>()->Text(),
              Translate("challenge-rank-header-max-level"));
    for (const char* mark : {"Track", "Tracked", "Claim", "Claimed", "Locked"}) {
        EXPECT_FALSE(header.Find(mark)->IsActive()) << mark;
    }
    // In a group with content this click opens the panel, as the chain test shows. Here it must
    // stay closed.
    group.Header().OnClickShowHide();
    EXPECT_FALSE(group.IsPanelShown());
}

TEST_F(QuestCardTest, AChainGroupShowsWhatIsDoneWhatRunsAndWhatIsNext) {
    QuestCardGroup& group = *Spawn("quests/card-group", {.parent = &Find("Screen")}).Get<QuestCardGroup>();
    const QuestNPCHolder& chain = *Quests().GetQuestChain("m1");
    for (const char* id : {"m1", "m2", "m3"}) {
        QuestCard& card = Card(id);
        group.questCardsList.push_back(card);
    }
    // The cards must be in the list before SortCard runs, since that call gives each of them its
    // status from the quest records.
    group.Init(chain, Log());
    group.SortCard();
    const auto statuses = [&] {
        std::vector<QuestCardStatus> all;
        for (Handle<QuestCard> card : group.questCardsList) all.push_back(card->CurrentStatus());
        return all;
    };
    using enum QuestCardStatus;
    // Only the first quest is announced. The two behind it stay hidden, so the player cannot see
    // how the chain goes on.
    EXPECT_EQ(statuses(), (std::vector{Upcoming, Invisible, Invisible}));
    EXPECT_TRUE(group.Header().GetObject().Find("Track")->IsActive());
    // The header is bound to the chain, so the request names the chain's first quest.
    group.Header().OnClickTrackBtn();
    EXPECT_EQ(Log().asked, "track m1 ");

    Complete("m1");
    group.SortCard();
    // Completing m1 moves the chain along by one: m1 becomes inactive and m2 upcoming, while m3
    // remains hidden.
    EXPECT_EQ(statuses(), (std::vector{Inactive, Upcoming, Invisible}));
    // The last card is the completed m1 here and not the upcoming m2.
    EXPECT_EQ(group.LastCard(), group.questCardsList[0]);
    EXPECT_EQ(group.CardPanel().Children()[0], &group.questCardsList[0]->GetObject());
    EXPECT_FALSE(group.IsQuestChainCompleted());
    // The chain counts as active between two quests, when m1 is done and m2 has not been started.
    EXPECT_TRUE(group.IsQuestChainActive());

    Quests().StartQuest("m2");
    group.SortCard();
    EXPECT_EQ(statuses(), (std::vector{Inactive, Active, Invisible}));
    group.Header().OnClickShowHide();
    EXPECT_TRUE(group.IsPanelShown());
    // The connector reaches down to the last card shown, and folds away with the panel.
    RunFrames(2);
    Widget& line = Widget::Of(*group.GetObject().Find("Line"));
    EXPECT_GT(line.Size().y, 60);
    // This changes the same panel state as the header's click, which opened it above, so the two
    // can be mixed.
    group.ToggleQuestCardPanel();
    RunFrames(2);
    EXPECT_FALSE(group.IsPanelShown());
    EXPECT_EQ(line.Size().y, 0);
}

TEST_F(QuestCardTest, AChainCardIsLockedUntilItsLevelAndSelectsItsOwnPanel) {
    // The chain of s1 needs level 3, so the lock takes the place of the names.
    auto& side = ChainCard<QuestChainCard>("quests/chain-card", "s1");
    EXPECT_TRUE(side.GetObject().Find("Face/Locked")->IsActive());
    EXPECT_FALSE(side.GetObject().Find("Face/Names")->IsActive());
    EXPECT_EQ(side.GetObject().Find("Face/Locked/Text")->Get<TextLabel>()->Text(),
              Translate("questlog-level-locked", {{"{lvl}", 3}}));

    auto& main = ChainCard<QuestChainCard>("quests/chain-card", "m1");
    EXPECT_FALSE(main.GetObject().Find("Face/Locked")->IsActive());
    EXPECT_TRUE(main.IsFirstQuestAvailable());
    // Clicking the real button also covers the way from the widget to the owner, which calling the
    // card directly would miss.
    main.GetObject().Get<Button>()->Click();
    EXPECT_EQ(Log().asked, "select 0 m1 ");
    main.SetSelectedIndicator(main.Holder());
    EXPECT_TRUE(main.GetObject().Find("Face/Selected")->IsActive());
    for (const char* id : {"m1", "m2", "m3"}) Complete(id);
    // The completed mark is checked after a refresh, as the card was last drawn before the quests
    // were done.
    main.RefreshCard();
    EXPECT_TRUE(main.GetObject().Find("Face/Completed")->IsActive());
    EXPECT_TRUE(main.IsQuestChainCompleted());

    auto& friendship = ChainCard<RelationshipQuestChainCard>("quests/relationship-card", "f1");
    Complete("f1");
    friendship.RefreshCard();
    EXPECT_EQ(friendship.GetObject().Find("Face/Names/Texts/Friendship")->Get<varuk::Bar>()->Fraction(),
              0.5f);
    // Called directly instead of through the button. The side card was never clicked, so it has no
    // entry in the log.
    friendship.OnBtnClicked();
    EXPECT_EQ(Log().asked, "select 0 m1 select 2 f1 ");
}

}  // namespace
}  // namespace varuk
