#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/detail/Framebuffer.h"

namespace varuk {

/// The driver's copies of textures.
class GpuTextures {
public:
    /// Binds it to the active unit, halved `reduction` times if it has mipmaps. Gives the scale and offset
    /// for its texture coordinates. What is not painted yet is clear.
    Vec4 Bind(const Texture& texture, int reduction = 0);

    /// The pictures that have been shown but not painted.
    std::vector<const Texture*> Unpainted() const;
    void SetPainting(const Texture& texture, const Image& image);

    /// Where to draw a render target; null unless it has been shown since the last call, and, if it is drawn
    /// at intervals, unless the interval has passed since the last drawing or its size has changed. `now` is
    /// in real seconds. One drawn at intervals shows a new drawing from the next frame on, once it has shown
    /// one: a software driver would otherwise finish it before anything that shows it could be drawn.
    Framebuffer* TakeIfShown(const Texture& target, double now = 0, float interval = 0);
    /// Where to paint a plate's picture, a render target without depth; null while it holds what it was last
    /// painted with. `shows` is to change with what the plate shows.
    Framebuffer* TakeIfStale(const Texture& target, std::uint64_t shows);
    /// Whether a render target has been shown for the first time since the last call.
    bool TakeHasNewTargets() { return std::exchange(hasNewTargets, false); }

    /// Changes whenever what a texture shows may have changed: its image, its painting or a drawing into it.
    std::uint64_t Revision(const Texture& texture);
    /// Counts it as shown, as binding it would, for a picture that shows it without drawing it again.
    void MarkShown(const Texture& texture);
    /// Whether it counts as shown since the last call to `TakeIfShown`.
    bool IsShown(const Texture& texture);
    /// Whether a render target has been drawn into.
    bool IsDrawn(const Texture& target);
    /// Takes back the marking of a render target, so that it is not drawn again for what showed it.
    void Unmark(const Texture& target);

    /// Once a frame, after it is drawn: frees the copies of textures that are gone, and shows what was drawn
    /// into render targets at intervals.
    void Sweep();

private:
    struct Entry {
        const Texture* texture = nullptr;
        Lifetime::Key key;
        GlTexture name;
        std::unique_ptr<Framebuffer> target;
        /// Of a render target drawn at intervals, the drawing that shows while the next is made in `target`.
        std::unique_ptr<Framebuffer> shown;
        bool isDrawnUnshown = false;
        int version = 0;
        /// Rises with each painting of or drawing into it, to a number that no other texture has had.
        std::uint64_t changes = 0;
        /// What a plate's picture was painted with.
        std::optional<std::uint64_t> paintedWith;
        int reduction = 0;
        bool isShown = false;
        bool isPainted = false;
        /// When it was last drawn into, in real seconds; never yet at first.
        std::optional<double> drawnAt;
    };

    Entry& EntryOf(const Texture& texture);

    std::map<std::pair<std::uint32_t, std::uint32_t>, Entry> entries;
    bool hasNewTargets = false;
    std::uint64_t lastChange = 0;
};

}  // namespace varuk
