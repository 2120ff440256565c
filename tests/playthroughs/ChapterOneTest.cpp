#include "combat/health/PlayerHealthSystem.h"
#include "core/game/Currency.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "player/hub/PlayerScript.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "quests/manager/QuestManager.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

/// The first chapter and the townspeople's own chains, played through input from a town save. The parameter
/// tells whether it is played by touch.
class ChapterOneLong : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ChapterOneLong() { options.touch = GetParam(); }

    static QuestManager& Quests() { return *QuestManager::Existing(); }
    static bool Claimed(std::string_view id) { return Quests().IsCompletedQuestClaimed(std::string(id)); }
    static bool InCutscene() {
        const auto modes = GameInputManager::Existing();
        return modes && modes->IsInDialogueCutscene();
    }
    static bool BoxShows() {
        const auto window = DialogueSceneInstance::Existing();
        return window && window->IsDialogueActive();
    }
    static float MaxHealth() { return PlayerScript::Existing()->playerHealth->MaxHealthPoint(); }

    /// Takes the rewards that wait on the screen: a quest's, or an achievement's, such as one for the way
    /// walked.
    void TakeRewards() {
        for (int reward = 0; reward < 4 && Time::Scale() == 0; ++reward) {
            Tap("Claim");
            Do("wait 1");
        }
    }
    /// Walks there, and takes what is earned on the way.
    void Walk(std::string_view where) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            TakeRewards();
            if (!Try(fmt::format("walk {}", where)).Find("error")) return;
        }
        Do(fmt::format("walk {}", where));
    }
    /// Walks up to the person and uses the interaction of that label.
    void Use(std::string_view who, std::string_view label) {
        Walk(who);
        Do(fmt::format("face {}/Eyes", who));
        Do("wait 0.5");
        ASSERT_TRUE(Sees(label)) << who << " offers no " << label;
        Do(GetParam() ? fmt::format("tap {}", label) : "key " + KeyOf(label));
        Do("wait 0.5");
    }
    /// Goes through the conversation to its end, giving that answer when answers show, and takes the rewards.
    void Listen(std::string_view answer = {}) {
        WaitUntil([] { return InCutscene() && BoxShows(); }, 8);
        for (int line = 0; line < 12 && BoxShows(); ++line) {
            Do("wait 2");
            if (!BoxShows()) break;
            if (!answer.empty() && Sees(answer)) {
                Tap(answer);
            } else {
                Do(GetParam() ? "tap Dialogue/Window" : "key space");
            }
        }
        WaitUntil([] { return !InCutscene(); }, 8);
        Do("wait 1.5");
        TakeRewards();
        // Another story may have waited for this one to end.
        if (InCutscene()) Listen(answer);
    }
    /// Takes Dimas's flat ball, which is on offer, into the quest bag.
    void TakeTheFlatBall() {
        ASSERT_TRUE(Sees("Take the ball"));
        Do(GetParam() ? "tap Take the ball" : "key " + KeyOf("Take the ball"));
        Do("wait 0.5");
        EXPECT_FALSE(World::Current().FindObject("Dimas's Flat Ball/Spot/Ball")->IsActive());
        EXPECT_EQ(InventoryManager::Instance()->ListQuestBagItem.GetItemRuntime(0)->ItemData->ItemID(),
                  "flat-ball");
    }
    /// Talks to the giver, and listens to what they say.
    void Talk(std::string_view who, std::string_view answer = {}) {
        Use(who, "Talk");
        Listen(answer);
    }
    void HandOver(std::string_view who, int slot) {
        Do(GetParam() ? fmt::format("tap Hand Slots/Slot {}", slot) : fmt::format("key {}", slot));
        Do("wait 0.3");
        Use(who, "Hand over");
    }
    void Sleep() {
        Walk("0.8 0 16");
        Walk("1.2 0 19");
        Walk("-2 0 22");
        Do("face -3.4 0.5 23");
        Do("wait 0.5");
        ASSERT_TRUE(Sees("Sleep"));
        Do(GetParam() ? "tap Sleep" : "key " + KeyOf("Sleep"));
        Do("wait 6");
    }
};

