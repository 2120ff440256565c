#include "engine/render/detail/Gpu.h"

namespace varuk {
namespace {

constexpr std::uint32_t kTrianglesPerFlush = 6000;
/// A software driver holds each flushed batch of triangles until it has filled their pixels, and the room for
/// them stays in the heap. Going on with the next while one more waits keeps its threads as busy.
constexpr std::size_t kBatchesWaiting = 1;

}  // namespace

Gpu::Gpu() {
    isSoftware =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        canFetchPixels = canFetchPixels || std::string_view(name) == "GL_EXT_shader_framebuffer_fetch";
    }
    using Corner = DrawList::Vertex;
    glBindVertexArray(sheetLayout);
    glBindBuffer(GL_ARRAY_BUFFER, sheetVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sheetIndices);
    SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(kUv, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    shaders.SetView({});
}

Gpu::~Gpu() {
    for (GLsync fence : waiting) glDeleteSync(fence);
}

void Gpu::Prepare(const MeshDraw& draw, ShaderKind kind, unsigned features) {
    const Mat4 matrix = draw.Matrix();
    const bool isSkinned = draw.renderer && !draw.mesh->joints.empty();
    shaders.Use(kind, features | (isSkinned ? kSkinned : 0u));
    meshes.Bind(draw);
    glFrontFace(glm::determinant(glm::mat3(matrix)) < 0 ? GL_CCW : GL_CW);
    if (!isSkinned) return shaders.Set(Uniform::matrix, matrix);

    draw.renderer->GetSkin().Pose(*draw.mesh, draw.renderer->GetObject(), pose);
    pose.resize(std::min(pose.size(), Skin::kMaxJoints));
    packedPose.clear();
    for (const Mat4& joint : pose) packedPose.emplace_back(glm::transpose(draw.fade * joint));
    glUniformMatrix3x4fv(shaders.Location(Uniform::joints), packedPose.size(), false, &packedPose[0][0].x);
}

void Gpu::Submit(const MeshDraw& draw) {
    Submit(draw.run.first, draw.run.count);
}

void Gpu::Submit(std::uint32_t first, std::uint32_t count) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += count / 3;

    // A software driver fills pixels on other threads, but starts only when it is flushed.
    unflushed += count / 3;
    if (isSoftware && unflushed > kTrianglesPerFlush) {
        glFlush();
        unflushed = 0;
        waiting.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        while (waiting.size() > kBatchesWaiting) {
            glClientWaitSync(waiting.front(), 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(waiting.front());
            waiting.pop_front();
        }
    }
}

void Gpu::Draw(const DrawList& list, const Mat4& toClipSpace) {
    if (list.Batches().empty()) return;
    glDisable(GL_CULL_FACE);
    glBindVertexArray(sheetLayout);
    glBindBuffer(GL_ARRAY_BUFFER, sheetVertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.Indices()).size_bytes(), list.Indices().data(),
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        shaders.Use(ShaderKind::Sheet, batch.texture ? kTextured : 0u);
        shaders.Set(Uniform::matrix, toClipSpace);
        if (batch.texture) shaders.Set(Uniform::uvTransform, textures.Bind(*batch.texture));
        Submit(batch.first, batch.count);
    }
}

void Gpu::DrawCover(std::span<const Rect> parts, IVec2 viewport) {
    std::vector<DrawList::Vertex> corners;
    std::vector<std::uint32_t> indices;
    for (const Rect& part : parts) {
        const Vec2 low = part.min / Vec2(viewport) * 2.0f - 1.0f;
        const Vec2 high = part.max / Vec2(viewport) * 2.0f - 1.0f;
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const Vec2& corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)})
            corners.push_back({Vec3(corner, 0), {}, {}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (indices.empty()) return;
    glBindVertexArray(sheetLayout);
    glBindBuffer(GL_ARRAY_BUFFER, sheetVertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    Submit(0, static_cast<std::uint32_t>(indices.size()));
}

void Gpu::DrawCover() {
    glBindVertexArray(emptyLayout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

}  // namespace varuk
