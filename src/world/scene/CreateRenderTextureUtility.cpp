/*
 * Sets a model before a camera and shows the camera's picture in a widget. CreateRenderTexture and
 * SetModel are the two halves, one for the picture and one for the model, and neither relies on
 * the other having run. CreateModel spawns a copy first and then goes through SetModel.
 * DisposeRenderTexture ends the picture but leaves the model where it is.
 */
#include "world/scene/CreateRenderTextureUtility.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ImageBox.h"

namespace varuk {
namespace {

constexpr int kTextureSide = 512;

/// The order bubble over a customer stays out of the picture.
bool StaysOutOfView(const Object& object) {
    return object.Name() == "Canvas Customer" || object.Name() == "Parent";
}

// A child that stays out keeps its layer, and so does all that hangs below it, because the walk
// does not go into it.
void MoveToLayer(Object& object, Layer layer) {
    object.SetLayer(layer);
    for (Object* child : object.Children()) {
        if (!StaysOutOfView(*child)) MoveToLayer(*child, layer);
    }
}

}  // namespace

void CreateRenderTextureUtility::Describe(Type<CreateRenderTextureUtility>& type) {
    type.KeptUnplaced(
        "no screen shows a live model: items, signs and staff are shown by pictures rendered from theirs");
    using Self = CreateRenderTextureUtility;
    type.Field("camera", &Self::camera).Required();
    type.Field("modelTransform", &Self::modelTransform).Required();
    type.Operation("CreateRenderTexture", &Self::CreateRenderTexture);
    type.Operation("DisposeRenderTexture", &Self::DisposeRenderTexture);
    type.Operation("SetModel", &Self::SetModel);
    type.Operation("SetPosition", &Self::SetPosition);
}
VARUK_REGISTER(CreateRenderTextureUtility);

void CreateRenderTextureUtility::CreateRenderTexture(ImageBox& image) {
    // Empties the former widget before rawImage is pointed at the new one.
    DisposeRenderTexture();
    camera->target = Texture::RenderTarget(IVec2(kTextureSide));
    camera->SetEnabled(true);
    rawImage = &image;
    image.SetTexture(camera->target);
}

void CreateRenderTextureUtility::DisposeRenderTexture() {
    // Cleared only while the widget still shows this target, so a picture set by somebody else
    // since then stays.
    if (rawImage && rawImage->GetTexture() == camera->target) rawImage->SetTexture(nullptr);
    // Without a target it would draw over the screen.
    camera->SetEnabled(false);
    camera->target = nullptr;
}

void CreateRenderTextureUtility::CreateModel(const Template& source, std::function<void(Object&)> onMade) {
    // The template is held by reference and must still be there when the call runs.
    GetWorld().Later(this, [this, &source, onMade = std::move(onMade)] {
        Object& model = source.Spawn({.position = Vec3(0), .rotation = FromEuler({})});
        SetModel(model);
        if (onMade) onMade(model);
    });
}

void CreateRenderTextureUtility::SetModel(Object& model) {
    if (const auto agent = model.Get<NavAgent>()) agent->SetEnabled(false);
    if (const auto body = model.Get<RigidBody>()) body->SetUsesGravity(false);
    if (const auto voice = model.Get<AudioSource>()) voice->SetEnabled(false);
    // Parent first, so that the zero position means the place of modelTransform.
    model.SetParent(modelTransform.Get());
    model.SetLocalPosition({});
    MoveToLayer(model, LayerNames::Find(GetWorld().GetContent(), "UICamera").value());
}

}  // namespace varuk
