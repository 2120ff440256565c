/*
 * Unfolds models into a flat list of placed pieces. Each model leads to its shapes, each shape to
 * its reflections and copies, and a group further to its own shapes and perhaps another model,
 * until a form is reached and placed. Frame is copied on the way down, so matrix, style and seed
 * gather changes without touching siblings; Scope carries the colours and texts that names resolve
 * to. Finished pieces are kept for reuse, and unknown names are reported while the walk goes on.
 */
#include "engine/modelling/detail/Layout.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/Palette.h"

namespace varuk::modelling {
namespace {

// Swaps the first "Left" or, failing that, the first "Right": "kneeLeft" becomes "kneeRight".
// Other names stay as they are.
std::string OtherSide(std::string name) {
    if (const auto left = name.find("Left"); left != name.npos) return name.replace(left, 4, "Right");
    if (const auto right = name.find("Right"); right != name.npos) return name.replace(right, 5, "Left");
    return name;
}

}  // namespace

std::string Substituted(std::string_view text, const Texts& texts) {
    std::string result;
    while (!text.empty()) {
        std::size_t length = 1;
        if (text.front() == '$') {
            while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) ++length;
        }
        // With a text `door` of "Exit", "$door!" becomes "Exit!". A lone $ or an unknown name
        // stays as written, and inserted text is not searched again.
        const auto value = length > 1 ? texts.find(std::string(text.substr(1, length - 1))) : texts.end();
        result += value != texts.end() ? value->second : text.substr(0, length);
        text.remove_prefix(length);
    }
    return result;
}

// Needs at least one model; the content of the first serves them all.
Layout::Layout(std::span<const Model* const> models, Detail detail, const ModelVariant& variant)
    : models(models), detail(detail), variant(variant), content(models.front()->GetContent()) {}

std::vector<Placed> Layout::Unfold(std::string_view morphName) {
    morph = morphName;
    for (const Model* model : models) AddModel(*model, variant, {.level = detail});
    return std::exchange(placed, {});
}

void Layout::AddModel(const Model& model, ModelVariant given, Frame frame) {
    const Definition& definition = model.GetDefinition();
    // A model's own colours and texts only fill gaps, since emplace and insert keep what was
    // given. They stay out of `scope.given`, so models nested in this one do not inherit them.
    Scope scope{given, given};
    for (const auto& [name, paint] : definition.colors) scope.all.colors.emplace(name, Resolve(paint, given));
    scope.all.texts.insert(definition.texts.begin(), definition.texts.end());
    frame.style.shade *= definition.shade;
    met.push_back(&definition);
    open.push_back(&model);
    AddShapes(definition.shapes, scope, frame);
    open.pop_back();
}

void Layout::AddShapes(const std::vector<ShapePtr>& shapes, const Scope& scope, const Frame& frame) {
    Frame own = frame;
    for (const ShapePtr& shape : shapes) {
        // Steps on even for an empty entry, so that it still counts for the seeds after it.
        own.seed = MixSeed(own.seed, 1);
        if (shape) AddCopies(*shape, scope, own);
    }
}

void Layout::AddCopies(const Shape& written, const Scope& scope, const Frame& frame) {
    if (written.detail && *written.detail < frame.level) return;
    // Taken once from the written shape, so that all reflections vary alike and a morph does not
    // change the seed.
    const std::uint32_t seed = MixSeed(frame.seed, written.seed);
    for (Vec3 reflection : written.Reflections()) {
        Frame side = frame;
        side.matrix *= Compose({}, {}, reflection);
        side.swapsSides ^= reflection.x < 0;

        const Shape* shape = &written;
        for (const auto& [writtenName, changed] : written.morphs) {
            // On a mirrored side, a morph written for Left answers to Right, so one shape serves
            // both.
            const std::string name = side.swapsSides ? OtherSide(writtenName) : writtenName;
            morphs.emplace(name, written.source);
            if (name == morph) shape = changed.get();
        }
        Restyle(side, *shape, scope);

        std::uint32_t index = 0;
        for (const Mat4& matrix : shape->Copies(seed)) {
            Frame copy = side;
            copy.matrix *= matrix;
            copy.seed = MixSeed(seed, index);
            // A Noise of 0 gives a factor of 1 - vary, and a Noise of 1 gives 1 + vary.
            copy.style.brightness *= 1 + shape->vary * (2 * Noise(copy.seed, 9) - 1);
            if (!shape->each.empty())
                copy.style.colors = {Resolve(shape->each[index % shape->each.size()], scope.all)};
            ++index;
            if (const auto* form = dynamic_cast<const Form*>(shape)) {
                AddForm(*form, scope, std::move(copy));
            } else {
                AddGroup(static_cast<const Group&>(*shape), scope, copy);
            }
        }
    }
}

