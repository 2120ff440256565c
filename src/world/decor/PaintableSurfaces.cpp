/*
 * Turns paint IDs into materials on mesh slots. FindPaint looks an ID up in the scene's catalogue
 * and PutPaintIntoSlot writes the material; surfaces, cans and sample models all go through this
 * pair. A can used on a surface hands over its ID and then pays one charge, while the surface
 * manager turns the applied IDs into save records and back. ParticleLoopInterval stands apart as a
 * simple repeating timer.
 */
#include "world/decor/PaintableSurfaces.h"

#include <charconv>

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/PickupPlaceScript.h"

namespace varuk {

void PaintTextureColor::Describe(Type<PaintTextureColor>& type) {
    type.Field("paintID", &PaintTextureColor::paintID);
    type.Field("mat", &PaintTextureColor::mat).Required();
}

void PaintColorManager::Describe(Type<PaintColorManager>& type) {
    type.Field("paintColors", &PaintColorManager::paintColors);
}
VARUK_REGISTER(PaintColorManager);

const PaintTextureColor* PaintColorManager::GetPaint(std::string_view id) const {
    for (const PaintTextureColor& paint : paintColors) {
        // The pointer leads into paintColors itself, so it must not be kept across a change to
        // that vector.
        if (paint.paintID == id) return &paint;
    }
    return nullptr;
}

namespace {

const PaintTextureColor* FindPaint(std::string_view id) {
    // A scene without a catalogue gives null, just as an unknown ID does, so callers need only one
    // check.
    return PaintColorManager::HasInstance() ? PaintColorManager::Instance()->GetPaint(id) : nullptr;
}

}  // namespace

bool PutPaintIntoSlot(MeshRenderer& mesh, int matIdx, const Material* mat) {
    const std::vector<std::string> slots = mesh.SlotNames();
    // With two slots, 0 and 1 pass, while -1 and 2 return false and leave the mesh untouched.
    if (matIdx < 0 || matIdx >= static_cast<int>(slots.size())) return false;
    MeshRenderer::Slot& slot = mesh.GetSlot(slots[matIdx]);
    // The whole slot is replaced: members not named here return to their defaults, so a texture
    // set on the slot earlier does not stay over the paint.
    slot = {.material = mat};
    return true;
}

void PaintableSurfaceScript::Describe(Type<PaintableSurfaceScript>& type) {
    using Self = PaintableSurfaceScript;
    type.Field("surfaceID", &Self::surfaceID).Required();
    type.Field("mesh", &Self::mesh);
    type.Field("matIdx", &Self::matIdx);
    type.Field("defaultPaintID", &Self::defaultPaintID);
    type.Field("unpaintedLook", &Self::unpaintedLook);
    type.State("appliedPaintID", &Self::appliedPaintID);
    // The operation called "ApplyPaint" runs ApplyPaintWith, which takes the can object; painting
    // by ID is registered as "ApplyPaintID".
    type.Operation("ApplyPaint", &Self::ApplyPaintWith);
    type.Operation("ApplyPaintID", &Self::ApplyPaintID);
}
VARUK_REGISTER(PaintableSurfaceScript);

void PaintableSurfaceScript::ApplyPaint(const std::string& paintID) {
    const std::string& id = paintID.empty() ? defaultPaintID : paintID;
    // Nothing is recorded on this way out, so Save goes on writing the ID applied before.
    if (id.empty() || !mesh) return;
    appliedPaintID = id;
    const PaintTextureColor* paint = FindPaint(id);
    // The order of the tests matters: the bare look is hidden only once the material has really
    // gone into the slot.
    if (paint && PutPaintIntoSlot(*mesh, matIdx, paint->mat) && unpaintedLook)
        unpaintedLook->SetActive(false);
}

void PaintableSurfaceScript::ApplyPaintWith(Object& paintCan) {
    const Handle<PaintCanScript> can = paintCan.Get<PaintCanScript>();
    if (!can) return;
    PlaySFX("Paint");
    // Painting comes before paying, because PaintUsed may destroy the can that owns this ID.
    ApplyPaint(can->PaintID());
    can->PaintUsed();
}

void PaintableSurfaceManager::Describe(Type<PaintableSurfaceManager>& type) {
    type.Field("paintableSurfacesList", &PaintableSurfaceManager::paintableSurfacesList);
}
VARUK_REGISTER(PaintableSurfaceManager);

std::vector<PaintableSurfaceSaveData> PaintableSurfaceManager::Save() const {
    std::vector<PaintableSurfaceSaveData> records;
    for (const auto& surface : paintableSurfacesList) {
        records.push_back({.surfaceID = surface->SurfaceID(), .appliedPaintID = surface->AppliedPaintID()});
    }
    return records;
}

void PaintableSurfaceManager::Load(const std::vector<PaintableSurfaceSaveData>& saved) {
    for (const auto& surface : paintableSurfacesList) {
        // The search starts from the surface, so a record whose surface is not in the list is
        // passed over, and of two records with one ID the first counts.
        const auto record =
            std::ranges::find(saved, surface->SurfaceID(), &PaintableSurfaceSaveData::surfaceID);
        // The empty string makes ApplyPaint fall back to the default paint. A record saved with an
        // empty ID ends up the same way.
        surface->ApplyPaint(record != saved.end() ? record->appliedPaintID : std::string());
    }
}

void PaintCanScript::Describe(Type<PaintCanScript>& type) {
    using Self = PaintCanScript;
    type.Field("paintID", &Self::paintID).Required();
    type.Field("mesh", &Self::mesh);
    type.Field("matIdx", &Self::matIdx);
    type.Field("chargeCounterText", &Self::chargeCounterText);
    type.State("currCharge", &Self::currCharge);
}
VARUK_REGISTER(PaintCanScript);

void PaintCanScript::OnStart() {
    // A can whose paint is not in the catalogue keeps the material it came with.
    if (const PaintTextureColor* paint = FindPaint(paintID); paint && mesh)
        PutPaintIntoSlot(*mesh, matIdx, paint->mat);
    UpdateText();
}

std::string PaintCanScript::GetItemProperties() const {
    return fmt::format("{}|{}", paintID, currCharge);
}

void PaintCanScript::SetItemProperties(const std::string& itemProperties) {
    if (itemProperties.empty()) return;
    const std::size_t bar = itemProperties.find('|');
    if (!mesh) return;
    // Without a bar, find gives npos and substr takes the whole text as the paint ID.
    paintID = itemProperties.substr(0, bar);
    const PaintTextureColor* paint = FindPaint(paintID);
    if (!paint || !PutPaintIntoSlot(*mesh, matIdx, paint->mat)) return;
    if (bar == std::string::npos) {
        currCharge = DEFAULT_CHARGE;
    } else {
        const std::string_view field = std::string_view(itemProperties).substr(bar + 1);
        // The charge ends at a second bar, if there is one: "red|7|x" gives the digits "7".
        const std::string_view digits = field.substr(0, field.find('|'));
        int charge = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), charge);
        // The digits must be used up entirely. In "red|7a" parsing stops at the a, and in "red|"
        // there is nothing to parse; both come here.
        if (error != std::errc() || end != digits.data() + digits.size()) {
            // An unreadable charge empties the can, which still paints once more.
            currCharge = 0;
            return;
        }
        currCharge = charge;
    }
    UpdateText();
}

