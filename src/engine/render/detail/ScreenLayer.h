#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/detail/Framebuffer.h"

namespace varuk {

class Gpu;

/// The screen's canvases seldom change, yet on a software driver their thousands of small triangles cost as
/// much as a part of the world. The lowest of them that look as they did in the frame before are kept in a
/// picture of their own, which is laid over the world where they paint; only those above the lowest change
/// are drawn again. Where a render target that the picture shows is drawn again, that part of it is painted
/// again.
class ScreenLayer {
public:
    /// Takes the lists, lowest first, and paints the picture again where it has to be, with the present blend
    /// state. Call it before the world is drawn: a software driver that is asked to show what it is still
    /// painting first finishes all that it was given.
    void Prepare(Gpu& gpu, std::vector<DrawList>& lists, IVec2 size);
    /// Draws the lists over the framebuffer, and hands back the storage of the lists of the frame before.
    void Lay(Gpu& gpu, std::vector<DrawList>& lists, GLuint framebuffer, IVec2 size);

    /// How many of the lowest lists the picture holds.
    std::size_t Kept() const { return kept; }

private:
    /// What a list shows, besides its shapes: the state of each texture that it uses.
    struct Shown {
        DrawList list;
        std::vector<std::uint64_t> revisions;
    };

    /// Whether the list shows what it did, but for render targets, around which `redrawn` is widened.
    static bool LooksTheSame(const Shown& now, const Shown& before, Rect& redrawn);
    /// Where the lists paint anything, in a few rectangles.
    static std::vector<Rect> CoveredBy(std::span<const Shown> lists, IVec2 size);
    /// Paints the pictures of the plates that the list shows where they do not show what they hold.
    static void PaintPlates(Gpu& gpu, const DrawList& list, IVec2 size);
    /// Paints the lists again in that part of the picture.
    void Repaint(Gpu& gpu, std::span<const Shown> lists, const Rect& area, const Mat4& toClipSpace);

    std::unique_ptr<Framebuffer> picture;
    std::vector<Shown> shown;
    std::vector<Shown> previous;
    std::size_t kept = 0;
    /// The parts of the picture that the kept lists cover.
    std::vector<Rect> covered;
};

}  // namespace varuk
