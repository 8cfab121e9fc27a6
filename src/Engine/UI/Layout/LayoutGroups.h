#pragma once

#include "Engine/UI/Canvas/UIElement.h"
#include "Engine/UI/Layout/Edges.h"

namespace Engine {

class CanvasNode;

/// Places the children of its object in place of their anchors.
class LayoutGroup : public UIElement {
public:
    static void Describe(Type<LayoutGroup>& type);

protected:
    using Members = std::span<CanvasNode* const>;

    Edges padding;

private:
    friend class CanvasNode;

    // These work inside the padding. Inactive members take no room, but are placed where they would appear.
    virtual float WidthOf(Members members) = 0;
    virtual float HeightOf(Members members, float width) = 0;
    virtual void Arrange(Members members, const Rect& area) = 0;
};

/// What rows, columns and grids have in common.
class FlowLayout : public LayoutGroup {
public:
    static void Describe(Type<FlowLayout>& type);

protected:
    explicit FlowLayout(Alignment align) : align(align) {}

    float spacing = 0;
    Alignment align;
};

/// Side by side, from the left. A member without a height of its own is as high as the row.
class Row final : public FlowLayout {
public:
    Row() : FlowLayout(Alignment::Center) {}

private:
    float WidthOf(Members members) override;
    float HeightOf(Members members, float width) override;
    void Arrange(Members members, const Rect& area) override;
};

/// One below the other. A member without a width of its own is as wide as the column, unless `fill` is off.
class Column final : public FlowLayout {
public:
    Column() : FlowLayout(Alignment::Top) {}

    static void Describe(Type<Column>& type);

private:
    float WidthOf(Members members) override;
    float HeightOf(Members members, float width) override;
    void Arrange(Members members, const Rect& area) override;
    float MemberWidth(CanvasNode& member, float width) const;

    bool fill = true;
};

/// Rows that wrap when they are full, or after `columns` members that share the width evenly.
class Grid final : public FlowLayout {
public:
    Grid() : FlowLayout(Alignment::Top) {}

    static void Describe(Type<Grid>& type);

private:
    struct Line {
        Members members;
        Vector2 size;
    };

    float WidthOf(Members members) override;
    float HeightOf(Members members, float width) override;
    void Arrange(Members members, const Rect& area) override;
    Vector2 MemberSize(CanvasNode& member, float width) const;
    std::vector<Line> Break(Members members, float width) const;

    int columns = 0;
};

}