TEST_P(ChapterOneLong, PakDartosChainIsPlayedToItsLastQuestAndKeptAcrossARestart) {
    StartInTown([](LiveData& save) {
        save.money = 1000;
        save.handItemsList = {
            {"fish-pack", 0, ""}, {"fish-pack", 1, ""}, {"fish-pack", 2, ""}, {"fish-pack", 3, ""}};
    });
    // An old friend drops by, and the answer leads to one more line.
    Talk("Pak Darto", "What do you mean?");
    Talk("Pak Darto");
    ASSERT_TRUE(Claimed("Story1-1"));

    Talk("Pak Darto");
    Walk("35.5 0 16");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-2")) << "the jetty";

    Talk("Pak Darto");
    HandOver("Pak Darto", 1);
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-3")) << "a pack of tombi";

    Talk("Pak Darto", "Who was Pak Darto?");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-4")) << "Bu Siti comes over";

    Talk("Pak Darto");
    const float money = GameManager::Instance()->GetCurrency(MoneyType::Kp);
    Use("Pak Darto", "Pay");
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Kp), money - 50);
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-5")) << "the night watch";

    Talk("Pak Darto");
    Sleep();
    Listen();
    EXPECT_TRUE(Claimed("Story1-6"));

    Talk("Pak Darto");
    Walk("-18.4 0 -9");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-7")) << "Nenek Ijah's alley";

    Talk("Pak Darto");
    HandOver("Pak Darto", 2);
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-8"));

    Talk("Pak Darto");
    HandOver("Pak Darto", 3);
    EXPECT_FALSE(Quests().IsQuestComplete("Story1-9")) << "two packs";
    HandOver("Pak Darto", 4);
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-9"));

    Talk("Pak Darto");
    Use("Pak Darto", "Pay");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-10")) << "the banner";

    Talk("Pak Darto");
    Walk("-27 0 4.2");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-11")) << "the clinic";

    Talk("Pak Darto");
    Sleep();
    Listen();
    EXPECT_TRUE(Claimed("Story1-12"));

    // The game is left and played again in the middle of the chapter, with a quest just taken on.
    Talk("Pak Darto");
    ASSERT_TRUE(Quests().IsQuestStarted("Story1-13"));
    Restart();
    ReachTown();
    EXPECT_TRUE(Claimed("Story1-12"));
    EXPECT_TRUE(Quests().IsQuestStarted("Story1-13")) << "the quest taken on is still under way";
    Walk("-18.4 0 -9");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-13")) << "trouble in the alley";

    Talk("Pak Darto", "I'll face him.");
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-14"));
    EXPECT_FALSE(Quests().IsQuestStarted("Story1-15"));

    Restart();
    ReachTown();
    for (int quest = 1; quest <= 14; ++quest) EXPECT_TRUE(Claimed(fmt::format("Story1-{}", quest))) << quest;
    Walk("Pak Darto");
    Do("face Pak Darto/Eyes");
    Do("wait 0.5");
    EXPECT_TRUE(Sees("Talk")) << "the last quest is on offer";
}

TEST_P(ChapterOneLong, TheNextQuestOfAChainSaysToTakeItFromItsGiverUntilItIsTaken) {
    StartInTown();
    Talk("Pak Darto", "I'd like that.");
    Talk("Pak Darto");
    ASSERT_TRUE(Claimed("Story1-1"));
    EXPECT_TRUE(Sees("Walk down to the jetty"));
    EXPECT_TRUE(Sees("Not taken yet")) << "going to the jetty now would count for nothing";
    Talk("Pak Darto");
    EXPECT_TRUE(Sees("Walk down to the jetty"));
    EXPECT_FALSE(Sees("Not taken yet"));
}

