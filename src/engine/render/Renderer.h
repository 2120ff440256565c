#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace varuk {

class Camera;
class Picture;
class World;

/// What one frame cost, shadows included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The world's slot that draws it with OpenGL ES 3. A window's context must be current from the first
/// `The<Renderer>()` until the world is dropped; without a window, nobody asks for this slot.
class Renderer {
public:
    explicit Renderer(World& world);
    ~Renderer();

    /// Draws all cameras and then the screen's canvases into the window, at the display's size.
    void DrawFrame();
    /// The same into an image.
    Image Screenshot();
    /// What one camera sees, running or not, without the screen's canvases.
    Image Photograph(const Camera& camera, IVec2 size);
    /// The picture's pixels.
    Image Paint(const Picture& picture);

    /// Waits until all that was asked for is drawn, and logs an error if OpenGL met one.
    void Finish();
    /// Of the last frame, photograph or picture.
    DrawStats Stats() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace varuk
