/*
 * Notices of each kind are queued, held, withdrawn or cleared, and the tests read back the texts a
 * player could see at chosen moments. Everything goes through the one popup hub, which holds the
 * top banners and the lasting notices on the left, or through free functions such as ShowNotice.
 * The waits within a test add up, so changing one shifts every later check in it.
 */
#include "core/game/Currency.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/TextLabel.h"
#include "support/WorldTest.h"
#include "ui/notices/Notices.h"
#include "ui/notices/ObtainLeftNotifierScript.h"
#include "ui/notices/ObtainNotifier.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/notices/TopPopupNotifier.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PermanentNotifyID;

// The texts of notice-flooding and notice-delivery in the real content; rewording them there means
// changing them here too.
constexpr const char* kFlood = "The floor is under water!";
constexpr const char* kRider = "A rider is waiting";

/// All of it runs with the game paused.
class NoticesTest : public WorldTest {
protected:
    NoticesTest() {
        StartWithRealContent(R"(
- {Scene: Elsewhere, objects: []}
- Template: left-notice-caller
  UtilityFunctions: {}
  EnableEventRelay: {enabledEvent: {call: UtilityFunctions.ShowLeftPopUp, with: notice-flooding}}
)");
        hub = PopupTextManager::Instance();
        // With time stopped, a notice that moved or expired by scaled time would fail these tests.
        Time::SetScale(0);
    }

    /// The texts below that object which can be read now, from the top of the screen down.
    std::vector<std::string> Seen(std::string_view path) {
        auto labels = Find(path).GetAllInChildren<TextLabel>();
        // Drops labels whose group is still fading or hidden, so a banner on its way in or out
        // counts as unseen. Each label needs a WidgetGroup above it, as the result is used
        // unchecked.
        std::erase_if(labels,
                      [](auto& label) { return label->template GetInParent<WidgetGroup>()->Alpha() < 0.9f; });
        // Sorts by the upper edge, highest first; labels at the same height keep their order in
        // the tree.
        std::ranges::stable_sort(labels, std::greater(),
                                 [](auto& label) { return label->GetWidget().ScreenRect().max.y; });
        std::vector<std::string> texts;
        for (const auto& label : labels) texts.push_back(label->ShownText());
        return texts;
    }
    std::vector<std::string> SeenAfter(float seconds, std::string_view path = "Top Notice") {
        RunSeconds(seconds);
        return Seen(path);
    }

    Handle<PopupTextManager> hub;
};

TEST_F(NoticesTest, BannersTakeTurnsAndRepeatsAreDropped) {
    ShowRefusal("notice-flooding");
    ShowNotice("notice-delivery");
    ShowNotice("notice-flooding");
    EXPECT_TRUE(The<Audio>().IsPlaying("Duck Fail"));
    // The flood is up at 3.4 seconds, nothing at 3.9, the rider at 4.4 and nothing at 8.9. The
    // repeated flood notice would have shown by then had it been queued.
    EXPECT_THAT(SeenAfter(3.4f), ElementsAre(kFlood));
    EXPECT_THAT(SeenAfter(0.5f), IsEmpty());
    EXPECT_THAT(SeenAfter(0.5f), ElementsAre(kRider));
    EXPECT_THAT(SeenAfter(4.5f), IsEmpty());

    // The 7 takes the place of the keyword in the main text, and the subtext is read below it.
    ShowNotice("wait-binding-info", {.substitutes = {{"[KEYWORD]", 7}}, .subtextID = "notice-delivery"});
    EXPECT_THAT(SeenAfter(1), ElementsAre(testing::EndsWith("7"), kRider));
}

TEST_F(NoticesTest, OnlyBypassingBannersShowWhileNoticesAreStopped) {
    hub->SetStopNotify(true);
    ShowRefusal("notice-flooding");
    ShowRefusalInScreen("notice-delivery");
    // The ordinary refusal came first, so it would be showing now if it had merely been queued.
    EXPECT_THAT(SeenAfter(1), ElementsAre(kRider));
}

TEST_F(NoticesTest, ABannerQueuedRightAfterAClearIsStillShown) {
    // The clear falls just after the banner begins, while it stands, and around its leaving: it is
    // readable at 3.4 seconds and gone by 3.9.
    for (const float shownFor : {0.1f, 1.0f, 3.7f}) {
        ShowNotice("notice-flooding");
        RunSeconds(shownFor);
        hub->ClearAllActivePopUp();
        ShowNotice("notice-delivery");
        EXPECT_THAT(SeenAfter(2), ElementsAre(kRider)) << shownFor;
        EXPECT_THAT(SeenAfter(4), IsEmpty());
    }
}

TEST_F(NoticesTest, BannersCanBeHeldAndSkipped) {
    hub->topPopup->HoldNotif();
    // Without a text ID the string itself is shown, and it also serves as the name to withdraw by,
    // as the next test does.
    ShowNotice("One", {.useTextID = false});
    ShowNotice("Two", {.useTextID = false});
    EXPECT_THAT(SeenAfter(1), IsEmpty());
    hub->topPopup->ReleaseNotif();
    EXPECT_THAT(SeenAfter(1), ElementsAre("One"));
    hub->topPopup->SkipNotif();
    EXPECT_THAT(SeenAfter(1), ElementsAre("Two"));
    EXPECT_THAT(SeenAfter(3.5f), IsEmpty()) << "it does not inherit the skipped one's time";
}

