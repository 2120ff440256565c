/*
 * Reports which texts and tap targets the player has on the screen at this moment, and which
 * faults the layout shows. The public functions start from `AllInSight`, which gathers the visible
 * widgets with their canvases. Taps are judged with the same `HitAt` and `PressedBy` that route
 * real pointers, so blocking and covering count as they do in play. The sights refer to the
 * canvases' own lists, so they are gathered anew for each call and not kept.
 */
#include "engine/widgets/ScreenReport.h"

#include "engine/platform/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {
namespace {

constexpr float kSmallestTarget = 64;
// In the units of the rectangles compared: an edge may stick out by up to 1 before it counts.
constexpr float kTolerance = 1;

Rect Screen() {
    return {Vec2(0), The<Display>().Size()};
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min + kTolerance, outer.min)) &&
           glm::all(glm::lessThanEqual(inner.max - kTolerance, outer.max));
}

/// A shown widget with its canvas.
struct Sight {
    const Canvas& canvas;
    const ShownWidget& widget;

    /// The pixels that a rectangle of the widget's space takes, as far as its masks let it.
    Rect Unclipped(const Rect& local) const {
        const Rect rect = canvas.Clipped(widget, BoundsOf(local, widget.toCanvas));
        // What the masks hide entirely becomes the empty rectangle, for which callers test.
        return rect.IsEmpty() ? Rect{} : canvas.ToScreen(rect, canvas.ToWorld());
    }
    /// How many canvas units long a unit of its own is.
    float Scale() const { return glm::length(Vec2(widget.toCanvas[1])) / Canvas::ScreenScale(); }
    /// Its label, if that shows anything.
    TextLabel* Text() const {
        TextLabel* label = widget.GetObject().Get<TextLabel>();
        return label && label->IsRunning() && label->Alpha() > 0 && label->CharacterCount() > 0 ? label
                                                                                                : nullptr;
    }
};

// The order matters to `IsCovered`: canvases follow one another as `Canvases` lists them, and
// widgets as their canvas shows them.
std::vector<Sight> AllInSight() {
    std::vector<Sight> sights;
    for (const Canvas* canvas : The<Widgets>().Canvases()) {
        for (const ShownWidget& widget : canvas->Shown()) {
            if (widget.IsVisible()) sights.push_back({*canvas, widget});
        }
    }
    return sights;
}

bool IsTarget(const Object& object) {
    // A scroll view takes drags, but is no target unless it can be pressed as well.
    return !ListenersOn<IPressable>(object).empty() ||
           (!ListenersOn<IDraggable>(object).empty() && !object.Get<ScrollView>());
}

bool IsSwitchedOff(const Object& object) {
    const auto slider = object.Get<Slider>();
    return !Button::Allows(object, {}) || (slider && !slider->IsInteractable());
}

/// Tries the middle first, and then points ever nearer the edges.
void FindWayTo(const Rect& pixels, TapTarget& target) {
    const auto canvases = The<Widgets>().Canvases();
    target.whyNot = "out of reach";
    // The middle row is tried first: in a target of 200 by 100 these are the points 100, 50, 150,
    // 6 and 194 across at a height of 50, and then the same at 25.
    for (float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            const Vec2 point = pixels.min + pixels.Size() * Vec2(x, y);
            const WidgetHit hit = Widgets::HitAt(point, canvases);
            // The tap counts when it hits the target itself, when the press climbs to it from a
            // child, or when it is the drag area there.
            if (hit.object == target.object || PressedBy(hit.object) == target.object ||
                hit.dragArea == target.object) {
                target.position = point;
                // An empty `whyNot` is what marks a target as reachable.
                return target.whyNot.clear();
            }
            // Only what covers the middle is named, and a later point that gets through clears it
            // again.
            if (hit.object && x == 0.5f && y == 0.5f) target.whyNot = "covered by " + hit.object->Path();
        }
    }
}

