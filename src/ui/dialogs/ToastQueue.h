#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

class TextLabel;
class WidgetGroup;

/// Shows short texts one after another.
class ToastQueue : public Component {
public:
    struct Toast {
        std::string message;
        float duration = 0;
        std::optional<Color> color;
    };

    static void Describe(Type<ToastQueue>& type);

    void Add(Toast toast);

private:
    void ShowFirst();

    Handle<TextLabel> label;
    Handle<WidgetGroup> group;
    /// The opacity over the toast's time.
    Curve opacity;
    float defaultDuration = 2;

    /// The first is the one shown.
    std::deque<Toast> queue;
};

}  // namespace varuk
