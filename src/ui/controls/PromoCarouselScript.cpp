/*
 * Rotates through a set of banners, with one selector button for each place in the rotation.
 * OnCreate hides all panels and gathers the eligible ones, and then SelectBtn shows the first.
 * Both a click and the timer in OnFrame go through SelectBtn, which restarts the timer. A button's
 * idx counts places in the rotation, not entries of itemsList.
 */
#include "ui/controls/PromoCarouselScript.h"

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/time/Time.h"
#include "engine/widgets/ImageBox.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

/// A promotion that fills a screen of its own.
class DemoPromoUiScreen : public PanelScreen {};
VARUK_REGISTER(DemoPromoUiScreen);

void PromoCarouselSelectorBtn::Describe(Type<PromoCarouselSelectorBtn>& type) {
    type.Field("idx", &PromoCarouselSelectorBtn::idx);
    type.Field("activeOn", &PromoCarouselSelectorBtn::activeOn);
    type.Field("activeOff", &PromoCarouselSelectorBtn::activeOff);
    type.Field("timerBar", &PromoCarouselSelectorBtn::timerBar);
    type.Field("carouselScript", &PromoCarouselSelectorBtn::carouselScript).Required();
    type.Operation("OnClickBtn", &PromoCarouselSelectorBtn::OnClickBtn);
}
VARUK_REGISTER(PromoCarouselSelectorBtn);

void PromoCarouselSelectorBtn::OnClickBtn() {
    carouselScript->SelectBtn(idx);
}

void PromoCarouselSelectorBtn::SetVisual(bool on) {
    SetAllActive(activeOn, on);
    SetAllActive(activeOff, !on);
}

void PromoCarouselSelectorBtn::SetTimerBar(float fill) {
    if (timerBar) timerBar->SetFill(fill);
}

void PromoCarouselItemContainer::Describe(Type<PromoCarouselItemContainer>& type) {
    type.Field("panel", &PromoCarouselItemContainer::panel).Required();
    type.Field("isEligible", &PromoCarouselItemContainer::isEligible);
}

void PromoCarouselScript::Describe(Type<PromoCarouselScript>& type) {
    type.Field("itemsList", &PromoCarouselScript::itemsList);
    type.Field("selectorBtnList", &PromoCarouselScript::selectorBtnList);
    type.Field("showingDur", &PromoCarouselScript::showingDur);
    type.Operation("SelectBtn", &PromoCarouselScript::SelectBtn);
}
VARUK_REGISTER(PromoCarouselScript);

void PromoCarouselScript::OnCreate() {
    for (std::size_t i = 0; i < itemsList.size(); ++i) {
        const auto& [panel, isEligible] = itemsList[i];
        panel->SetActive(false);
        // The bound keeps the rotation from growing longer than the button list. SelectBtn and
        // OnFrame rely on this when they index selectorBtnList by a place in the rotation.
        if (isEligible && i < selectorBtnList.size()) currShowingList.push_back(panel);
    }
    const std::size_t count = currShowingList.size();
    for (std::size_t i = 0; i < selectorBtnList.size(); ++i) {
        // A single banner leaves nothing to choose, so no button shows. Two banners with four
        // buttons show the first two.
        selectorBtnList[i]->GetObject().SetActive(count > 1 && i < count);
    }
    // With no eligible banner this returns at once, and every panel stays hidden.
    SelectBtn(0);
}

void PromoCarouselScript::SelectBtn(int idx) {
    if (idx < 0 || idx >= std::ssize(currShowingList)) return;
    currShowingIdx = idx;
    showingTimer = 0;
    for (int i = 0; i < std::ssize(currShowingList); ++i) {
        currShowingList[i]->SetActive(i == idx);
        selectorBtnList[i]->SetVisual(i == idx);
    }
}

void PromoCarouselScript::OnFrame() {
    if (currShowingList.size() < 2) return;
    showingTimer += Time::RealDelta();
    // The fill is the share of time that has passed: 2 seconds of 5 give 0.4.
    selectorBtnList[currShowingIdx]->SetTimerBar(showingTimer / showingDur);
    // The remainder leads from the last banner back to the first: of three, place 2 goes to (2 +
    // 1) % 3 = 0.
    if (showingTimer >= showingDur) SelectBtn((currShowingIdx + 1) % std::ssize(currShowingList));
}

}  // namespace varuk
