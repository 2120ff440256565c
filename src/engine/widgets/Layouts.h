#pragma once

#include "engine/widgets/WidgetElement.h"

namespace varuk {

/// Places the children of its widget.
class WidgetLayout : public WidgetElement {
public:
    /// Gives each member its size and corner along the axis.
    virtual void Arrange(LayoutBox& box, Axis axis) = 0;
    /// Whether a member whose object is moved goes back to its place.
    virtual bool PinsMembers() const { return true; }
};

/// What rows and columns share.
class LineLayout : public WidgetLayout {
public:
    static void Describe(Type<LineLayout>& type);

protected:
    LineLayout(Axis along, Anchor align) : along(along), align(align) {}

private:
    Span Measure(const LayoutBox& box, Axis axis) override;
    void Arrange(LayoutBox& box, Axis axis) override;

    Axis along;
    /// Where the members go when they leave room over.
    Anchor align;
    float gap = 0;
};

/// Lines its children up from left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(kAcross, {{0, 0.5f}}) {}
};

/// Lines its children up from top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(kUpright, {{0.5f, 1}}) {}
};

/// Puts its children in equal cells, row by row from the top.
class Grid : public WidgetLayout {
public:
    static void Describe(Type<Grid>& type);

private:
    Span Measure(const LayoutBox& box, Axis axis) override;
    void Arrange(LayoutBox& box, Axis axis) override;

    /// What one cell wants.
    Span CellSpan(const LayoutBox& box, Axis axis) const;
    /// The number of columns or rows.
    int Count(const LayoutBox& box, Axis axis) const;

    /// With a width of 0 the columns share the room; with a height of 0 the tallest child sets it.
    Vec2 cell;
    /// With 0, as many as fit.
    int columns = 0;
    Vec2 gap;
    Anchor align{{0.5f, 1}};
};

}  // namespace varuk
