#pragma once

#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace varuk {

class Model;

/// A texture that content describes: a model or a template, photographed when it is first shown. Item icons,
/// portraits, stickers and the pictures on screens and walls are all made this way.
class Picture : public Asset {
public:
    static void Describe(Type<Picture>& type);

    /// The same texture every time.
    const std::shared_ptr<Texture>& GetTexture() const;

    void Validate(Validation& validation) const override;

    /// The subject is one of these two. Of a template, only the engine's own components run.
    const Model* model = nullptr;
    const Template* source = nullptr;
    /// Colours that take the place of the model's named ones.
    std::map<std::string, Color> colors;
    /// In pixels.
    Vec2 size{192};
    /// Whence it is seen: degrees above the horizon, and degrees round from its front (+Z).
    Vec2 view{24, 30};
    /// The point in the middle and the height of what is shown around it, in the subject's space. Without
    /// them the whole subject fits, leaving `margin` of the picture free on each side.
    std::optional<Vec3> focus;
    float height = 0.5f;
    float margin = 0.05f;
    Color background = kClear;
    /// A thin line round the subject, which sets it off from any card. A flat picture has none.
    Color rim{0.29f, 0.18f, 0.11f, 0.55f};
    /// Whether it shows the subject's colours as they are, without light and perspective.
    bool flat = false;
    bool repeat = false;

private:
    mutable std::shared_ptr<Texture> texture;
};

}  // namespace varuk
