#pragma once

#include "engine/scene/Component.h"

// The pieces of two small pop-ups, for the screens that own them to fill.
namespace varuk {

class Button;
class ImageBox;
class LanguageText;
class TextLabel;

/// Asks whether to pay a price.
class UISinglePopUpConfirmationWithoutTitle : public Component {
public:
    static void Describe(Type<UISinglePopUpConfirmationWithoutTitle>& type);

    Handle<LanguageText> descText;
    Handle<ImageBox> priceIcon;
    Handle<TextLabel> priceText;
    Handle<Button> OKButton;
    Handle<Button> CancelButton;
};

/// Announces a reward.
class UISinglePopUpConfirmationWithTitle : public Component {
public:
    static void Describe(Type<UISinglePopUpConfirmationWithTitle>& type);

    Handle<LanguageText> titleText;
    Handle<LanguageText> descText;
    Handle<LanguageText> rewardText;
    Handle<ImageBox> icon;
    Handle<Button> OKButton;
};

}  // namespace varuk
