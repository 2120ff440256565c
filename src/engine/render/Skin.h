#pragma once

#include <vector>

#include "engine/modelling/Mesh.h"
#include "engine/scene/Object.h"

namespace varuk {

/// Ties the joints of meshes to the objects below one root.
class Skin {
public:
    static constexpr std::size_t kMaxJoints = 64;

    /// Takes the present pose of the root's descendants as the one in which meshes are written.
    void Bind(Object& root);
    /// For each of the mesh's joints, from the mesh's space to the world's. A joint without an object goes
    /// with the root.
    void Pose(const Mesh& mesh, const Object& root, std::vector<Mat4>& matrices) const;
    /// The box around the posed mesh, in the world's space.
    Bounds PosedBounds(const Mesh& mesh, const Object& root) const;
    /// To be called when a mesh that was posed is dropped.
    void ForgetMeshes() { links.clear(); }

private:
    struct Bone {
        Handle<Object> object;
        Mat4 fromMesh;
    };
    struct Joint {
        /// -1 for the root.
        int bone = -1;
        /// Around the vertices that it moves.
        Bounds bounds;
    };
    struct Link {
        const Mesh* mesh;
        std::vector<Joint> joints;
    };

    const std::vector<Joint>& JointsOf(const Mesh& mesh) const;
    Mat4 MatrixOf(const Joint& joint, const Object& root) const;

    /// The nearest first.
    std::vector<Bone> bones;
    mutable std::vector<Link> links;
};

}  // namespace varuk