void PaintCanScript::PaintUsed() {
    --currCharge;
    UpdateText();
    // A can with 1 charge drops to 0 and is used up. One loaded with 0 drops to -1 and must go
    // too, so the test is for above zero, not for equal to zero.
    if (currCharge > 0) return;
    // The hands destroy whatever they hold, so this can must first be shown to be the held item;
    // otherwise another object would be lost.
    if (const auto hands = PickupPlaceScript::Current(); hands && hands->GetCurrHeldItem() == &GetObject())
        hands->DestroyCurrHeldItem();
}

void PaintCanScript::UpdateText() {
    if (chargeCounterText) chargeCounterText->SetText(fmt::format("x{}", currCharge));
}

void PaintApplyMaterialModel::Describe(Type<PaintApplyMaterialModel>& type) {
    using Self = PaintApplyMaterialModel;
    type.Field("paintID", &Self::paintID);
    type.Field("mesh", &Self::mesh);
    type.Field("matIdx", &Self::matIdx);
}
VARUK_REGISTER(PaintApplyMaterialModel);

void PaintApplyMaterialModel::Init() {
    if (paintID.empty() || !mesh) return;
    if (const PaintTextureColor* paint = FindPaint(paintID)) PutPaintIntoSlot(*mesh, matIdx, paint->mat);
}

void ParticleLoopInterval::Describe(Type<ParticleLoopInterval>& type) {
    type.Field("particle", &ParticleLoopInterval::particle).Required();
    type.Field("interval", &ParticleLoopInterval::interval);
}
VARUK_REGISTER(ParticleLoopInterval);

void ParticleLoopInterval::OnFrame() {
    // The counter gets above zero only from a positive interval, so this line also keeps an
    // interval of 0 from playing at every frame.
    if (_counter <= 0) return;
    _counter -= Time::Delta();
    if (_counter > 0) return;
    // The overshoot is dropped, not carried over: with an interval of 2 and frames of 0.3 seconds,
    // the effect plays every seventh frame, 2.1 seconds apart.
    _counter = interval;
    if (particle) particle->Play();
}

}  // namespace varuk
