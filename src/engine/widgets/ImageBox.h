#pragma once

#include <memory>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

class Camera;

/// Where the part of an image that shows grows from. The round ones start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// Shows a sprite, a texture or a camera's view, tinted by its colour. Given none, it is a plain box.
class ImageBox : public Graphic {
public:
    static void Describe(Type<ImageBox>& type);

    const Sprite* GetSprite() const { return sprite; }
    /// Null leaves the image empty.
    void SetSprite(const Sprite* value);
    /// Takes the sprite's place while it is set, stretched over the widget.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);

    /// How much of it shows, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float value);

protected:
    void OnEnable() override;

private:
    void Paint(Painter& painter, const Rect& rect) override;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintWedge(Painter& painter, const Rect& rect, float from, float to) const;

    const Sprite* sprite = nullptr;
    std::shared_ptr<Texture> texture;
    /// Is given a render target of `resolution` pixels, which the image shows.
    Handle<Camera> camera;
    Vec2 resolution{512};
    /// Of the plain box, or of a texture.
    float radius = 0;
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool isEmptied = false;
};

}  // namespace varuk
