/*
 * Shows the day's figures, offers a rewarded video that pays a share of the day's income, and
 * leads on to the next day. The trigger opens the screen, Initialize fills it from the daily
 * statistics, and the next-day button asks the stall to move on. hasWatchedAdDailyReport, kept in
 * the save manager, ties these steps together: it is set when the bonus is paid and cleared once a
 * next day begins. CloseBusinessDay, a free function, settles the challenges and statistics of the
 * day that ends.
 */
#include "progression/report/DailyReportUiScreen.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/StallRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "progression/ads/BrevantAdsManager.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Reads as 0 while no statistics exist, so the report can still be filled.
float Today(StatTypeEnum type) {
    const auto stats = StatTrackingSystem::Existing();
    return stats ? stats->GetDailyStatValue(type) : 0;
}

// Without a game manager the amount falls back to plain digits, with no currency name.
std::string Money(float amount) {
    const auto game = GameManager::Existing();
    return game ? game->GetFormattedCurrency(MoneyType::Kp, amount,
                                             {.includeCurrencyName = true, .roundToNoDecimals = true})
                : TextFormat::CurrencyDigit(amount);
}

// False also when nobody holds the stall role, which keeps the next-day and video buttons hidden
// in Initialize.
bool IsShiftFinished() {
    const auto stall = StallRole::Holder();
    return stall && stall->ShiftState() == RestoVarukShiftStateEnum::Finished;
}

}  // namespace

// The order matters: the day's money has to reach the challenge before ResetDailyStat clears the
// daily figures, and before NextDay moves the challenges on.
void CloseBusinessDay() {
    const auto stats = StatTrackingSystem::Existing();
    const auto daily = DailyChallengeManager::Existing();
    if (daily && stats) {
        // Challenge progress counts in whole units, so 1250.9 earned counts as 1250.
        const auto money = static_cast<int>(std::floor(stats->GetDailyStatValue(StatTypeEnum::MoneyGained)));
        daily->AddChallengeProgress(DailyChallengeObjEnum::EarnMoneyIn1Shift, money);
    }
    if (stats) {
        // Payments have added to the lifetime figures as they came, so the day adds only its number.
        stats->AddTotalStat(StatTypeEnum::CurrentDay, 1);
        stats->ResetDailyStat();
    }
    if (daily) daily->NextDay();
}

void DailyReportUiScreen::Describe(Type<DailyReportUiScreen>& type) {
    type.Base<PanelScreen>();
    type.Field("dayText", &DailyReportUiScreen::dayText).Required();
    type.Field("custServedText", &DailyReportUiScreen::custServedText).Required();
    type.Field("moneyGainedText", &DailyReportUiScreen::moneyGainedText).Required();
    type.Field("tipGainedText", &DailyReportUiScreen::tipGainedText).Required();
    type.Field("custTakeawayText", &DailyReportUiScreen::custTakeawayText).Required();
    type.Field("moneyTakeawayText", &DailyReportUiScreen::moneyTakeawayText).Required();
    type.Field("profitGainedText", &DailyReportUiScreen::profitGainedText).Required();
    type.Field("nextDayBtnText", &DailyReportUiScreen::nextDayBtnText).Required();
    type.Field("btnAdRevenue", &DailyReportUiScreen::btnAdRevenue).Required();
    type.Field("btnAdText", &DailyReportUiScreen::btnAdText).Required();
    type.Field("btnAdResultText", &DailyReportUiScreen::btnAdResultText).Required();
    // Optional, so Initialize checks it before use.
    type.Field("shiftRunningNote", &DailyReportUiScreen::shiftRunningNote);
    type.Operation("OnClickNextDayBtn", &DailyReportUiScreen::OnClickNextDayBtn);
    type.Operation("OnClickAdIncreaseRevenue", &DailyReportUiScreen::OnClickAdIncreaseRevenue);
}
VARUK_REGISTER(DailyReportUiScreen);

// The next-day button and the note about the running shift exclude each other: whichever fits the
// shift's state is shown.
void DailyReportUiScreen::Initialize() {
    RefreshStatText();
    const bool finished = IsShiftFinished();
    nextDayBtnText->SetActive(finished);
    if (shiftRunningNote) shiftRunningNote->SetActive(!finished);
    // Hidden until the callback below decides, since that may run only later and the offer must
    // not show in the meantime.
    btnAdRevenue->SetActive(false);
    GameManager::WaitUntilInitialize(this, [this] {
        // The shift is asked again instead of reusing finished, which may be out of date by the
        // time this runs.
        btnAdRevenue->SetActive(!OfflineDataManager::Instance()->hasWatchedAdDailyReport &&
                                IsShiftFinished());
    });
    btnAdText->SetListSubText(
        {{"{val1}", CurrentBusinessRank()},
         {"{val2}", static_cast<int>(std::lround(GetAdsMultiplierBasedOnRank() * 100))}});
}

