/*
 * Turns the placed shapes of one or more models into a single mesh. The constructor lays the
 * models out, presses the decals and sorts the shapes into sections by blend and section name.
 * `Build` then writes the sections one after another, bakes the shade over the finished vertices
 * and measures the morphs last. Vertices go out in the order of sections, members and corners, and
 * the morphs walk that same order again to number them, so the two walks must stay alike. A
 * builder serves for one mesh, since `Build` moves its result out.
 */
#include "engine/modelling/detail/MeshBuilder.h"

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/modelling/detail/Decals.h"
#include "engine/modelling/detail/Shading.h"

namespace varuk::modelling {
namespace {

// The added half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, which
// is cut to 255.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

Vec3 PositionOf(const Placed& placed, const Piece::Corner& corner) {
    return placed.matrix * Vec4(placed.piece->points[corner.point].position, 1);
}

// Progress runs along the list of colours: with three of them, 0.75 gives place 1.5, halfway from
// the second to the third. At progress 1 the index is already the last, hence the `std::min` for
// its neighbour. The list must hold a colour even under a pattern, as it is read first.
Color ColorOf(const Placed& placed, const Piece::Corner& corner) {
    const std::vector<Color>& colors = placed.style.colors;
    const float place = Clamp01(corner.progress) * (colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    Color color = Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index);
    if (!placed.pattern.empty()) color = placed.pattern[corner.patch];

    const Surface::Point& point = placed.piece->points[corner.point];
    const float mottle = placed.form->mottle;
    // A mottle of 0.1 scales the brightness by 0.9 to 1.1. The seed comes from the point's
    // position within the piece, so corners that share a point get the same spot and no seam shows
    // between them.
    const float spot = mottle == 0 ? 1 : 1 + mottle * (2 * Noise(SeedAt(point.position), placed.seed) - 1);
    return color.Shaded(placed.style.brightness * spot).WithAlpha(color.a * point.alpha);
}

// The style's own blend wins. Otherwise a single clear colour or one fading point makes the whole
// shape transparent, as a shape goes into one section as a whole.
Blend BlendOf(const Placed& placed) {
    const auto isClear = [](Color color) { return color.a < 1; };
    const bool clear =
        placed.piece->fades ||
        std::ranges::any_of(placed.pattern.empty() ? placed.style.colors : placed.pattern, isClear);
    return placed.style.blend.value_or(clear ? Blend::Transparent : Blend::Opaque);
}

/// The span below which a shape without a `detail` of its own is left out.
float SmallestShown(const std::vector<Placed>& all, Detail detail) {
    if (detail == Detail::Near) return 0;
    Bounds whole;
    for (const Placed& placed : all) {
        if (!placed.piece->points.empty()) whole.Include(placed.piece->bounds.Transformed(placed.matrix));
    }
    const float span = glm::length(whole.Size());
    // The share of the whole keeps small models from vanishing: a model with a diagonal of 0.4
    // loses shapes below 0.025 at the middle level and below 0.05 at the far one, while a model of
    // 10 meets the fixed limits.
    return detail == Detail::Middle ? std::min(0.05f, span / 16) : std::min(0.2f, span / 8);
}

class MeshBuilder {
public:
    // There must be at least one model, as problems are reported to the content of the first.
    MeshBuilder(std::span<const Model* const> models, Detail detail, const ModelVariant& variant)
        : layout(models, detail, variant),
          all(decals.Pressed(layout.Unfold())),
          problems(models.front()->GetContent().GetProblems()) {
        const float smallest = SmallestShown(all, detail);
        // Shapes left out here stay in `all`, so that an index means the same shape there and in
        // the layout of a morph.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Placed& placed = all[i];
            if (placed.piece->indices.empty()) continue;
            if (placed.style.detail ||
                glm::length(placed.piece->bounds.Transformed(placed.matrix).Size()) >= smallest) {
                // The map sorts by blend before name, which gives the order that `Mesh::sections`
                // promises, and shapes with equal keys share one section.
                sections[{BlendOf(placed), placed.style.section}].push_back(i);
            }
        }
    }

