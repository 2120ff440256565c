/*
 * Turns names and fields into sprites and looks up the glyph or texture that each one shows. Find
 * tries an asset's ID first, then the short forms made earlier, and at last has Expand write the
 * short form out as fields, from which the content makes an unnamed sprite. The glyph lookups
 * serve Expand, GetGlyph and Validate alike, so all three agree on which icons and emojis exist.
 */
#include "engine/widgets/Sprite.h"

#include "engine/content/Content.h"
#include "engine/modelling/Model.h"
#include "engine/render/Picture.h"
#include "engine/text/Utf8.h"

namespace varuk {
namespace {

Glyph IconGlyph(const Content& content, std::string_view name) {
    const Typeface& icons = content.Get<Typeface>("icons");
    const char32_t character = icons.CharacterNamed(name);
    return character ? icons.Find(character) : Glyph{};
}

/// Only single characters: sequences, such as flags, would need shaping.
Glyph EmojiGlyph(const Content& content, std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    // U+FE0F only asks for the colourful form of the character before it. Without this, a heart
    // typed as U+2764 U+FE0F would count as two characters and be refused.
    std::erase(characters, U'\uFE0F');
    if (characters.size() != 1 || characters[0] < 0x80) return {};
    const Glyph glyph = content.Get<Typeface>("emoji").Find(characters[0]);
    return glyph.index != 0 ? glyph : Glyph{};
}

/// The fields that a short form stands for; null when it names nothing.
Node Expand(const Content& content, std::string_view name) {
    const auto field = [](std::string key, Node value) {
        return Node::Map({{std::move(key), std::move(value)}});
    };
    const auto slash = name.find('/');
    // Without a slash, npos + 1 wraps round to 0, so this is the whole name, as the emoji case
    // needs it.
    const Node rest = Node::Scalar(Node::Kind::Text, std::string(name.substr(slash + 1)));
    if (slash == name.npos) return EmojiGlyph(content, name).face ? field("emoji", rest) : Node{};

    const std::string_view kind = name.substr(0, slash);
    if (kind == "icon" && IconGlyph(content, rest.Text()).face) return field("icon", rest);
    if (kind == "picture" && content.Find<Picture>(rest.Text())) return field("picture", rest);
    // A picture made in place: `model/fish` becomes a `picture` whose `model` is `fish`.
    if (kind == "model" && content.Find<Model>(rest.Text())) return field("picture", field("model", rest));
    if (kind == "template" && content.Find<Template>(rest.Text()))
        return field("picture", field("template", rest));
    return {};
}

/// The sprites made from short forms so far.
struct ShortForms {
    explicit ShortForms(const Content&) {}

    // The transparent comparison lets Find search by string_view without building a string.
    mutable std::map<std::string, const Sprite*, std::less<>> sprites;
};

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("icon", &Sprite::icon);
    type.Field("emoji", &Sprite::emoji);
    type.Field("picture", &Sprite::picture);
    type.Field("slice", &Sprite::slice);
    type.Field("color", &Sprite::color);
    type.Field("colorBottom", &Sprite::colorBottom);
    type.Field("radius", &Sprite::radius);
    type.Field("border", &Sprite::border);
    type.Field("borderColor", &Sprite::borderColor);
    type.Field("lip", &Sprite::lip);
    type.Field("gloss", &Sprite::gloss);
    type.Field("emblem", &Sprite::emblem);
    type.Field("shadow", &Sprite::shadow);
    type.Field("shadowColor", &Sprite::shadowColor);
    type.Field("shadowOffset", &Sprite::shadowOffset);
}
VARUK_REGISTER(Sprite);

const Sprite* Sprite::Find(const Content& content, std::string_view name) {
    if (const Sprite* sprite = content.Find<Sprite>(name)) return sprite;
    // Each short form is made once, so equal names give the same pointer. Names that stand for
    // nothing are not kept and get expanded anew at each call.
    auto& made = content.Derived<ShortForms>().sprites;
    if (const auto found = made.find(name); found != made.end()) return found->second;
    const Node fields = Expand(content, name);
    if (fields.IsNull()) return nullptr;
    return made[std::string(name)] = static_cast<const Sprite*>(content.Unnamed(TypeOf<Sprite>(), fields));
}

std::string Sprite::Name() const {
    // Validate allows only one of the three, so the sum is just that one, or empty for an unnamed
    // box.
    return !Id().empty() ? Id() : icon + emoji + (picture ? picture->Id() : "");
}

Glyph Sprite::GetGlyph() const {
    if (!icon.empty()) return IconGlyph(GetContent(), icon);
    return emoji.empty() ? Glyph{} : EmojiGlyph(GetContent(), emoji);
}

const Texture* Sprite::GetTexture() const {
    return picture ? picture->GetTexture().get() : nullptr;
}

void Sprite::Validate(Validation& validation) const {
    validation.Require(!icon.empty() + !emoji.empty() + (picture != nullptr) <= 1,
                       "it is more than one of icon, emoji and picture");
    validation.Require(icon.empty() || GetGlyph().face, "there is no icon called " + icon);
    validation.Require(emoji.empty() || GetGlyph().face, emoji + " is not a single emoji of the font");
    validation.Require(!emblem || !emblem->emblem, "its emblem has an emblem");
    validation.Require(!slice || picture, "only a picture can be sliced");
}

void Codec<const Sprite*>::Read(const Sprite*& value, const Node& node, Reader& reader) {
    const bool isName = node.IsScalar() && !node.IsEmpty() && reader.GetContent();
    value = isName ? Sprite::Find(*reader.GetContent(), node.Text()) : nullptr;
    // Fields in place, empty nodes and names that Find does not know all end up here.
    if (!value) value = static_cast<const Sprite*>(detail::ReadAsset(TypeOf<Sprite>(), node, reader));
}

}  // namespace varuk
