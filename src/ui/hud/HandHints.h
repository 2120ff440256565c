#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

class AnimationOpenClose;
class ImageBox;
class LanguageText;
class Sprite;

/// What the HUD says about the player's hands: the crosshair, names of items, hints for a desktop and buttons
/// for a touch screen. Reach it through `GameHud::Instance()->Hands()`.
class HandHints : public Component {
public:
    static void Describe(Type<HandHints>& type);

    void SetCrosshair(bool canPickup);
    /// The name of what is looked at.
    void ShowItemName(std::string_view stringID, Color color);
    void HideItemName();
    /// A ring around the crosshair, from 0 to 1; hidden without a value.
    void SetPickupHold(std::optional<float> progress);
    /// Empty for empty hands.
    void SetHotbarItemNameText(std::string_view itemNameID);

    void SetPlaceUIMobile(bool active) { placeUIMobile->SetActive(active); }
    void SetThrowUIMobile(bool active) { throwUIMobile->SetActive(active); }
    void SetRotationUIMobile(bool active) { rotationUIMobile->SetActive(active); }
    void SetPickupBtnMobile(bool active) { pickupButtonMobile->SetActive(active); }
    void SetPunchBtnMobile(bool active) { punchUIMobile->SetActive(active); }
    /// Without an icon, both show their default one.
    void SetMainInteractablePickableBtn(bool active, const Sprite* icon = nullptr) {
        mainButton.Set(active, icon);
    }
    void SetSecondaryInteractablePickableBtn(bool active, const Sprite* icon = nullptr) {
        secondaryButton.Set(active, icon);
    }

    void SetHoldingObjectPCHint(bool active) { holdingObjectHintPC->SetActive(active); }
    /// How to punch, while the hands are empty.
    void SetPunchPCHint(bool active) { pcHintPunch->SetActive(active); }
    /// With the hint for turning.
    void SetPlacePCHint(bool active);
    void SetThrowPCHint(bool active) { pcHintThrow->SetActive(active); }
    void SetMouse1PCHint(bool active) { mouse1Hint.panel->SetActive(active); }
    void SetMouse2PCHint(bool active) { mouse2Hint.panel->SetActive(active); }
    /// These four also show the hint.
    void SetMouse1HintStringID(std::string_view stringID) { mouse1Hint.Show(stringID); }
    void SetMouse2HintStringID(std::string_view stringID) { mouse2Hint.Show(stringID); }
    void ResetMouse1HintStringID() { mouse1Hint.Show(mouse1Hint.defaultStringID); }
    void ResetMouse2HintStringID() { mouse2Hint.Show(mouse2Hint.defaultStringID); }

private:
    struct ToolButton {
        static void Describe(Type<ToolButton>& type);
        void Set(bool active, const Sprite* sprite) const;

        Handle<Object> button;
        Handle<ImageBox> icon;
        const Sprite* defaultSprite = nullptr;
    };

    struct MouseHint {
        static void Describe(Type<MouseHint>& type);
        void Show(std::string_view stringID) const;

        Handle<Object> panel;
        Handle<LanguageText> text;
        std::string defaultStringID;
    };

    Handle<ImageBox> crosshair;
    Color canPickupCrosshair;
    Color cannotPickupCrosshair;
    Handle<Object> pickupHoldPanel;
    Handle<ImageBox> pickupHoldSlider;
    Handle<AnimationOpenClose> itemNameAnim;
    Handle<LanguageText> itemNameText;
    Handle<LanguageText> hotbarItemNameText;

    Handle<Object> placeUIMobile;
    Handle<Object> throwUIMobile;
    Handle<Object> rotationUIMobile;
    Handle<Object> pickupButtonMobile;
    Handle<Object> punchUIMobile;
    ToolButton mainButton;
    ToolButton secondaryButton;

    Handle<Object> holdingObjectHintPC;
    Handle<Object> pcHintPlace;
    Handle<Object> pcHintRotate90;
    Handle<Object> pcHintThrow;
    Handle<Object> pcHintPunch;
    MouseHint mouse1Hint;
    MouseHint mouse2Hint;

    bool isItemNameShown = false;
};

}  // namespace varuk
