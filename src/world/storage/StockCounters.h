#pragma once

#include "ui/controls/LookAtCamScript.h"

namespace varuk {

class AnimationOpenClose;
class TextLabel;

/// A number that floats over a station and faces the viewer.
class CounterCanvas : public LookAtCamScript {
public:
    static void Describe(Type<CounterCanvas>& type);

    void ShowCanvas(bool enable);

protected:
    Handle<TextLabel> counter;

private:
    Handle<AnimationOpenClose> anim;
};

/// Shows a stock over its limit, as "7/10".
class IngredientCounterCanvas : public CounterCanvas {
public:
    static void Describe(Type<IngredientCounterCanvas>& type);

    void UpdateCounter(int value, int max);

private:
    Color normalColor = kWhite;
    Color overflowColor{1, 0, 0, 1};
};

class MaxCapacityCounter : public CounterCanvas {
public:
    void UpdateCounter(int value);
};

}  // namespace varuk
