#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/modelling/Mesh.h"

namespace varuk {

namespace modelling {
struct Definition;
}

/// Further levels leave out small shapes and round the others more coarsely.
enum class Detail { Near, Middle, Far };
inline constexpr int kDetailCount = 3;

/// What can be changed in a model without writing another.
struct ModelVariant {
    /// Colours that take the place of named ones: the palette's, or those in a model's own `colors`.
    std::map<std::string, Color> colors;
    /// Values for the "$name" in lettering, in place of those in a model's own `texts`.
    std::map<std::string, std::string> texts;
    /// Names of colours whose shapes, unless they name a section themselves, make a section of that name: one
    /// that a slot can then paint, such as a skin whose tone is chosen at run time.
    std::vector<std::string> sectionColors;

    bool operator==(const ModelVariant&) const = default;
};

/// A list of shapes; docs/models.md has the spelling. Meshes are built on first use and live as long as the
/// content, so the address of one identifies it.
class Model : public Asset {
public:
    const Mesh& GetMesh(Detail detail = Detail::Near, const ModelVariant& variant = {}) const;
    /// A mesh that is not kept, for a variant that keeps changing, such as a sign that the player writes.
    Mesh BuildMesh(Detail detail, const ModelVariant& variant) const;

    const modelling::Definition& GetDefinition() const { return *definition; }
    void Validate(Validation& validation) const override;

private:
    void Load(const Node& node, Reader& reader) override;

    std::shared_ptr<const modelling::Definition> definition;
};

/// Models of one content as one mesh, shading each other, with joints and morphs united by name. It is kept
/// like a single model's. A `Fault` when there are no models.
const Mesh& MergedMesh(std::span<const Model* const> models, Detail detail, const ModelVariant& variant = {});

}  // namespace varuk
