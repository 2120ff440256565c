#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace varuk {

enum class ScreenMode { FullScreen, Borderless, Windowed };

/// The screen as the game sees it: `The<Display>().Size()`. It works without a window; when there is one,
/// that reports its size here and follows the wishes below once a frame.
class Display {
public:
    /// In pixels, never below 1.
    IVec2 Size() const { return size; }
    void SetSize(IVec2 value) { size = glm::max(value, IVec2(1)); }
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    /// The sizes that the monitor offers, each once, the smallest first.
    const std::vector<IVec2>& Resolutions() const { return resolutions; }
    void SetResolutions(std::vector<IVec2> value) { resolutions = std::move(value); }

    /// Whether this is a touch device. Then the mouse acts as a finger, and the cursor is never captured.
    bool IsMobile() const { return mobile; }
    void SetMobile(bool value) { mobile = value; }

    /// A locked cursor is hidden and points at nothing; its movement still arrives.
    bool IsCursorLocked() const { return cursorLocked; }
    void SetCursorLocked(bool value) { cursorLocked = value; }
    ScreenMode Mode() const { return mode; }
    void SetMode(ScreenMode value) { mode = value; }
    bool IsVSyncOn() const { return vsync; }
    void SetVSync(bool value) { vsync = value; }
    /// Frames a second; 0 or less for no cap.
    int FrameRateCap() const { return frameRateCap; }
    void SetFrameRateCap(int value) { frameRateCap = value; }

private:
    IVec2 size{1280, 720};
    std::vector<IVec2> resolutions{size};
    ScreenMode mode = ScreenMode::Windowed;
    int frameRateCap = 60;
    bool mobile = false;
    bool cursorLocked = false;
    bool vsync = true;
};

}  // namespace varuk
