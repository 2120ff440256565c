/*
 * Drives the number labels that float over stations. CounterCanvas opens and closes a label
 * through its animation, while the subclasses decide what UpdateCounter writes: a value with its
 * limit, or a value alone. Showing and updating are separate calls, and neither triggers the
 * other.
 */
#include "world/storage/StockCounters.h"

#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "ui/animation/AnimationOpenClose.h"

namespace varuk {

void CounterCanvas::Describe(Type<CounterCanvas>& type) {
    type.Base<LookAtCamScript>();
    type.Field("counter", &CounterCanvas::counter).Required();
    type.Field("anim", &CounterCanvas::anim).Required();
    type.Operation("ShowCanvas", &CounterCanvas::ShowCanvas);
}

void CounterCanvas::ShowCanvas(bool enable) {
    if (enable) {
        anim->ButtonAnimationOpen();
    } else {
        anim->ButtonAnimationClose();
    }
}

void IngredientCounterCanvas::Describe(Type<IngredientCounterCanvas>& type) {
    // Brings in the label and the animation, which the base describes as required.
    type.Base<CounterCanvas>();
    type.Field("normalColor", &IngredientCounterCanvas::normalColor);
    type.Field("overflowColor", &IngredientCounterCanvas::overflowColor);
}
VARUK_REGISTER(IngredientCounterCanvas);

void IngredientCounterCanvas::UpdateCounter(int value, int max) {
    counter->SetText(fmt::format("{}/{}", value, max));
    // Reaching the limit is not yet an overflow: 10/10 keeps the normal colour, 11/10 changes it.
    counter->SetColor(value > max ? overflowColor : normalColor);
}

VARUK_REGISTER(MaxCapacityCounter);

void MaxCapacityCounter::UpdateCounter(int value) {
    counter->SetText(std::to_string(value));
}

}  // namespace varuk
