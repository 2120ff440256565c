#pragma once

#include <string_view>

#include "engine/render/Image.h"
#include "engine/scene/Object.h"

namespace varuk {

/// The subject at eight moments of a clip, side by side. `clipIds` may list several with commas: each is laid
/// over those before it, and the last sets the moments.
Image ClipStrip(Object& subject, std::string_view clipIds, Vec2 view, IVec2 size);

}  // namespace varuk
