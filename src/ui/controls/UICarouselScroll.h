#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class ScrollView;

enum class CarouselDirection { Horizontal, Vertical };

/// The content of a carousel: its children in one row or column, each the size of the first, with a gap.
/// Children are free widgets anchored at the content's middle.
class UIScrollContent : public Component {
public:
    static void Describe(Type<UIScrollContent>& type);

    /// Measures itself and its first child, and lays the children out. It needs a child.
    void Initialize();
    void InitializeContent(CarouselDirection dir);

    const std::vector<Handle<Object>>& Children() const { return rtChildren; }

    float itemSpacing = 0;
    float horizontalMargin = 0;
    float verticalMargin = 0;
    CarouselDirection direction = CarouselDirection::Horizontal;
    float width = 0;
    float height = 0;
    float childWidth = 0;
    float childHeight = 0;

private:
    std::vector<Handle<Object>> rtChildren;
};

/// An endless strip on a scroll view: a child that scrolls past a bound on the moving side is put before the
/// first, or after the last, so the strip never ends. It may also scroll by itself, to the left.
class UICarouselScroll : public Component {
public:
    static void Describe(Type<UICarouselScroll>& type);

    /// With each move of the view's content.
    void OnViewScroll();
    void HorizontalScroll();
    void VerticalScroll();
    void AdjustContent(Vec2 offset);
    void ResetCarousel();
    /// Whether the child lies farther from the carousel than the bound on the moving side.
    bool PassThreshold(Object& item);

    UIScrollContent& Content() const { return *scrollContent; }
    bool IsPositiveDrag() const { return _isPositiveDrag; }

    Handle<UIScrollContent> scrollContent;
    Handle<Object> leftBound;
    Handle<Object> rightBound;
    float autoScrollSpeed = 150;
    bool isDragging = false;
    bool autoScroll = false;

private:
    /// Moves the child that went past its bound round to the other end of the strip, along that axis.
    void Recycle(bool vertical);
    void OnStart() override;
    void OnFrame() override;
    Vec2 ContentPosition() const;
    /// Finds the view and its content, also before the first frame.
    bool Bind();

    Handle<ScrollView> _scrollRect;
    Handle<Object> _content;
    Vec2 _lastContentPosition{0};
    bool _isPositiveDrag = false;
};

}  // namespace varuk
