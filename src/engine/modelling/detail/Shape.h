#pragma once

#include <map>
#include <memory>

#include "engine/modelling/Model.h"
#include "engine/modelling/detail/Placement.h"
#include "engine/modelling/detail/Surface.h"

namespace varuk::modelling {

struct Shape;
using ShapePtr = std::shared_ptr<const Shape>;

using Paints = std::map<std::string, Paint>;
using Texts = std::map<std::string, std::string>;

/// One line of a model: what all kinds have in common. The optional values pass down from groups.
struct Shape : Placement {
    static void Describe(Type<Shape>& type);

    virtual ~Shape() = default;
    /// What is wrong with values that are each well formed; empty when nothing is.
    virtual std::string_view Flaw() const { return {}; }

    Source source;
    /// Several make a gradient.
    std::vector<Paint> color;
    /// One for each copy in turn.
    std::vector<Paint> each;
    float vary = 0;
    std::optional<float> glow, nightGlow, gloss, shade;
    std::optional<Blend> blend;
    std::optional<std::string> section;
    /// The furthest level that shows the shape.
    std::optional<Detail> detail;
    /// It is never built more finely than for this level.
    Detail finest = Detail::Near;
    std::vector<JointStop> joint;
    /// The whole shape as it is under each morph.
    std::map<std::string, ShapePtr> morphs;
};

/// Shapes that are placed and coloured together, or another model.
struct Group : Shape {
    static void Describe(Type<Group>& type);

    std::vector<ShapePtr> shapes;
    const Model* model = nullptr;
    Paints colors;
    Texts texts;
};

/// What a form is built for.
struct FormContext {
    Detail detail;
    const Texts& texts;
    const Content& content;

    /// How many of `count` segments this level keeps; never fewer than `least`, unless `count` is.
    int Segments(int count, int least) const;
    /// The bevel, or 0 where it would be too small to see.
    float Bevel(float bevel) const;
};

/// A shape with a surface of its own.
struct Form : Shape {
    enum class Along { x, y, z, out, length };

    static void Describe(Type<Form>& type);

    virtual Surface Build(const FormContext& context) const = 0;
    /// Whether the surface differs with the context's texts.
    virtual bool ReadsTexts() const { return false; }

    /// Faces that meet at less than this angle share their normals.
    float crease = 62;
    std::optional<bool> smooth;
    bool twoSided = false;
    /// Presses it, against its normals, onto the forms before it, and keeps it this far off them.
    std::optional<float> decal;
    std::vector<Direction> skip;
    float rough = 0;
    float mottle = 0;
    Along along = Along::y;
    std::vector<Paint> stripes, bands, checks, zigzag, patches;
    /// Turns the built surface: so that its -Z side faces this way, or so that its Y runs this way.
    std::optional<Direction> facing, axis;

    Quat Orientation() const;
};

/// A shape's first key, and how to read a shape that has it.
struct ShapeKind {
    std::string_view key;
    std::shared_ptr<Shape> (*read)(const Node& node, Reader& reader);
};

template <class T>
ShapeKind KindOf(std::string_view key) {
    return {key, [](const Node& node, Reader& reader) -> std::shared_ptr<Shape> {
                auto shape = std::make_shared<T>();
                reader.Read(node, *shape);
                return shape;
            }};
}

std::vector<ShapeKind> SolidKinds();
std::vector<ShapeKind> FlatKinds();
std::vector<ShapeKind> SheetKinds();

struct Definition {
    static void Describe(Type<Definition>& type);

    std::vector<ShapePtr> shapes;
    Paints colors;
    Texts texts;
    float shade = 1;
};

}  // namespace varuk::modelling

namespace varuk {

VARUK_CODEC(modelling::ShapePtr);

}  // namespace varuk
