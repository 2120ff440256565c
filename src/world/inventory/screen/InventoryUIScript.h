#pragma once

#include "ui/screens/PanelScreen.h"

namespace varuk {

class LanguageText;
class UIBaseListItemSlots;
class UISwapItemSlot;

/// The screens "inventory" and "chest": the bag over the hand, and beside them the open chest if there is
/// one.
class InventoryUIScript : public PanelScreen {
public:
    static void Describe(Type<InventoryUIScript>& type);

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void ShowHint();

    Handle<UISwapItemSlot> swapper;
    Handle<Object> chestParent;
    Handle<LanguageText> title;
    std::string bagTitleID;
    std::string chestTitleID;
    /// Says how to move things, or which is being moved.
    Handle<LanguageText> hint;
    std::string idleHintID;
    std::string movingHintID;
};

}  // namespace varuk
