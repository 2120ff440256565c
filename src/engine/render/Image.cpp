/*
 * Holds a grid of four-byte pixels and fills, pastes, halves and encodes it. The constructor sets
 * up the rule that `pixels` has one entry for each place in `size`; `At` relies on it without
 * checking, so the other methods keep their coordinates in range themselves.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

#include "engine/base/Log.h"

namespace varuk {

Image::Image(IVec2 imageSize, Color fill)
    : size(glm::max(imageSize, IVec2(0))),
      pixels(static_cast<std::size_t>(size.x) * size.y, Pixel::From(fill)) {}

// Overwrites without blending. With a corner of (-2, 0), column 0 takes column 2 of `other`;
// without any overlap the loops do not run.
void Image::Paste(const Image& other, IVec2 corner) {
    const IVec2 from = glm::max(corner, IVec2(0));
    const IVec2 to = glm::min(corner + other.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) At(x, y) = other.At(x - corner.x, y - corner.y);
    }
}

// A width of 5 gives 2 and drops the last column; a width of 1 stays 1 and reads its column twice.
Image Image::Halved() const {
    if (IsEmpty()) return {};
    Image half(glm::max(size / 2, IVec2(1)));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // Weighted by alpha, or the colour of unseen pixels would fringe the edges.
            glm::ivec4 sum{0};
            for (int i = 0; i < 4; ++i) {
                const Pixel& p = At(std::min(2 * x + i % 2, size.x - 1), std::min(2 * y + i / 2, size.y - 1));
                sum += glm::ivec4(p.r, p.g, p.b, 1) * int{p.a};
            }
            if (sum.a == 0) continue;
            // One opaque red pixel among three clear ones gives full red with an alpha of 255 / 4
            // = 63.
            const glm::u8vec4 mean(glm::ivec3(sum) / sum.a, sum.a / 4);
            half.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return half;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    if (IsEmpty() || !stbi_write_png_to_func(append, &bytes, size.x, size.y, 4, pixels.data(), 0)) {
        throw Fault("the image cannot be encoded");
    }
    return bytes;
}

}  // namespace varuk
