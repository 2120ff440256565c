#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace varuk {

class ImageBox;

/// Turns a preview as the pointer is dragged sideways over this widget.
class UIRotateOnDrag : public Component, public IDraggable {
public:
    static void Describe(Type<UIRotateOnDrag>& type);

    Handle<Object> target;
    /// Degrees for each pixel.
    float speed = 1;

private:
    void OnDrag(const PointerEvent& event) override;
};

/// Lets an event in content tint an image: its own object's, unless content names another.
class ImageChangeColor : public Component {
public:
    static void Describe(Type<ImageChangeColor>& type);

    /// "RRGGBB" or "RRGGBBAA". What is no colour changes nothing.
    void SetColor(const std::string& hexacode);
    void SetAlpha(float value);

private:
    ImageBox& Target() const;

    Handle<ImageBox> image;
};

/// The marker of a list entry: unfinished at first, finished, or covered as disabled.
class UIStatusParent : public Component {
public:
    static void Describe(Type<UIStatusParent>& type);

    void SetFinish(bool value);
    void SetDisable(bool value);

private:
    // A list may be filled before it is first shown, so this keeps what was set by then.
    void OnCreate() override { SetFinish(isFinished); }

    Handle<Object> unfinished;
    Handle<Object> finished;
    Handle<Object> disabled;
    bool isFinished = false;
};

}  // namespace varuk
