#pragma once

#include <map>

#include "engine/modelling/detail/Piece.h"

namespace varuk::modelling {

/// What a shape takes over from the groups around it.
struct Style {
    std::vector<Color> colors{kWhite};
    float brightness = 1;
    float glow = 0;
    float nightGlow = 0;
    float gloss = 0;
    float shade = 1;
    std::optional<Blend> blend;
    std::string_view section;
    std::optional<Detail> detail;
    /// In the mesh's space.
    std::vector<JointStop> joints;
};

/// One copy of a form, in the mesh's space.
struct Placed {
    const Form* form;
    const Piece* piece;
    Mat4 matrix;
    Style style;
    std::vector<Color> pattern;
    std::uint32_t seed;
};

/// Unfolds the groups, uses and copies of models into a plain list. Mistakes go to the content's problems.
class Layout {
public:
    Layout(std::span<const Model* const> models, Detail detail, const ModelVariant& variant);

    /// The list at rest or under one morph. It points into this layout.
    std::vector<Placed> Unfold(std::string_view morphName = {});
    /// The morphs met so far, each with a place where it is written.
    const std::map<std::string, Source>& Morphs() const { return morphs; }

private:
    /// The names in force within one model.
    struct Scope {
        /// What its users replaced; this also holds in the models that it uses.
        ModelVariant given;
        /// That, and the model's own names.
        ModelVariant all;
    };
    struct Frame {
        Mat4 matrix{1};
        Style style;
        Detail level = Detail::Near;
        std::uint32_t seed = 0;
        /// Mirrored in X, where left and right change names.
        bool swapsSides = false;
    };

    void AddModel(const Model& model, ModelVariant given, Frame frame);
    void AddShapes(const std::vector<ShapePtr>& shapes, const Scope& scope, const Frame& frame);
    void AddCopies(const Shape& written, const Scope& scope, const Frame& frame);
    void AddGroup(const Group& group, const Scope& scope, const Frame& frame);
    void CheckNames(const Group& group, std::span<const Definition* const> used) const;
    void AddForm(const Form& form, const Scope& scope, Frame frame);
    void Restyle(Frame& frame, const Shape& shape, const Scope& scope) const;
    Color Resolve(const Paint& paint, const ModelVariant& names) const;
    std::vector<Color> Resolve(std::span<const Paint> paints, const Scope& scope) const;

    std::span<const Model* const> models;
    Detail detail;
    const ModelVariant& variant;
    const Content& content;
    std::map<std::tuple<const Form*, Detail, Texts>, Piece> pieces;
    std::map<std::string, Source> morphs;
    std::string_view morph;
    /// The models being unfolded, outermost first, and all that have been.
    std::vector<const Model*> open;
    std::vector<const Definition*> met;
    std::vector<Placed> placed;
};

/// The text with each "$name" replaced by its value. Unknown names stay as they are.
std::string Substituted(std::string_view text, const Texts& texts);

}  // namespace varuk::modelling