TEST_P(ChapterOneLong, TheTownspeoplesChainsAreEachPlayedToTheirRewardsAndFriendshipsRaiseHealth) {
    StartInTown([](LiveData& save) {
        save.money = 1000;
        save.handItemsList = {
            {"vegetable-crate", 0, ""}, {"rice-sack", 1, ""}, {"fish-pack", 2, ""}, {"rice-sack", 3, ""}};
    });
    const float health = MaxHealth();

    // Mei's kiosk: a crate of greens, then a walk to the gym.
    Talk("Mei");
    HandOver("Mei", 1);
    Talk("Mei");
    Talk("Mei");
    Walk("27 0 4.2");
    Talk("Mei");
    EXPECT_TRUE(Claimed("mei-1") && Claimed("mei-2"));

    // Dimas: his ball, found flat on the field and kept, then a new ball.
    Talk("Dimas");
    Walk("9.2 0 -31.8");
    Do("face 9.2 0.05 -33");
    Do("wait 0.5");
    TakeTheFlatBall();
    Talk("Dimas");
    Talk("Dimas");
    Use("Dimas", "Pay");
    Talk("Dimas");
    EXPECT_TRUE(Claimed("dimas-1") && Claimed("dimas-2"));

    // Bu Siti, a friend: tombi, the arisan and a walk to the clinic.
    Talk("Bu Siti");
    HandOver("Bu Siti", 3);
    Talk("Bu Siti");
    EXPECT_FLOAT_EQ(MaxHealth(), health + 5);
    Talk("Bu Siti");
    Use("Bu Siti", "Pay");
    Talk("Bu Siti");
    Talk("Bu Siti");
    Walk("-27 0 4.2");
    Talk("Bu Siti");
    EXPECT_TRUE(Claimed("bu-siti-3"));
    EXPECT_FLOAT_EQ(MaxHealth(), health + 15) << "the friendship's last level";

    // Pak Yosef and Joko: rice, petrol, and one night's sleep for both.
    Talk("Pak Yosef");
    HandOver("Pak Yosef", 2);
    Talk("Pak Yosef");
    Talk("Joko");
    Use("Joko", "Pay");
    Talk("Joko");
    Sleep();
    Listen();
    EXPECT_TRUE(Claimed("yosef-2") && Claimed("joko-2")) << "one night finishes both";
    Talk("Joko");
    HandOver("Joko", 4);
    Talk("Joko");
    EXPECT_TRUE(Claimed("joko-3"));
    EXPECT_FLOAT_EQ(MaxHealth(), health + 30);

    Restart();
    ReachTown();
    for (const char* quest : {"mei-2", "dimas-2", "yosef-2", "bu-siti-3", "joko-3"})
        EXPECT_TRUE(Claimed(quest)) << quest;
    EXPECT_FLOAT_EQ(MaxHealth(), health + 30);
}

TEST_P(ChapterOneLong, AQuestTakenInAConversationThatTheGameLeftMidwayIsDoneOnTheNextStart) {
    // The quest was taken, and the game ended before the conversation that finishes it did.
    StartInTown([](LiveData& save) {
        for (int done = 1; done <= 3; ++done)
            save.questDataList.push_back({fmt::format("Story1-{}", done), 1, true});
        save.questDataList.push_back({"Story1-4", 0, false});
    });
    ASSERT_TRUE(Quests().IsQuestStarted("Story1-4"));
    EXPECT_TRUE(Quests().IsQuestComplete("Story1-4"));
    Talk("Pak Darto");
    EXPECT_TRUE(Claimed("Story1-4"));
}

TEST_P(ChapterOneLong, DimassFlatBallIsOfferedWhileThePlayerStandsOverItWithoutLookingAtIt) {
    StartInTown([](LiveData& save) { save.questDataList.push_back({"dimas-1", 0, false}); });
    // Over the field, where the look meets nothing.
    const auto lookAway = [this] {
        Do("face 9.2 4 -45");
        Do("wait 0.5");
    };
    Walk("9.2 0 -33");
    lookAway();
    ASSERT_TRUE(Sees("Take the ball")) << "the ball at the feet is offered";
    Walk("9.2 0 -30");
    lookAway();
    EXPECT_FALSE(Sees("Take the ball")) << "and no longer once the player steps off it";
    Walk("9.2 0 -33");
    lookAway();
    TakeTheFlatBall();
}

INSTANTIATE_TEST_SUITE_P(, ChapterOneLong, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
