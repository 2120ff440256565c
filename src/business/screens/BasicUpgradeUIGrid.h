#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class ImageBox;
class LanguageText;
class Sprite;
class TextLabel;

/// A tier as a card: its level, what it does and its icon.
class BasicUpgradeUIGrid : public Component {
public:
    static void Describe(Type<BasicUpgradeUIGrid>& type);

    /// Shows `lvl + 1`, and the description with "{value}"; without an icon the image is hidden.
    void SetUI(int lvl, std::string_view descStringId, float value, bool usePercentSymbol,
               const Sprite* icon);

private:
    Handle<Object> gridPanel;
    Handle<LanguageText> lvlText;
    Handle<LanguageText> descText;
    Handle<ImageBox> iconImg;
};

}  // namespace varuk
