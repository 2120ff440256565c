/*
 * Drives the crosshair, the item names, the desktop hints and the touch buttons that tell the
 * player what the hands can do. Callers decide what applies and push it in; apart from whether an
 * item name is up, nothing is remembered here. ToolButton and MouseHint bundle the handles of one
 * button or hint with its default, to which it can return.
 */
#include "ui/hud/HandHints.h"

#include "engine/widgets/ImageBox.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void HandHints::Describe(Type<HandHints>& type) {
    // The methods use these handles without a null check, so each handle is marked as required.
    // The two crosshair colours are plain values and may be left out.
    type.Field("crosshair", &HandHints::crosshair).Required();
    type.Field("canPickupCrosshair", &HandHints::canPickupCrosshair);
    type.Field("cannotPickupCrosshair", &HandHints::cannotPickupCrosshair);
    type.Field("pickupHoldPanel", &HandHints::pickupHoldPanel).Required();
    type.Field("pickupHoldSlider", &HandHints::pickupHoldSlider).Required();
    type.Field("itemNameAnim", &HandHints::itemNameAnim).Required();
    type.Field("itemNameText", &HandHints::itemNameText).Required();
    type.Field("hotbarItemNameText", &HandHints::hotbarItemNameText).Required();

    type.Field("placeUIMobile", &HandHints::placeUIMobile).Required();
    type.Field("throwUIMobile", &HandHints::throwUIMobile).Required();
    type.Field("rotationUIMobile", &HandHints::rotationUIMobile).Required();
    type.Field("pickupButtonMobile", &HandHints::pickupButtonMobile).Required();
    type.Field("punchUIMobile", &HandHints::punchUIMobile).Required();
    type.Field("mainButton", &HandHints::mainButton).Required();
    type.Field("secondaryButton", &HandHints::secondaryButton).Required();

    type.Field("holdingObjectHintPC", &HandHints::holdingObjectHintPC).Required();
    type.Field("pcHintPlace", &HandHints::pcHintPlace).Required();
    type.Field("pcHintRotate90", &HandHints::pcHintRotate90).Required();
    type.Field("pcHintThrow", &HandHints::pcHintThrow).Required();
    type.Field("pcHintPunch", &HandHints::pcHintPunch).Required();
    type.Field("mouse1Hint", &HandHints::mouse1Hint).Required();
    type.Field("mouse2Hint", &HandHints::mouse2Hint).Required();
}
VARUK_REGISTER(HandHints);

void HandHints::SetCrosshair(bool canPickup) {
    crosshair->SetColor(canPickup ? canPickupCrosshair : cannotPickupCrosshair);
}

// Opens the animation on each call, even when a name is already up, and sets text and colour
// before it does.
void HandHints::ShowItemName(std::string_view stringID, Color color) {
    itemNameText->SetStringIDText(stringID).SetColor(color);
    isItemNameShown = true;
    itemNameAnim->ButtonAnimationOpen();
}

// The flag is cleared as it is read, so only the first call after ShowItemName plays the closing
// animation. Repeated calls while nothing is looked at do nothing.
void HandHints::HideItemName() {
    if (std::exchange(isItemNameShown, false)) itemNameAnim->ButtonAnimationClose();
}

// A progress of 0 shows an empty ring, whereas no value hides the panel and also empties the ring,
// so the next hold does not start from an old fill.
void HandHints::SetPickupHold(std::optional<float> progress) {
    pickupHoldPanel->SetActive(progress.has_value());
    pickupHoldSlider->SetFill(progress.value_or(0));
}

void HandHints::SetHotbarItemNameText(std::string_view itemNameID) {
    // An empty ID means that there is no item, so the label is blanked directly and no text is
    // looked up.
    if (itemNameID.empty()) return hotbarItemNameText->SetPlainText("");
    hotbarItemNameText->SetStringIDText(itemNameID);
}

void HandHints::SetPlacePCHint(bool active) {
    pcHintPlace->SetActive(active);
    pcHintRotate90->SetActive(active);
}

void HandHints::ToolButton::Describe(Type<ToolButton>& type) {
    type.Field("button", &ToolButton::button).Required();
    type.Field("icon", &ToolButton::icon).Required();
    type.Field("defaultSprite", &ToolButton::defaultSprite).Required();
}

// An inactive button keeps its old icon unseen. On activation the icon is set again, to the
// default if none is given, so one left by an earlier target does not linger.
void HandHints::ToolButton::Set(bool active, const Sprite* sprite) const {
    button->SetActive(active);
    if (active) icon->SetSprite(sprite ? sprite : defaultSprite);
}

void HandHints::MouseHint::Describe(Type<MouseHint>& type) {
    type.Field("panel", &MouseHint::panel).Required();
    type.Field("text", &MouseHint::text).Required();
    type.Field("defaultStringID", &MouseHint::defaultStringID).Required().Names(TextIds());
}

// The text stays on the label when the panel is later hidden, so SetMouse1PCHint(true) brings back
// the last text, not the default. The reset methods restore that.
void HandHints::MouseHint::Show(std::string_view stringID) const {
    panel->SetActive(true);
    text->SetStringID(stringID);
}

}  // namespace varuk