TapTarget Examine(const Sight& sight) {
    Object& object = sight.widget.GetObject();
    TapTarget target{object};
    for (TextLabel* label : object.GetAllInChildren<TextLabel>()) {
        if (label->CharacterCount() > 0) target.text += (target.text.empty() ? "" : " ") + label->ShownText();
    }
    const Rect pixels = sight.Unclipped(sight.widget.rect);
    const Display& display = The<Display>();
    // The first reason that applies is the one reported, so a disabled button off the screen is
    // "not interactable".
    if (!sight.widget.look.isInteractable || !sight.widget.look.catchesPointer || IsSwitchedOff(object)) {
        target.whyNot = "not interactable";
    } else if (display.IsCursorLocked() && !display.IsMobile() && !sight.canvas.IsInWorld()) {
        // The locked cursor's clicks go only to the middle of the view, and only into the world.
        target.whyNot = "beyond the locked cursor";
    } else if (pixels.Intersection(Screen()).IsEmpty()) {
        target.whyNot = pixels.IsEmpty() && sight.widget.clipper >= 0 ? "clipped" : "off screen";
    } else {
        // Only the part on the screen is searched, so a target that is half outside is tried in
        // the middle of its visible half.
        FindWayTo(pixels.Intersection(Screen()), target);
    }
    return target;
}

/// Whether the widget under the text's middle is drawn over it.
bool IsCovered(const std::vector<Sight>& sights, const Sight& text, Object* hit) {
    const auto cover =
        std::ranges::find(sights, hit, [](const Sight& sight) { return &sight.widget.GetObject(); });
    if (cover == sights.end()) return false;
    // `text` must be an element of `sights`, as places in the list are compared. A canvas earlier
    // in the list lies in front, but within one canvas the higher layer wins, and then the later
    // widget.
    if (&cover->canvas != &text.canvas) return &*cover < &text;
    return std::pair(cover->widget.look.layer, &*cover) > std::pair(text.widget.look.layer, &text);
}

/// Whether a mask cuts the rectangle along an axis in which the player cannot scroll to the rest.
bool IsCutByMask(const Sight& sight, const Rect& local) {
    const int clipper = sight.widget.clipper;
    if (clipper < 0 || sight.widget.GetObject().GetInParent<TextField>()) return false;
    const ShownWidget& mask = sight.canvas.Shown()[clipper];
    const auto view = mask.GetObject().Get<ScrollView>();
    const Rect own = BoundsOf(local, sight.widget.toCanvas);
    Rect window = BoundsOf(mask.rect, mask.toCanvas);
    // Text wholly outside the mask is hidden rather than cut.
    if (own.Intersection(window).IsEmpty()) return false;
    const auto sliding = mask.GetObject().Get<Mask>();
    // An axis that scrolls or slides gets an endless window, so a list that scrolls upright may
    // have rows below its edge, while a row that is too wide is still reported.
    for (Axis axis : {kAcross, kUpright}) {
        const bool slides = axis == kAcross && sliding && sliding->Slides();
        if (!slides && (!view || !view->Scrolls(axis))) continue;
        window.min[axis] = -kInfinity;
        window.max[axis] = kInfinity;
    }
    return !IsWithin(own, window);
}

std::string FaultOfText(const Sight& sight, TextLabel& label) {
    const TextLayout& layout = label.Typeset();
    const Rect rect = label.TextRect();
    if (layout.isCut || IsCutByMask(sight, rect)) return "is cut off";
    if (layout.breaksWord) return "breaks a word";
    // Glyph 0 is the one that fonts keep for characters they lack.
    if (std::ranges::any_of(layout.items,
                            [](const auto& item) { return item.glyph.face && item.glyph.index == 0; })) {
        return "has a character that no font has";
    }
    if (!IsWithin(rect, sight.widget.rect)) return "overflows its box";
    // The checks that follow measure against the screen, which means nothing for a canvas in the
    // world.
    if (sight.canvas.IsInWorld()) return {};
    const Rect pixels = sight.Unclipped(rect);
    if (!pixels.IsEmpty() && !IsWithin(pixels, Screen())) return "overflows the screen";
    // The smallest item decides: one of size 20 in a widget at half scale is 10 high. `min` needs
    // at least one item, which is why callers take labels from `Sight::Text`.
    const float size = std::ranges::min(layout.items, {}, &TextLayout::Item::size).size * sight.Scale();
    return size < TextLabel::kSmallestLegible - 0.1f ? fmt::format("is only {:.1f} high", size) : "";
}

