/*
 * Keeps one tab button chosen and one of two panels in view. `SwitchTab` changes the buttons, and
 * calls `ChangeTab` for the panels only when the choice differs.
 */
#include "ui/menu/UIPatchNotesScript.h"

#include "ui/controls/LayoutRefreshers.h"
#include "ui/controls/UITabButton.h"

namespace varuk {
namespace {

constexpr int kCurrentTab = 0;
constexpr int kUpcomingTab = 1;

}  // namespace

void UIPatchNotesScript::Describe(Type<UIPatchNotesScript>& type) {
    type.Field("tabButtons", &UIPatchNotesScript::tabButtons).Required();
    type.Field("currentPanel", &UIPatchNotesScript::currentPanel).Required();
    type.Field("upcomingPanel", &UIPatchNotesScript::upcomingPanel).Required();
    type.Field("upcomingPanelLayout", &UIPatchNotesScript::upcomingPanelLayout).Required();
    type.State("tabSelected", &UIPatchNotesScript::tabSelected);
    type.Operation("SwitchTab", &UIPatchNotesScript::SwitchTab);
}
VARUK_REGISTER(UIPatchNotesScript);

void UIPatchNotesScript::OnStart() {
    SwitchTab(kCurrentTab);
    // `SwitchTab` skips the panels when `tabSelected` already is this tab, so they are set here in
    // any case.
    ChangeTab(kCurrentTab);
}

void UIPatchNotesScript::SwitchTab(int index) {
    // `at` throws on an index out of range. Both lookups come before the first change, so the tabs
    // then stay as they were.
    UITabButton& chosen = *tabButtons.at(index);
    UITabButton& left = *tabButtons.at(tabSelected);
    left.TabUnSelected();
    // Tabs overlap, and the first sibling is drawn at the back.
    left.GetObject().SetSiblingIndex(0);
    if (std::exchange(tabSelected, index) != index) ChangeTab(index);
    // Comes last, since for the tab already chosen `left` and `chosen` are the same button, which
    // must end up selected.
    chosen.TabSelected();
}

void UIPatchNotesScript::ChangeTab(int tab) {
    if (tab != kCurrentTab && tab != kUpcomingTab) return;
    currentPanel->SetActive(tab == kCurrentTab);
    upcomingPanel->SetActive(tab == kUpcomingTab);
    if (tab == kUpcomingTab) upcomingPanelLayout->RebuiltLayout();
}

}  // namespace varuk