void DailyReportUiScreen::RefreshStatText() {
    using enum StatTypeEnum;
    dayText->SetText(TextFormat::CurrencyDigit(Today(CurrentDay)));
    custServedText->SetText(TextFormat::CurrencyDigit(Today(CustomersServed)));
    moneyGainedText->SetText(Money(Today(MoneyGained)));
    tipGainedText->SetText(Money(Today(TipGained)));
    moneyTakeawayText->SetText(Money(Today(TakeawayMoneyGained)));
    // Profit is tips plus money gained: 200 and 1500 show as 1700. The takeaway figure has its own
    // line and is not added here.
    profitGainedText->SetText(Money(Today(TipGained) + Today(MoneyGained)));
    custTakeawayText->SetText(TextFormat::CurrencyDigit(Today(TakeawayCustomersServed)));
}

// The result is a share of the day's income that is paid on top, not a factor for the whole.
float DailyReportUiScreen::GetAdsMultiplierBasedOnRank() {
    switch (CurrentBusinessRank()) {
        case 1:
            return INCREASE_REVENUE_RANK_1;
        case 2:
            return INCREASE_REVENUE_RANK_2;
        case 3:
            return INCREASE_REVENUE_RANK_3;
        case 4:
            return INCREASE_REVENUE_RANK_4;
        case 5:
            return INCREASE_REVENUE_RANK_5;
        default:
            // A rank outside 1 to 5 earns a share of 1, a bonus as large as the day's tips and
            // money together.
            return 1;
    }
}

// With a share of 1, tips of 200 and money of 1000 this pays 1200. It reads the daily figures, so
// it has to be called before they are reset.
float DailyReportUiScreen::GetAdsBonus() {
    const float share = GetAdsMultiplierBasedOnRank();
    return share * Today(StatTypeEnum::TipGained) + share * Today(StatTypeEnum::MoneyGained);
}

void DailyReportUiScreen::OnClickAdIncreaseRevenue() {
    if (OfflineDataManager::Instance()->hasWatchedAdDailyReport) return;
    // The video may end after the screen is gone. The handle can be tested then, where a captured
    // this could not.
    const Handle<DailyReportUiScreen> screen = this;
    BrevantAdsManager::Instance()->ShowRewarded([screen] {
        if (screen) screen->PayAdBonus();
    });
}

void DailyReportUiScreen::PayAdBonus() {
    OfflineDataManager& save = *OfflineDataManager::Instance();
    // A second answer of the same video must not pay again.
    if (save.hasWatchedAdDailyReport) return;
    // Worked out once, so that the amount paid and the amount shown are the same.
    const float bonus = GetAdsBonus();
    if (const auto game = GameManager::Existing()) game->AddCurrency(MoneyType::Kp, bonus);
    btnAdResultText->SetListSubText(
        {{"{val}", TextFormat::CurrencyMoney(bonus, MoneyType::Kp,
                                             {.shortened = false, .includeCurrencyName = true})}});
    btnAdResultText->GetObject().SetActive(true);
    // Set before the save below, so that the money and the mark that it was paid are stored
    // together. Otherwise a restart could offer the same day's video again.
    save.hasWatchedAdDailyReport = true;
    btnAdRevenue->SetActive(false);
    save.SaveAllData({.getAllData = true, .saveToCloud = true});
}

void DailyReportUiScreen::OnClickNextDayBtn() {
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    const auto stall = StallRole::Holder();
    // The day's video stays paid until a next day really begins, so that a refused one cannot pay it again.
    const bool wentAhead = stall && stall->GoToNextDay();
    OfflineDataManager& save = *OfflineDataManager::Instance();
    // Three cases follow. Video watched and day begun: the mark is cleared and no other ad is
    // shown. Video watched but day refused: nothing changes. Video not watched: an interstitial
    // and the banner are shown, whether or not the day began, except during the tutorial.
    if (wentAhead && save.hasWatchedAdDailyReport) {
        save.hasWatchedAdDailyReport = false;
    } else if (!save.hasWatchedAdDailyReport) {
        const auto quests = QuestManager::Existing();
        // Without a quest manager the player counts as being out of the tutorial.
        if (!(quests && quests->isInTutorial)) {
            BrevantAdsManager::Instance()->ShowInterstitial(AdType::InterstitialNextDay);
            BrevantAdsManager::Instance()->ShowBanner();
        }
    }
    // Undoes what PayAdBonus did to these two widgets, so that the old result text does not
    // linger.
    btnAdRevenue->SetActive(true);
    btnAdResultText->GetObject().SetActive(false);
}

void TriggerInteractionDailyReport::Describe(Type<TriggerInteractionDailyReport>& type) {
    type.Base<TriggerEventBaseClass>();
}
VARUK_REGISTER(TriggerInteractionDailyReport);

void TriggerInteractionDailyReport::Execute() {
    const auto quests = QuestManager::Existing();
    const bool inTutorial = quests && quests->isInTutorial;
    // Refused before the base class runs, so a refusal neither triggers the base behaviour nor
    // opens the screen. Outside the tutorial the quest is not asked about.
    if (inTutorial && !quests->IsCompletedQuestClaimed("tutorial-16"))
        return ShowRefusal("finish-tutorial-first");
    TriggerEventBaseClass::Execute();
    GameUIScreensManager::Instance()->OpenScreen("daily-report");
    // Comes after the screen was opened, because the step is about reading the report. It moves on
    // only when that step is due and the tutorial instance is found.
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-16", "tutorial-17")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->ReadReportProgressQ17();
    }
}

}  // namespace varuk
