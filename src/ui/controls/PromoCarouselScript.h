#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class ImageBox;
class PromoCarouselScript;

/// Picks one banner of a carousel, and shows how much of that banner's time has passed.
class PromoCarouselSelectorBtn : public Component {
public:
    static void Describe(Type<PromoCarouselSelectorBtn>& type);

    void OnClickBtn();
    void SetVisual(bool on);
    void SetTimerBar(float fill);

private:
    /// Its banner's place in the rotation.
    int idx = 0;
    std::vector<Handle<Object>> activeOn;
    std::vector<Handle<Object>> activeOff;
    Handle<ImageBox> timerBar;
    Handle<PromoCarouselScript> carouselScript;
};

struct PromoCarouselItemContainer {
    static void Describe(Type<PromoCarouselItemContainer>& type);

    Handle<Object> panel;
    bool isEligible = true;
};

/// Shows banners in turn, in real time. Those beyond the number of its buttons are left out.
class PromoCarouselScript : public Component {
public:
    static void Describe(Type<PromoCarouselScript>& type);

    /// Shows that banner of the rotation for its whole time.
    void SelectBtn(int idx);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<PromoCarouselItemContainer> itemsList;
    std::vector<Handle<PromoCarouselSelectorBtn>> selectorBtnList;
    float showingDur = 5;

    std::vector<Handle<Object>> currShowingList;
    int currShowingIdx = 0;
    float showingTimer = 0;
};

}  // namespace varuk