std::string FaultOfTarget(const Sight& sight) {
    const Vec2 size = sight.widget.rect.Size() * sight.Scale();
    if (std::min(size.x, size.y) < kSmallestTarget - 0.5f)
        return fmt::format("is only {:.0f} by {:.0f}", size.x, size.y);
    const Rect pixels = sight.Unclipped(sight.widget.rect);
    // What fills the whole screen, such as a backdrop, may reach beyond it.
    const bool isBackdrop = IsWithin(Screen(), pixels);
    return pixels.IsEmpty() || isBackdrop || IsWithin(pixels, Screen()) ? "" : "reaches beyond the screen";
}

/// Whether the members of a row, column or grid need more room than it has.
bool IsOverfull(const LayoutBox& box) {
    if (!box.layout || !box.layout->PinsMembers()) return false;
    return std::ranges::any_of(box.Members(), [&](const LayoutBox* member) {
        // Members that wish for an origin of their own are passed over.
        return !member->Wishes().origin &&
               !IsWithin({member->corner, member->corner + member->size}, {Vec2(0), box.size});
    });
}

}  // namespace

std::vector<SeenText> VisibleTexts() {
    const std::vector<Sight> sights = AllInSight();
    const auto canvases = The<Widgets>().Canvases();
    std::vector<SeenText> texts;
    for (const Sight& sight : sights) {
        TextLabel* label = sight.Text();
        // Cut to the screen first, so that the middle tested below is a point the player can see.
        const Rect pixels = label ? sight.Unclipped(label->TextRect()).Intersection(Screen()) : Rect{};
        if (pixels.IsEmpty()) continue;
        const bool isCovered = IsCovered(sights, sight, Widgets::HitAt(pixels.Center(), canvases).object);
        texts.push_back({label->GetObject(), label->ShownText(), pixels.Center(), isCovered});
    }
    return texts;
}

TapTarget TapTargetOf(Object& object) {
    // A label inside a button stands for the button, as a press on it would go there. If nothing
    // takes the press, the object is examined itself.
    Object* pressed = IsTarget(object) ? nullptr : PressedBy(&object);
    Object& meant = pressed ? *pressed : object;
    for (const Sight& sight : AllInSight()) {
        // The object is tested as well, since a hidden label may belong to a button that is shown.
        if (object.IsActive() && &sight.widget.GetObject() == &meant) return Examine(sight);
    }
    return {.object = object, .whyNot = "hidden"};
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    for (const Sight& sight : AllInSight()) {
        if (IsTarget(sight.widget.GetObject())) targets.push_back(Examine(sight));
    }
    return targets;
}

std::vector<std::string> AuditLayout() {
    std::vector<std::string> findings;
    for (const Sight& sight : AllInSight()) {
        const Object& object = sight.widget.GetObject();
        const auto note = [&](const std::string& subject, const std::string& fault) {
            if (!fault.empty()) findings.push_back(fmt::format("{}: {} {}", object.Path(), subject, fault));
        };
        // One widget can yield several findings, but each of these checks adds at most one, its
        // first fault.
        if (TextLabel* label = sight.Text()) note('"' + label->Text() + '"', FaultOfText(sight, *label));
        if (IsTarget(object) && !sight.canvas.IsInWorld()) note("the touch target", FaultOfTarget(sight));
        if (IsOverfull(*sight.widget.box)) note("its children", "do not fit");
    }
    return findings;
}

}  // namespace varuk
