/*
 * Turns source nodes into shapes. The codec at the end hands a node to ReadShape, which picks a
 * kind by the node's first key, lets that kind read itself through the keys bound in the Describe
 * methods, and drops a result that reports a flaw. FormContext thins segment counts and bevels by
 * level of detail for the forms' Build methods.
 */
#include "engine/modelling/detail/Shape.h"

#include <fmt/format.h>

namespace varuk::modelling {
namespace {

// Built once, on first use, and then shared by reference, so iterators from separate calls can be
// compared. "group" and "use" both make a Group.
const std::vector<ShapeKind>& AllKinds() {
    static const std::vector<ShapeKind> all = [] {
        std::vector<ShapeKind> kinds{KindOf<Group>("group"), KindOf<Group>("use")};
        for (const auto& more : {SolidKinds(), FlatKinds(), SheetKinds()}) {
            kinds.insert(kinds.end(), more.begin(), more.end());
        }
        return kinds;
    }();
    return all;
}

/// Null after a mistake that leaves nothing to build.
ShapePtr ReadShape(const Node& node, Reader& reader) {
    if (node.Entries().empty()) {
        reader.Expected(node, "a shape");
        return nullptr;
    }
    const std::string& key = node.Entries().front().key;
    const auto kind = std::ranges::find(AllKinds(), key, &ShapeKind::key);
    if (kind == AllKinds().end()) {
        std::vector<std::string_view> keys;
        for (const ShapeKind& known : AllKinds()) keys.push_back(known.key);
        reader.Report(node, fmt::format("a shape starts with its kind, and \"{}\" is none{}", key,
                                        Suggestion(key, keys)));
        return nullptr;
    }

    // Morphs are taken out before the kind reads the node, then each is laid over that plain node
    // and read as a whole shape of its own. The merged node must still begin with a kind's key.
    const Node* morphs = node.Find("morph");
    const Node plain = morphs ? node.Without({"morph"}) : node;
    const std::shared_ptr<Shape> shape = kind->read(plain, reader);
    shape->source = node.Where();
    if (const std::string_view flaw = shape->Flaw(); !flaw.empty()) {
        reader.Report(node, flaw);
        return nullptr;
    }
    if (!morphs) return shape;
    if (!morphs->IsMap()) reader.Expected(*morphs, "a map of morphs");
    for (const Node::Entry& morph : morphs->Entries()) {
        // A morph that fails to read has been reported by the inner call; it is left out and the
        // base shape survives.
        if (ShapePtr changed = ReadShape(plain.Merged(morph.value), reader))
            shape->morphs[morph.key] = changed;
    }
    return shape;
}

}  // namespace

void Shape::Describe(Type<Shape>& type) {
    type.Base<Placement>();
    type.Field("color", &Shape::color);
    type.Field("each", &Shape::each);
    type.Field("vary", &Shape::vary);
    type.Field("glow", &Shape::glow);
    type.Field("nightGlow", &Shape::nightGlow);
    type.Field("gloss", &Shape::gloss);
    type.Field("shade", &Shape::shade);
    type.Field("blend", &Shape::blend);
    type.Field("section", &Shape::section);
    type.Field("detail", &Shape::detail);
    type.Field("finest", &Shape::finest);
    type.Field("joint", &Shape::joint);
}

void Group::Describe(Type<Group>& type) {
    type.Base<Shape>();
    type.Field("group", &Group::shapes);
    type.Field("use", &Group::model);
    type.Field("colors", &Group::colors);
    type.Field("texts", &Group::texts);
}

void Form::Describe(Type<Form>& type) {
    type.Base<Shape>();
    type.Field("crease", &Form::crease);
    type.Field("smooth", &Form::smooth);
    type.Field("twoSided", &Form::twoSided);
    type.Field("decal", &Form::decal);
    type.Field("skip", &Form::skip);
    type.Field("rough", &Form::rough);
    type.Field("mottle", &Form::mottle);
    type.Field("along", &Form::along);
    type.Field("stripes", &Form::stripes);
    type.Field("bands", &Form::bands);
    type.Field("checks", &Form::checks);
    type.Field("zigzag", &Form::zigzag);
    type.Field("patches", &Form::patches);
    type.Field("facing", &Form::facing);
    type.Field("axis", &Form::axis);
}

// An axis wins over a facing. For any facing that is not level, kForward replaces kUp as the up
// hint, since straight up or down would be parallel to kUp.
Quat Form::Orientation() const {
    if (axis) return FromToRotation(kUp, axis->vector);
    if (!facing) return {};
    return LookRotation(-facing->vector, facing->vector.y == 0 ? kUp : kForward);
}

// The rounded share, but no fewer than `least` unless the source asked for fewer. With a share of
// 0.35, 12 segments become 4, and a `least` of 6 lifts them to 6; a count of 3 stays 3.
int FormContext::Segments(int count, int least) const {
    constexpr float kShares[kDetailCount] = {1, 0.6f, 0.35f};
    const int kept = static_cast<int>(std::lround(count * kShares[static_cast<int>(detail)]));
    return std::max({kept, std::min(count, least), 1});
}

// A bevel is kept whole or dropped: 0.05 survives the 0.03 limit and becomes 0 under the 0.1 one.
float FormContext::Bevel(float bevel) const {
    constexpr float kSmallest[kDetailCount] = {0, 0.03f, 0.1f};
    return bevel >= kSmallest[static_cast<int>(detail)] ? bevel : 0;
}

void Definition::Describe(Type<Definition>& type) {
    type.Field("shapes", &Definition::shapes).Required();
    type.Field("colors", &Definition::colors);
    type.Field("texts", &Definition::texts);
    type.Field("shade", &Definition::shade);
}

}  // namespace varuk::modelling

namespace varuk {

template <>
void CodecInSource<modelling::ShapePtr>::Read(modelling::ShapePtr& shape, const Node& node, Reader& reader) {
    shape = modelling::ReadShape(node, reader);
}

template <>
Node CodecInSource<modelling::ShapePtr>::Write(const modelling::ShapePtr&, Purpose) {
    return {};
}

}  // namespace varuk
