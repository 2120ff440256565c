#pragma once

#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace varuk {

class Light;

/// A map, seen from above, of the light that lamps throw around the camera. It lights any number of lamps'
/// surroundings for one texture look-up, which even the lowest preset can afford.
class LightPools {
public:
    static constexpr float kSide = 128;
    /// What a channel of 1 stands for: in the colour the light, and in alpha the height that it reaches.
    static constexpr float kBrightest = 1.25f;
    static constexpr float kHighest = 16;

    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range = 0;
        bool isPointLight = false;

        bool Reaches(const Bounds& bounds) const;
        bool operator==(const Lamp&) const = default;
    };

    /// Paints the map again if anything has changed. `lampsLit` is `Lighting::lamps`.
    void Update(std::span<Light* const> lights, Vec3 eye, float lampsLit);

    /// Those that shine.
    const std::vector<Lamp>& Lamps() const { return lamps; }
    const Texture& Map() const { return map; }
    /// The world's x and z at the texture coordinate (0, 0).
    Vec2 Corner() const { return corner; }

private:
    void Paint();

    std::vector<Lamp> lamps;
    Vec2 corner;
    Texture map{Image({1, 1}), {.isData = true}};
};

}  // namespace varuk
