#pragma once

#include <memory>
#include <optional>

#include "engine/text/Typeface.h"
#include "engine/widgets/Geometry.h"

namespace varuk {

class Picture;
class Texture;

/// Something small and flat that an image or a text can show: an icon of the icon font, an emoji, a picture,
/// or, with none of these, a rounded box. Where content expects one it takes an ID, the fields in place, or a
/// short form: `icon/close`, `🐟`, `picture/<ID>`, `model/<ID>` or `template/<ID>`.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// By ID or short form; null when that names nothing.
    static const Sprite* Find(const Content& content, std::string_view name);

    /// Its ID, or else what it shows.
    std::string Name() const;
    /// Without a face unless it is an icon or an emoji.
    Glyph GetGlyph() const;
    /// Null unless it is a picture.
    const Texture* GetTexture() const;

    void Validate(Validation& validation) const override;

    std::string icon;
    std::string emoji;
    const Picture* picture = nullptr;
    /// The borders of the picture, in its pixels, that keep their size while the rest stretches.
    std::optional<Insets> slice;
    /// Multiplies the colour of the image that shows it.
    Color color;

    // A box. The image's colour tints all but its shadow.

    std::optional<Color> colorBottom;
    /// One number, or the top left corner's and on clockwise.
    Vec4 radius{0};
    float border = 0;
    Color borderColor;
    /// The height of a darker edge below, which makes it look thick.
    float lip = 0;
    /// The alpha of a sheen that fades downwards.
    float gloss = 0;
    /// The width of the shadow's soft edge.
    float shadow = 0;
    Color shadowColor = kBlack.WithAlpha(0.25f);
    Vec2 shadowOffset;
    /// Stands in its middle, as on a coin.
    const Sprite* emblem = nullptr;
};

template <>
struct Codec<const Sprite*> {
    static void Read(const Sprite*& value, const Node& node, Reader& reader);
    static Node Write(const Sprite* value, Purpose) { return detail::WriteAsset(value); }
};

}  // namespace varuk
