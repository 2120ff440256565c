#pragma once

#include "engine/modelling/Model.h"

namespace varuk::modelling {

/// The models as one new mesh. Mistakes go to their content's problems.
Mesh BuildModels(std::span<const Model* const> models, Detail detail, const ModelVariant& variant);

}  // namespace varuk::modelling
