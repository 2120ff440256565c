#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/render/Image.h"

namespace varuk {

class Picture;

struct TextureOptions {
    /// Keeps smaller copies, for a texture that is often shown shrunk.
    bool mipmaps = false;
    bool repeat = false;
    /// Whether the fourth channel is something other than alpha.
    bool isData = false;
};

/// An image that can be drawn. It needs no display: the renderer copies it when it is first shown and after
/// each change. The texture coordinate (0, 0) is the top left corner and (1, 1) the bottom right.
class Texture : public Lifetime {
public:
    explicit Texture(Image image, TextureOptions options = {});
    /// For a camera to draw into. Its pixels stay with the renderer.
    static std::shared_ptr<Texture> RenderTarget(IVec2 size);
    /// Painted by the renderer when it is first shown; see `Picture::GetTexture`.
    static std::shared_ptr<Texture> Of(const Picture& picture);
    /// Clear at first, and filled a part at a time by `Patch`, such as a page of glyphs. Its pixels stay with
    /// the renderer: it keeps only the parts that the renderer has not copied yet.
    static std::unique_ptr<Texture> Patched(IVec2 size, TextureOptions options = {});

    IVec2 Size() const { return image.IsEmpty() ? size : image.Size(); }
    const TextureOptions& Options() const { return options; }
    /// Empty for a render target and for a picture.
    const Image& GetImage() const { return image; }
    /// The image, to be changed or replaced before the next frame is drawn.
    Image& Edit();
    /// The image, of which only the pixels from `corner` across `size` are to change, so that the renderer
    /// copies only those.
    Image& Edit(IVec2 corner, IVec2 size);
    /// Rises with each edit.
    int Version() const { return version; }
    struct Region {
        IVec2 corner;
        IVec2 size;
    };
    /// All that the edits after `since` changed, if that is known and less than the whole.
    std::optional<Region> ChangedSince(int since) const;
    bool IsRenderTarget() const { return image.IsEmpty() && !picture && !isPatched; }
    const Picture* GetPicture() const { return picture; }

    struct Patch {
        IVec2 corner;
        Image part;
    };
    bool IsPatched() const { return isPatched; }
    /// Lays `part` with its top left corner at `corner`.
    void AddPatch(IVec2 corner, Image part);
    /// For the renderer: the patches since it last took them, oldest first.
    std::vector<Patch> TakePatches() const { return std::exchange(patches, {}); }

private:
    Image image;
    IVec2 size;
    TextureOptions options;
    const Picture* picture = nullptr;
    int version = 1;
    /// The latest edits of a part, with the version that each made.
    std::deque<std::pair<int, Region>> partEdits;
    bool isPatched = false;
    mutable std::vector<Patch> patches;
};

}  // namespace varuk
