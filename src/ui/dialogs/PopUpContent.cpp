/*
 * Registers the fields of pop-up pages and picks the list of pages that suits the device.
 */
#include "ui/dialogs/PopUpContent.h"

#include "core/texts/TextTable.h"
#include "engine/platform/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

void PopUpWindowContent::Describe(Type<PopUpWindowContent>& type) {
    type.Field("pageType", &PopUpWindowContent::pageType);
    type.Field("contentStringID", &PopUpWindowContent::contentStringID).Names(TextIds());
    type.Field("contentSubText", &PopUpWindowContent::contentSubText);
    type.Field("image", &PopUpWindowContent::image);
    type.Field("spritePath", &PopUpWindowContent::spritePath);
}

void PopUpWindowContentPerPlatform::Describe(Type<PopUpWindowContentPerPlatform>& type) {
    type.Field("allPagesNeedToBeSeenToClose", &PopUpWindowContentPerPlatform::allPagesNeedToBeSeenToClose);
    type.Field("pcPopUpContent", &PopUpWindowContentPerPlatform::pcPopUpContent);
    // Required, unlike the desktop list, because it is also the fallback.
    type.Field("mobilePopUpContent", &PopUpWindowContentPerPlatform::mobilePopUpContent).Required();
}

const std::vector<PopUpWindowContent>& PopUpWindowContentPerPlatform::PopUpContent() const {
    // Both tests belong to the condition: a desktop with no pages of its own and two mobile ones
    // gets those two. The result refers to a member, so it is valid only while this object lives
    // and the list is unchanged.
    return The<Display>().IsMobile() || pcPopUpContent.empty() ? mobilePopUpContent : pcPopUpContent;
}

}  // namespace varuk
