#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace varuk {

class World;

struct WindowOptions {
    std::string title;
    IVec2 size{1280, 720};
    /// Needs no display and shows nothing: for pictures and measurements.
    bool isOffscreen = false;
};

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window lives. The default
/// framebuffer has 24 bits of depth, 8 of stencil and no multisampling.
class Window {
public:
    /// A `Fault` that says why, when there is no display or no such context.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Before each frame: feeds the world's `Input`, reports to its `Display` and follows that one's wishes.
    void Exchange(World& world);
    /// Shows what was drawn.
    void Present();

    IVec2 PixelSize() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace varuk
