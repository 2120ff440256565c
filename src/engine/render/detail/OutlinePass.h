#pragma once

#include "engine/render/Outline.h"
#include "engine/render/detail/WorldPass.h"

namespace varuk {

/// Draws the outlines that show, over all that the shot has drawn.
void DrawOutlines(Gpu& gpu, std::span<Outline* const> outlines, const Shot& shot);

}  // namespace varuk
