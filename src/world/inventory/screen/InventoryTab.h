#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace varuk {

class Button;
class ImageBox;
class TextLabel;

/// Opens a page of the bag or of the quest bag.
class InventoryTab : public Component {
public:
    static void Describe(Type<InventoryTab>& type);

    void Show(int pageNumber, bool isQuestPage, std::function<void()> open);
    void SetSelected(bool selected);

private:
    Handle<Button> button;
    Handle<TextLabel> label;
    /// Takes the number's place on a page of the quest bag.
    Handle<Object> questIcon;
    Handle<ImageBox> btnImage;
    Color normalColor;
    Color selectedColor;
};

}  // namespace varuk
