#pragma once

#include "player/tools/ToolsManager.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Button;
class ImageBox;
class Sprite;
class Widget;

/// One tool on the wheel: its picture, and a press that takes it into the hand.
class ToolsWheelUIGrid : public Component {
public:
    static void Describe(Type<ToolsWheelUIGrid>& type);

    /// Binds the press afresh to that hand slot.
    void RefreshUI(const Sprite* icon, int slotIdx, ToolTypeEnum toolType);
    void SetSelectedIndicator(bool active);

    int SlotIdx() const { return slotIdx; }
    ToolTypeEnum ToolType() const { return toolType; }

    Handle<Widget> rectTransform;
    Handle<Button> btn;
    Handle<ImageBox> toolIconImg;
    Handle<Object> selectedIndicator;

private:
    void OnClick();

    int slotIdx = 0;
    ToolTypeEnum toolType = ToolTypeEnum::Brush;
};

/// The round screen from which the player takes an unlocked tool into the hand, or goes back to the empty
/// hand.
class ToolsWheelUIScreen : public PanelScreen {
public:
    static void Describe(Type<ToolsWheelUIScreen>& type);
    /// The game scene's wheel, open or not, which the held tool's panel reaches too.
    static Handle<ToolsWheelUIScreen> Instance();

    /// Shows the unlocked tools round the centre, the first straight above it and the others clockwise.
    void RefreshWheel();
    /// The empty hand; also when the player dies.
    void OnClickHand();

    const std::vector<Handle<ToolsWheelUIGrid>>& ActiveGrids() const { return activeGrids; }

private:
    void OnOpen() override { RefreshWheel(); }

    std::vector<Handle<ToolsWheelUIGrid>> wheelGrids;
    Handle<Widget> wheelCenter;
    float gridDistanceFromCenter = 200;
    std::vector<Handle<ToolsWheelUIGrid>> activeGrids;
};

}  // namespace varuk