    Mesh Build() {
        for (const auto& [key, members] : sections) {
            const auto first = static_cast<std::uint32_t>(mesh.indices.size());
            for (std::size_t index : members) Add(all[index], key.first);
            const auto count = static_cast<std::uint32_t>(mesh.indices.size()) - first;
            mesh.sections.push_back({std::string(key.second), key.first, first, count});
        }
        // Baking waits for the last section, so that shapes of different sections and models can
        // shade each other.
        BakeShade(mesh, shades);
        // The loop walks a copy, so nothing that `Unfold` does to the layout inside `AddMorph` can
        // disturb it.
        for (const auto& [name, source] : std::map(layout.Morphs())) AddMorph(name, source);
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        return std::move(mesh);
    }

private:
    void Add(const Placed& placed, Blend blend) {
        const Style& style = placed.style;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // The inverse transpose keeps normals upright on surfaces stretched unevenly: with x
        // doubled, a normal along (1, 1) turns to (0.5, 1), still square to the slope that went
        // from (1, -1) to (2, -1).
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placed.matrix)));
        for (const Piece::Corner& corner : placed.piece->corners) {
            const Color color = ColorOf(placed, corner);
            Vertex vertex{.position = PositionOf(placed, corner),
                          .color = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                          .glow = Byte(style.glow),
                          .nightGlow = Byte(style.nightGlow),
                          .gloss = Byte(style.gloss)};
            vertex.SetNormal(Normalized(forNormals * corner.normal));
            vertex.SetUv(placed.piece->points[corner.point].uv);
            if (!style.joints.empty()) Bind(vertex, style.joints);
            mesh.bounds.Include(vertex.position);
            mesh.vertices.push_back(vertex);
        }
        // `resize` fills just the new entries, so there is one shade per vertex and earlier shapes
        // keep theirs. Glow takes from it: a shade of 0.8 with a glow of 0.25 leaves 0.6.
        shades.resize(mesh.vertices.size(), blend == Blend::Opaque ? style.shade * (1 - style.glow) : 0);

        const std::size_t start = mesh.indices.size();
        for (std::uint32_t index : placed.piece->indices) mesh.indices.push_back(first + index);
        // A mirroring matrix turns triangles inside out. Reversing the whole run, 0 1 2 3 4 5 to 5
        // 4 3 2 1 0, turns each one back and keeps its three indices together.
        if (glm::determinant(placed.matrix) < 0)
            std::reverse(mesh.indices.begin() + start, mesh.indices.end());
    }

    /// Shares the vertex between the two stops whose stretch passes nearest.
    void Bind(Vertex& vertex, const std::vector<JointStop>& stops) {
        // With a single stop the loop never runs, and both joints become that stop with a share of
        // 0.
        std::size_t from = 0;
        float nearest = kInfinity, share = 0;
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            const Vec3 stretch = stops[i + 1].position - stops[i].position,
                       offset = vertex.position - stops[i].position;
            // How far along the stretch the vertex lies: between stops at heights 0 and 2, a
            // vertex at 0.5 gets 0.25. The small floor avoids a division by zero where two stops
            // coincide.
            const float t = Clamp01(glm::dot(offset, stretch) / std::max(glm::dot(stretch, stretch), 1e-9f));
            const float distance = glm::distance(offset, stretch * t);
            if (distance < nearest) std::tie(from, nearest, share) = std::tuple(i, distance, t);
        }
        vertex.joints = {JointIndex(stops[from].name),
                         JointIndex(stops[std::min(from + 1, stops.size() - 1)].name)};
        vertex.jointBlend = Byte(share);
    }

    std::uint8_t JointIndex(const std::string& name) {
        // The nameless first joint is added with the first binding, so rigid meshes keep an empty
        // list, and unbound vertices, whose indices stay 0, follow the mesh's own object.
        if (mesh.joints.empty()) mesh.joints.emplace_back();
        const std::size_t index = std::ranges::find(mesh.joints, name) - mesh.joints.begin();
        if (index == mesh.joints.size()) mesh.joints.push_back(name);
        return static_cast<std::uint8_t>(index);
    }

    void AddMorph(const std::string& name, const Source& source) {
        const std::vector<Placed> changed = decals.Pressed(layout.Unfold(name));
        const auto pointCount = [](const Placed& placed) { return placed.piece->points.size(); };
        // Corners of the plain shapes are looked up in the changed ones below, which needs the
        // same shapes in the same order with as many points each.
        if (!std::ranges::equal(all, changed, {}, pointCount, pointCount)) {
            return problems.Add(source,
                                fmt::format("the morph \"{}\" changes the number of points or copies", name));
        }
        Morph morph{name};
        std::uint32_t vertex = 0;
        for (const auto& [key, members] : sections) {
            for (std::size_t index : members) {
                for (const Piece::Corner& corner : all[index].piece->corners) {
                    const Vec3 offset = PositionOf(changed[index], corner) - mesh.vertices[vertex].position;
                    // This compares squares, so moves shorter than 0.00001 are dropped.
                    if (glm::dot(offset, offset) > 1e-10f) morph.moves.push_back({vertex, offset});
                    ++vertex;
                }
            }
        }
        mesh.morphs.push_back(std::move(morph));
    }

    // Members are made in this order, and `all` is made by calling the two before it, so it has to
    // stay behind them.
    Layout layout;
    Decals decals;
    std::vector<Placed> all;
    Problems& problems;
    /// Indices into `all` of what is shown.
    std::map<std::pair<Blend, std::string_view>, std::vector<std::size_t>> sections;
    Mesh mesh;
    std::vector<float> shades;
};

}  // namespace

Mesh BuildModels(std::span<const Model* const> models, Detail detail, const ModelVariant& variant) {
    return MeshBuilder(models, detail, variant).Build();
}

}  // namespace varuk::modelling
