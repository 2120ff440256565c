#pragma once

#include <cstdint>

#include "engine/modelling/detail/Spelling.h"

namespace varuk::modelling {

/// Where a shape stands, and where its copies do.
struct Placement {
    struct Row {
        static void Describe(Type<Row>& type);

        int count = 1;
        Vec3 step;
        Vec3 turn;
    };
    struct Grid {
        static void Describe(Type<Grid>& type);

        Vec3 count{1};
        Vec3 step;
    };
    struct Ring {
        static void Describe(Type<Ring>& type);

        int count = 1;
        float radius = 0;
        float arc = 360;
        float start = 0;
        Direction axis{kUp};
    };
    struct Scatter {
        static void Describe(Type<Scatter>& type);

        int count = 1;
        Vec3 size;
        float radius = 0;
        float dome = 0;
    };
    struct Follow {
        static void Describe(Type<Follow>& type);

        int count = 1;
        std::vector<Vec3> path;
        float sag = 0;
    };
    struct Jitter {
        static void Describe(Type<Jitter>& type);

        Vec3 at;
        Vec3 turn;
        float scale = 0;
    };

    static void Describe(Type<Placement>& type);

    /// From the shape's space to its parent's, for each copy before mirroring.
    std::vector<Mat4> Copies(std::uint32_t randomSeed) const;
    /// Factors for the parent's space; the first changes nothing.
    std::vector<Vec3> Reflections() const;

    Vec3 at;
    /// Like `at`, but for the shape's lowest point.
    std::optional<Vec3> on;
    Quat turn;
    Vec3 scale{1};

    std::optional<Ring> ring;
    std::optional<Row> repeat;
    std::optional<Grid> grid;
    std::optional<Scatter> scatter;
    std::optional<Follow> follow;
    /// Offsets, each with an optional yaw.
    std::vector<Numbers<3, 4>> places;
    std::optional<Jitter> jitter;
    std::vector<Direction> mirror;
    int seed = 0;
};

}  // namespace varuk::modelling
