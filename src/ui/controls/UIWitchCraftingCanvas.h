#pragma once

#include "ui/controls/LookAtCamScript.h"

namespace varuk {

class AnimationOpenClose;
class ImageBox;
class Sprite;

/// Shows one ingredient, or none.
class UIWitchCraftingSlot : public Component {
public:
    static void Describe(Type<UIWitchCraftingSlot>& type);

    bool IsUsed() const { return !item.empty(); }
    /// The item's ID.
    const std::string& Item() const { return item; }
    void Show(const std::string& itemID, const Sprite* icon);
    void Clear() { Show("", nullptr); }

private:
    Handle<ImageBox> itemImage;
    Color emptyColor = kClear;
    Color usedColor = kWhite;
    std::string item;
};

/// A row of ingredient slots that floats in the world.
class UIWitchCraftingCanvas : public LookAtCamScript {
public:
    static void Describe(Type<UIWitchCraftingCanvas>& type);

    /// Fills the first free slot, if there is one.
    void SetItemSlotContent(const std::string& itemID, const Sprite* icon);
    /// Clears the first slot that holds it.
    void RemoveItemSlotContent(const std::string& itemID);
    void ResetCanvas();
    void ShowCanvas();
    void HideCanvas();

private:
    std::vector<Handle<UIWitchCraftingSlot>> ingredientSlot;
    Handle<AnimationOpenClose> anim;
};

}  // namespace varuk
