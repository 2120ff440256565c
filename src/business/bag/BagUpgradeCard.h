#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class LanguageText;

/// The bag's line in a shop: how many slots it has, how many the next tier gives and for how much.
class BagUpgradeCard : public Component {
public:
    static void Describe(Type<BagUpgradeCard>& type);

    void Refresh();
    /// The card's button.
    void Upgrade();

private:
    void OnEnable() override;
    void OnStart() override;

    Handle<LanguageText> slotsText;
    Handle<LanguageText> priceText;
    Handle<Object> upgradeButton;
    Handle<Object> maxedIndicator;
};

}  // namespace varuk
