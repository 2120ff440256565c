/*
 * Lets content describe a picture of a model or a template, checks that description, and makes the
 * texture on demand.
 */
#include "engine/render/Picture.h"

#include "engine/modelling/Model.h"

namespace varuk {

void Picture::Describe(Type<Picture>& type) {
    type.Field("model", &Picture::model);
    type.Field("colors", &Picture::colors);
    // `template` is a reserved word in C++, so the member goes by another name.
    type.Field("template", &Picture::source);
    type.Field("size", &Picture::size);
    type.Field("view", &Picture::view);
    type.Field("focus", &Picture::focus);
    type.Field("height", &Picture::height);
    type.Field("margin", &Picture::margin);
    type.Field("background", &Picture::background);
    type.Field("rim", &Picture::rim);
    type.Field("flat", &Picture::flat);
    type.Field("repeat", &Picture::repeat);
}
VARUK_REGISTER(Picture);

const std::shared_ptr<Texture>& Picture::GetTexture() const {
    // The first call makes the texture and later ones share it.
    if (!texture) texture = Texture::Of(*this);
    return texture;
}

void Picture::Validate(Validation& validation) const {
    // Comparing the two tests means that having both fails just as having neither does.
    validation.Require((model != nullptr) != (source != nullptr), "it needs either a model or a template");
    validation.Require(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= 1024,
                       "its sides must be from 1 to 1024 pixels");
    validation.Require(margin < 0.5f && height > 0, "its framing leaves nothing to show");
}

}  // namespace varuk
