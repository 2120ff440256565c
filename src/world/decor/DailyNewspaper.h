#pragma once

#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

/// The day's paper: one of its pages, chosen on the first reading of each day and kept in the save's daily
/// marks, which the clock clears at every new day.
class DailyNewspaperUIScreen : public PanelScreen {
public:
    static void Describe(Type<DailyNewspaperUIScreen>& type);

    /// The mark that holds the day's page.
    static constexpr std::string_view kMark = "dailyNewspaper";

    /// Shows the day's page, choosing one when the day has none or its mark no longer fits the pages.
    void Init();
    void SelectRandomNewspaper();
    void SetPage(int idx);
    /// The page shown, or -1.
    int ShownPage() const;

private:
    void OnOpen() override { Init(); }

    std::vector<Handle<Object>> pages;
};

/// The paper lying about: reading it opens the day's page.
class TriggerInteractionNewspaper : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractionNewspaper>& type);

private:
    void OnInteract() override;
};

}  // namespace varuk