void Layout::AddGroup(const Group& group, const Scope& scope, const Frame& frame) {
    AddShapes(group.shapes, scope, frame);
    if (!group.model) return;
    // Stops endless recursion, through other models too, as `open` holds every model now being
    // unfolded.
    if (std::ranges::count(open, group.model) > 0) {
        return content.GetProblems().Add(group.source, fmt::format("\"{}\" uses itself", group.model->Id()));
    }
    ModelVariant given = scope.given;
    // Resolved here, because the names belong to the outer model and could mean something else
    // inside the inner one.
    for (const auto& [name, paint] : group.colors) given.colors[name] = Resolve(paint, scope.all);
    for (const auto& [name, text] : group.texts) given.texts[name] = Substituted(text, scope.all.texts);
    // Marks where this model and everything nested in it begin in `met`.
    const std::size_t first = met.size();
    AddModel(*group.model, std::move(given), frame);
    // Further levels leave shapes out, and with them models that may have the names.
    if (frame.level == Detail::Near) CheckNames(group, std::span(met).subspan(first));
}

void Layout::CheckNames(const Group& group, std::span<const Definition* const> used) const {
    const auto check = [&](const std::string& name, auto names, std::string_view what) {
        if (std::ranges::any_of(used, [&](const Definition* one) { return (one->*names).contains(name); }))
            return;
        content.GetProblems().Add(group.source,
                                  fmt::format("\"{}\" has no {} \"{}\"", group.model->Id(), what, name));
    };
    for (const auto& [name, paint] : group.colors) {
        if (!Palette::Find(content, name)) check(name, &Definition::colors, "colour");
    }
    for (const auto& [name, text] : group.texts) check(name, &Definition::texts, "text");
}

void Layout::AddForm(const Form& form, const Scope& scope, Frame frame) {
    const FormContext context{frame.level, scope.all.texts, content};
    // Forms that read no texts share one piece per level whatever the texts are, because their key
    // holds an empty set.
    const Piece& piece =
        pieces.try_emplace({&form, frame.level, form.ReadsTexts() ? scope.all.texts : Texts{}}, form, context)
            .first->second;
    // Lettering changes places in a mirror, but must still read from left to right.
    if (form.ReadsTexts() && glm::determinant(frame.matrix) < 0) {
        const Vec3 reading = glm::abs(form.Orientation() * kRight);
        // Mirrors the piece once more about its own centre, so it stays in place: with the centre
        // at x = 3 and text along x, x becomes 6 - x.
        frame.matrix *= Compose(piece.bounds.Center() * reading * 2.f, {}, 1.f - reading * 2.f);
    }
    std::vector<Color> pattern = Resolve(piece.pattern, scope);
    if (piece.isBlurred && !pattern.empty()) {
        pattern = {std::accumulate(pattern.begin(), pattern.end(), kClear) * (1.f / pattern.size())};
        // Rounds to steps of 1/255, so that an alpha of 0.9999 from averaging is 1 again.
        pattern.front().a = std::round(pattern.front().a * 255) / 255;
    }
    placed.push_back({&form, &piece, frame.matrix, std::move(frame.style), std::move(pattern), frame.seed});
}

void Layout::Restyle(Frame& frame, const Shape& shape, const Scope& scope) const {
    Style& style = frame.style;
    if (!shape.color.empty()) style.colors = Resolve(shape.color, scope);
    style.glow = shape.glow.value_or(style.glow);
    style.nightGlow = shape.nightGlow.value_or(style.nightGlow);
    style.gloss = shape.gloss.value_or(style.gloss);
    style.shade = shape.shade.value_or(style.shade);
    if (shape.blend) style.blend = shape.blend;
    if (shape.section) {
        style.section = *shape.section;
    } else if (const auto painted = std::ranges::find_if(
                   shape.color,
                   [&](const Paint& paint) {
                       return std::ranges::count(scope.given.sectionColors, paint.name) > 0;
                   });
               painted != shape.color.end()) {
        style.section = painted->name;
    }
    // A shape can only raise the level for what lies within it, never lower it.
    frame.level = std::max(frame.level, shape.finest);
    if (shape.detail) style.detail = shape.detail;
    if (shape.joint.empty()) return;
    style.joints = shape.joint;
    for (JointStop& stop : style.joints) {
        if (frame.swapsSides) stop.name = OtherSide(stop.name);
        // Uses the matrix from before any copy's own, so all copies of a shape share the joint
        // positions.
        stop.position = frame.matrix * Vec4(stop.position, 1);
    }
}

// Looks in the given names before the palette, so a model may redefine a palette colour. An
// unknown name is reported and painted white.
Color Layout::Resolve(const Paint& paint, const ModelVariant& names) const {
    if (paint.name.empty()) return paint.factor;
    if (const auto named = names.colors.find(paint.name); named != names.colors.end()) {
        return named->second * paint.factor;
    }
    if (const auto color = Palette::Find(content, paint.name)) return *color * paint.factor;
    content.GetProblems().Add(paint.source, fmt::format("there is no colour \"{}\"{}", paint.name,
                                                        Suggestion(paint.name, Palette::Names(content))));
    return kWhite;
}

std::vector<Color> Layout::Resolve(std::span<const Paint> paints, const Scope& scope) const {
    std::vector<Color> colors;
    for (const Paint& paint : paints) colors.push_back(Resolve(paint, scope.all));
    return colors;
}

}  // namespace varuk::modelling
