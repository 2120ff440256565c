#pragma once

#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class LanguageText;
class TextLabel;

/// The figures, the challenges and the day's number as the day ends, in the order that the stall's next day
/// needs: the shift's takings count for the daily challenges, the day advances, today's figures are emptied
/// and the challenges renew when due. The next day saves after it.
void CloseBusinessDay();

/// The end-of-day report: today's figures, once a day a video that pays a share of the day's takings, and,
/// once the shift has finished, the button that starts the next day.
class DailyReportUiScreen : public PanelScreen {
public:
    static void Describe(Type<DailyReportUiScreen>& type);

    static constexpr float INCREASE_REVENUE_RANK_1 = 0.03f;
    static constexpr float INCREASE_REVENUE_RANK_2 = 0.06f;
    static constexpr float INCREASE_REVENUE_RANK_3 = 0.10f;
    static constexpr float INCREASE_REVENUE_RANK_4 = 0.15f;
    static constexpr float INCREASE_REVENUE_RANK_5 = 0.20f;

    void Initialize();
    void RefreshStatText();
    /// The share of the day's money and tips that the video pays: all of it from rank 6.
    static float GetAdsMultiplierBasedOnRank();
    /// Takeaway money does not count.
    static float GetAdsBonus();
    void OnClickNextDayBtn();
    void OnClickAdIncreaseRevenue();

private:
    void OnOpen() override { Initialize(); }
    void PayAdBonus();

    Handle<TextLabel> dayText;
    Handle<TextLabel> custServedText;
    Handle<TextLabel> moneyGainedText;
    Handle<TextLabel> tipGainedText;
    Handle<TextLabel> custTakeawayText;
    Handle<TextLabel> moneyTakeawayText;
    Handle<TextLabel> profitGainedText;
    Handle<Object> nextDayBtnText;
    Handle<Object> btnAdRevenue;
    Handle<LanguageText> btnAdText;
    Handle<LanguageText> btnAdResultText;
    /// Shown in the next-day button's place while the shift goes on.
    Handle<Object> shiftRunningNote;
};

/// The report board at the stall.
class TriggerInteractionDailyReport : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractionDailyReport>& type);

    void Execute() override;
};

}  // namespace varuk
