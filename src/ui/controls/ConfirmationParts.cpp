/*
 * Exposes the widgets of two pop-ups as named fields for content to link. There is no behaviour
 * here: texts, icons and button reactions are up to the code that holds the component.
 */
#include "ui/controls/ConfirmationParts.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void UISinglePopUpConfirmationWithoutTitle::Describe(Type<UISinglePopUpConfirmationWithoutTitle>& type) {
    using Self = UISinglePopUpConfirmationWithoutTitle;
    type.Field("descText", &Self::descText);
    type.Field("priceIcon", &Self::priceIcon);
    type.Field("priceText", &Self::priceText);
    // None of these fields is marked Required, so the declaration alone does not promise that a
    // handle is set.
    type.Field("OKButton", &Self::OKButton);
    type.Field("CancelButton", &Self::CancelButton);
}
VARUK_REGISTER(UISinglePopUpConfirmationWithoutTitle);

void UISinglePopUpConfirmationWithTitle::Describe(Type<UISinglePopUpConfirmationWithTitle>& type) {
    // This statement has to stay true: once a pop-up does use the type, the reason no longer
    // holds.
    type.KeptUnplaced(
        "no pop-up shows a title and a reward with one button for its owner to fill: the rank-up and reward "
        "sheets name their own parts");
    using Self = UISinglePopUpConfirmationWithTitle;
    type.Field("titleText", &Self::titleText);
    type.Field("descText", &Self::descText);
    type.Field("rewardText", &Self::rewardText);
    type.Field("icon", &Self::icon);
    type.Field("OKButton", &Self::OKButton);
}
VARUK_REGISTER(UISinglePopUpConfirmationWithTitle);

}  // namespace varuk
