#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

class GameManager;
class ImageBox;
class KeyHint;
class LanguageText;
class Sprite;
class TriggerEventBaseClass;
struct InteractionTerms;

/// The face of one interaction button.
class InteractionButtonScript : public Component {
public:
    static void Describe(Type<InteractionButtonScript>& type);

    /// `action` is the input action whose key it names. The price follows the wallet while it shows.
    void Show(TriggerEventBaseClass& trigger, std::string_view action);

private:
    /// A small label on a panel that is hidden while it has nothing to say.
    struct Badge {
        static void Describe(Type<Badge>& type);
        void Show(bool visible, const std::string& text, const Sprite* icon = nullptr) const;

        Handle<Object> panel;
        Handle<LanguageText> label;
    };

    void OnDisable() override { LeaveWallet(); }

    void ShowTerms(const InteractionTerms& terms);
    void LeaveWallet();

    Handle<ImageBox> icon;
    const Sprite* defaultIcon = nullptr;
    Handle<LanguageText> interactionNameText;
    Handle<KeyHint> key;
    Badge price;
    /// What the player has of that currency.
    Badge playerMoney;
    bool isShowMoney = true;
    Badge levelRequirement;
    Badge businessRankRequirement;
    /// What stands before the numbers.
    std::string levelPrefix;
    std::string rankPrefix;

    Handle<GameManager> followedWallets;
    /// The label's own, which a trigger without a colour of its own gets.
    std::optional<Color> nameColor;
};

}  // namespace varuk
