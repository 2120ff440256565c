#pragma once

#include <vector>

namespace varuk {

class Camera;
class CameraDirector;
class DrawListSource;
class Effect;
class Environment;
class Light;
class MeshRenderer;
class Outline;
class VirtualCamera;

/// Members add themselves when they are enabled and remove themselves when they are disabled.
template <class T>
class Roster {
public:
    void Add(T* member) { members.push_back(member); }
    void Remove(T* member) { std::erase(members, member); }

    /// In the order of adding.
    const std::vector<T*>& All() const { return members; }

private:
    std::vector<T*> members;
};

/// The world's slot that lists all there is to draw.
struct RenderScene {
    Roster<Camera> cameras;
    Roster<CameraDirector> directors;
    Roster<VirtualCamera> virtualCameras;
    Roster<Environment> environments;
    Roster<Light> lights;
    Roster<MeshRenderer> meshes;
    Roster<Outline> outlines;
    Roster<Effect> effects;
    Roster<DrawListSource> canvases;
};

}  // namespace varuk
