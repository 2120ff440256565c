/*
 * Moves meshes with a tree of objects. Bind records how each descendant of the root rests,
 * JointsOf matches a mesh's joints to those bones by name and keeps the result, and Pose and
 * PosedBounds combine both with the objects' present matrices.
 */
#include "engine/render/Skin.h"

namespace varuk {

void Skin::Bind(Object& root) {
    bones.clear();
    links.clear();
    // From local poses, so that a root that starts at scale 0 still binds.
    std::vector<std::pair<Object*, Mat4>> found{{&root, Mat4(1)}};
    // The list grows while it is walked, level by level, so of two objects with one name the
    // nearer to the root is found first.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (Object* child : found[i].first->Children()) {
            const Mat4 rest = found[i].second *
                              Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            found.emplace_back(child, rest);
            bones.push_back({child, glm::inverse(rest)});
        }
    }
}

const std::vector<Skin::Joint>& Skin::JointsOf(const Mesh& mesh) const {
    // Known by address alone, so a new mesh at a dropped one's address would get its joints unless
    // ForgetMeshes was called.
    const auto known = std::ranges::find(links, &mesh, &Link::mesh);
    if (known != links.end()) return known->joints;

    std::vector<Joint> joints(mesh.joints.size());
    // Joint 0 stays with the root, whatever its name.
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const auto bone = std::ranges::find_if(
            bones, [&](const Bone& each) { return each.object && each.object->Name() == mesh.joints[i]; });
        if (bone != bones.end()) joints[i].bone = static_cast<int>(bone - bones.begin());
    }
    for (const Vertex& vertex : mesh.vertices) {
        joints[vertex.joints[0]].bounds.Include(vertex.position);
        if (vertex.jointBlend > 0) joints[vertex.joints[1]].bounds.Include(vertex.position);
    }
    // The reference holds until another mesh is linked or the links are cleared.
    return links.emplace_back(Link{&mesh, std::move(joints)}).joints;
}

Mat4 Skin::MatrixOf(const Joint& joint, const Object& root) const {
    if (joint.bone < 0 || !bones[joint.bone].object) return root.Matrix();
    return bones[joint.bone].object->Matrix() * bones[joint.bone].fromMesh;
}

void Skin::Pose(const Mesh& mesh, const Object& root, std::vector<Mat4>& matrices) const {
    matrices.clear();
    for (const Joint& joint : JointsOf(mesh)) matrices.push_back(MatrixOf(joint, root));
}

Bounds Skin::PosedBounds(const Mesh& mesh, const Object& root) const {
    Bounds bounds;
    // A blended vertex lies between its two joints' positions, so the joined boxes still hold it.
    for (const Joint& joint : JointsOf(mesh)) {
        if (!joint.bounds.IsEmpty()) bounds.Include(joint.bounds.Transformed(MatrixOf(joint, root)));
    }
    return bounds;
}

}  // namespace varuk