TEST_F(NoticesTest, AWithdrawnBannerSlidesOutOrLeavesTheQueueAndTheRestFollow) {
    ShowNotice("One", {.useTextID = false});
    ShowNotice("Two", {.useTextID = false});
    ShowNotice("Three", {.useTextID = false});
    EXPECT_THAT(SeenAfter(1), ElementsAre("One"));
    // Two is still waiting and just leaves the queue, while One is on screen and has to slide out.
    // Three must then come up without a turn for Two.
    WithdrawNotice("Two");
    WithdrawNotice("One");
    EXPECT_THAT(SeenAfter(1), ElementsAre("Three"));
    // Withdrawing an unknown notice leaves the one on screen alone.
    WithdrawNotice("Absent");
    EXPECT_THAT(SeenAfter(1), ElementsAre("Three"));
}

TEST_F(NoticesTest, OnlyASingleSceneLoadClearsThem) {
    // The hub is read again after the single load, so it has to outlive the scene it came from.
    hub->GetObject().KeepAcrossScenes();
    ShowNotice("notice-flooding");
    The<Scenes>().LoadNow("Elsewhere", LoadMode::Additive);
    EXPECT_EQ(hub->topPopup->ShownID(), "notice-flooding");
    The<Scenes>().LoadNow("Elsewhere");
    EXPECT_EQ(hub->topPopup->ShownID(), "");
}

TEST_F(NoticesTest, ALeftTextHoldsOnForARepeatAndLeavesForAnother) {
    for (const char* id : {"notice-flooding", "notice-flooding", "notice-delivery"}) ShowLeftText(id);
    // The repeat does not add a second line but lengthens the first one's stay. The flood is read
    // at 2.9 seconds, nothing at 3.8, and the rider at 4.8.
    EXPECT_THAT(SeenAfter(2.9f, "Popup Texts"), ElementsAre(kFlood));
    EXPECT_THAT(SeenAfter(0.9f, "Popup Texts"), IsEmpty()) << "the repeat holds half as long";
    EXPECT_THAT(SeenAfter(1, "Popup Texts"), ElementsAre(kRider));
    EXPECT_THAT(SeenAfter(3, "Popup Texts"), IsEmpty());
}

TEST_F(NoticesTest, AnEventInContentShowsALeftText) {
    // Spawning enables the template, whose relay calls ShowLeftPopUp with the notice's ID.
    Spawn("left-notice-caller");
    EXPECT_THAT(SeenAfter(1, "Popup Texts"), ElementsAre(kFlood));
    EXPECT_TRUE(The<Audio>().IsPlaying("Notification"));
}

TEST_F(NoticesTest, LastingNoticesStayWhileTheirCausesDo) {
    ObtainLeftNotifierScript& left = *hub->leftPopup;
    for (const auto cause : {ObstacleFlooding, ObstacleFlooding, CustomerDelivery, ObstacleBomby})
        left.AddNotify(cause);
    // Flooding was added twice, so one removal leaves one cause and the text stays. The rider was
    // added later and stands above it.
    left.RemoveNotify(ObstacleFlooding);
    EXPECT_THAT(SeenAfter(2, "Lasting Notices"), ElementsAre(kRider, kFlood));
    hub->HideAllActivePopup(true);
    EXPECT_THAT(SeenAfter(1, "Lasting Notices"), IsEmpty());
    // The last flooding cause ends while everything is hidden, so bringing the notices back must
    // show the rider alone.
    left.RemoveNotify(ObstacleFlooding);
    hub->HideAllActivePopup(false);
    EXPECT_THAT(SeenAfter(1, "Lasting Notices"), ElementsAre(kRider));
    EXPECT_FALSE(left.IsNotifyExist(ObstacleFlooding));
}

TEST_F(NoticesTest, ACauseThatEndsEarlyNeitherStaysNorBlocksTheStack) {
    // The cause ends once before a frame has run and once a few frames into its appearance.
    // Neither may leave a text behind or keep the rider from showing.
    for (const int frames : {0, 5}) {
        hub->leftPopup->AddNotify(ObstacleFlooding);
        RunFrames(frames);
        hub->leftPopup->RemoveNotify(ObstacleFlooding);
    }
    hub->leftPopup->AddNotify(CustomerDelivery);
    EXPECT_THAT(SeenAfter(3, "Lasting Notices"), ElementsAre(kRider));
}

TEST_F(NoticesTest, GainsShowTheirAmountsAndABurstPassesSooner) {
    // Counts the entries still in use; finished ones stay below Gains, which is why the child
    // count at the end can be higher.
    const auto rising = [&] { return Find("Gains").GetAllInChildren<ObtainNotifyEntry>().size(); };
    for (int i = 0; i < 4; ++i) ShowGain(MoneyType::Crystal, 1);
    RunFrames(2);
    EXPECT_EQ(rising(), 2u);
    RunSeconds(1.5f);
    EXPECT_EQ(rising(), 0u);

    ShowGain(MoneyType::Kp, 12.5f);
    ShowGain(MoneyType::Ticket, 3);
    ShowGain(nullptr);
    EXPECT_THAT(SeenAfter(0.7f, "Gains"), ElementsAre("12.5"));
    RunSeconds(0.8f);
    EXPECT_EQ(rising(), 2u);
    // The burst of four made four entries, and the three later gains took those over instead of
    // adding more.
    EXPECT_EQ(Find("Gains").Children().size(), 4u) << "entries are reused";
}

}  // namespace
}  // namespace varuk
