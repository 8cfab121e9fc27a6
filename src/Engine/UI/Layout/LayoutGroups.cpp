/*
 * Measures the members of a row, column or grid and hands each its slot. The width and height
 * methods serve the measuring pass, and Arrange repeats the same calculations for the final area,
 * so both agree when they get the same room. Lists of lengths run parallel to the members and
 * include inactive ones, which are placed too but take up no room. Rows and columns give spare
 * length to flexible members and shorten others when room is lacking.
 */
#include "Engine/UI/Layout/LayoutGroups.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/CanvasNode.h"
#include "Engine/UI/Layout/RectTransform.h"

namespace Engine {

namespace {

using Members = std::span<CanvasNode* const>;
/// One for each member.
using Lengths = std::vector<float>;

// Inactive members get an entry as well, so that one index fits both lists.
template <class Measure>
Lengths Measured(Members members, Measure measure) {
    Lengths lengths;
    for (CanvasNode* member : members)
        lengths.push_back(std::invoke(measure, *member));
    return lengths;
}

/// Of the active members, end to end.
float Total(Members members, const Lengths& lengths, float spacing) {
    std::optional<float> total;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Starting at minus one spacing cancels the gap before the first member: 10 and 20 with a
        // spacing of 5 give 35. With no active member the total is 0, not -5.
        if (members[i]->IsActive())
            total = total.value_or(-spacing) + spacing + lengths[i];
    }
    return total.value_or(0);
}

float Longest(Members members, const Lengths& lengths) {
    float longest = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->IsActive())
            longest = std::max(longest, lengths[i]);
    }
    return longest;
}

/// Cuts the longest of the members that are sized by their content, so that a short label stays whole.
void Shorten(Members members, Lengths& lengths, int axis, float excess) {
    std::vector<std::size_t> yielding;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Members with a size of their own are never cut. Flexible ones were set to zero by Share
        // and drop out here unless they have such a size.
        if (members[i]->IsActive() && !members[i]->HasOwnSize(axis) && lengths[i] > 0)
            yielding.push_back(i);
    }
    // Shortest first, so that what a short member leaves of its even share goes to the longer
    // ones.
    std::ranges::sort(yielding, {}, [&](std::size_t i) { return lengths[i]; });

    float room = -excess;
    for (const std::size_t i : yielding)
        room += lengths[i];
    auto left = static_cast<float>(yielding.size());
    for (const std::size_t i : yielding) {
        // Lengths 20, 100 and 120 with an excess of 60 have a room of 180. The shares are 60, then
        // 80, then 80, which gives 20, 80 and 80. A minimum may raise a length above its share,
        // and the members after it then get less.
        lengths[i] = members[i]->Limit(axis, std::min(lengths[i], room / left--));
        room -= lengths[i];
    }
}

/// Fits the preferred lengths to the room along an axis.
Lengths Share(Members members, Lengths lengths, int axis, float room, float spacing) {
    float flex = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->IsActive() && members[i]->GetRect().Flex() > 0) {
            flex += members[i]->GetRect().Flex();
            // A flexible member's preferred length does not count, only its share of what the
            // others leave.
            lengths[i] = 0;
        }
    }
    const float spare = room - Total(members, lengths, spacing);
    if (spare < 0)
        Shorten(members, lengths, axis, -spare);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // With a room of 310, a spacing of 10, one fixed member of 90 and flexes of 1 and 3, the
        // spare 200 splits into 50 and 150. Without spare room the share is zero and only the
        // limits can raise it. The divisor is positive, as this member's own flex is part of it.
        if (members[i]->IsActive() && members[i]->GetRect().Flex() > 0)
            lengths[i] = members[i]->Limit(axis, std::max(spare, 0.0f) * members[i]->GetRect().Flex() / flex);
    }
    return lengths;
}

// HeightOf and Arrange both come here, so heights are measured at the widths that the members will
// be given.
Lengths RowWidths(Members members, float room, float spacing) {
    return Share(members, Measured(members, &CanvasNode::PreferredWidth), 0, room, spacing);
}

}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
}

void FlowLayout::Describe(Type<FlowLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &FlowLayout::spacing).Field("align", &FlowLayout::align);
}

float Row::WidthOf(Members members) {
    return Total(members, Measured(members, &CanvasNode::PreferredWidth), spacing);
}

float Row::HeightOf(Members members, float width) {
    // The list holds widths at first and is overwritten with the heights measured at them.
    Lengths lengths = RowWidths(members, width, spacing);
    for (std::size_t i = 0; i < members.size(); ++i)
        lengths[i] = members[i]->PreferredHeight(lengths[i]);
    return Longest(members, lengths);
}

void Row::Arrange(Members members, const Rect& area) {
    const Lengths widths = RowWidths(members, area.Size().x, spacing);
    // Only the left edge is used, so the height of zero does no harm.
    float x = Align(area, {Total(members, widths, spacing), 0}, ToFraction(align)).min.x;
    for (std::size_t i = 0; i < members.size(); ++i) {
        CanvasNode& member = *members[i];
        // A member without a height of its own fills the row, as far as its limits allow.
        const float height = member.HasOwnSize(1) ? member.PreferredHeight(widths[i]) : member.Limit(1, area.Size().y);
        member.Place(Align({{x, area.min.y}, {x + widths[i], area.max.y}}, {widths[i], height}, ToFraction(align)));
        // An inactive member leaves x alone, so the next one starts at the same place.
        if (member.IsActive())
            x += widths[i] + spacing;
    }
}

float Column::MemberWidth(CanvasNode& member, float width) const {
    // A width of its own holds even where it is wider than the column.
    if (member.HasOwnSize(0))
        return member.PreferredWidth();
    return member.Limit(0, fill ? width : std::min(width, member.PreferredWidth()));
}

float Column::WidthOf(Members members) {
    return Longest(members, Measured(members, &CanvasNode::PreferredWidth));
}

float Column::HeightOf(Members members, float width) {
    // Each height is measured at the width that Arrange will give the member, or wrapped text
    // would get a wrong height.
    const auto heightOf = [&](CanvasNode& member) { return member.PreferredHeight(MemberWidth(member, width)); };
    return Total(members, Measured(members, heightOf), spacing);
}

void Column::Arrange(Members members, const Rect& area) {
    const auto heightOf = [&](CanvasNode& member) {
        return member.PreferredHeight(MemberWidth(member, area.Size().x));
    };
    const Lengths heights = Share(members, Measured(members, heightOf), 1, area.Size().y, spacing);
    // Y points up, so the column starts at the upper edge and works down.
    float y = Align(area, {0, Total(members, heights, spacing)}, ToFraction(align)).max.y;
    for (std::size_t i = 0; i < members.size(); ++i) {
        CanvasNode& member = *members[i];
        const Vector2 size(MemberWidth(member, area.Size().x), heights[i]);
        member.Place(Align({{area.min.x, y - size.y}, {area.max.x, y}}, size, ToFraction(align)));
        if (member.IsActive())
            y -= size.y + spacing;
    }
}

void Column::Describe(Type<Column>& type) {
    type.Base<FlowLayout>().Field("fill", &Column::fill);
}

Vector2 Grid::MemberSize(CanvasNode& member, float width) const {
    float own = member.PreferredWidth();
    // Three columns in a width of 320 with a spacing of 10 are (320 + 10) / 3 - 10 = 100 wide, and
    // three of them with two gaps fill the 320 again.
    if (!member.HasOwnSize(0))
        own = member.Limit(0, columns > 0 ? (width + spacing) / static_cast<float>(columns) - spacing
                                          : std::min(own, width));
    return {own, member.PreferredHeight(own)};
}

std::vector<Grid::Line> Grid::Break(Members members, float width) const {
    // An empty span that already points at the first member, so that it can grow in place.
    std::vector<Line> lines{{members.first(0)}};
    int count = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->IsActive()) {
            const Vector2 size = MemberSize(*members[i], width);
            // The small tolerance keeps rounding from pushing a member that just fits into a new
            // line.
            const bool isFull = columns > 0 ? count == columns : lines.back().size.x + spacing + size.x > width + 0.01f;
            // A line without active members is never full, so a member wider than the grid still
            // gets a line instead of breaking for ever.
            if (count > 0 && isFull) {
                lines.push_back({members.subspan(i, 0)});
                count = 0;
            }
            Vector2& extent = lines.back().size;
            extent = {extent.x + (count++ > 0 ? spacing : 0) + size.x, std::max(extent.y, size.y)};
        }
        // Lengthens the line's span by the current member. This works because lines follow each
        // other without gaps in the members; an inactive member joins its line without being
        // counted.
        lines.back().members = {lines.back().members.data(), lines.back().members.size() + 1};
    }
    return lines;
}

float Grid::WidthOf(Members members) {
    const Lengths widths = Measured(members, &CanvasNode::PreferredWidth);
    // Each column is taken to be as wide as the widest member: 100 in three columns with a spacing
    // of 10 gives 320.
    return columns > 0 ? (Longest(members, widths) + spacing) * static_cast<float>(columns) - spacing
                       : Total(members, widths, spacing);
}

float Grid::HeightOf(Members members, float width) {
    // Break returns at least one line, whose spacing makes up for the negative start.
    float height = -spacing;
    for (const Line& line : Break(members, width))
        height += line.size.y + spacing;
    return height;
}

void Grid::Arrange(Members members, const Rect& area) {
    const float width = area.Size().x;
    float y = Align(area, {0, HeightOf(members, width)}, ToFraction(align)).max.y;
    for (const Line& line : Break(members, width)) {
        // Each line is aligned by its own width, so a short last line can sit in the centre while
        // the full ones reach the edges.
        float x = Align(area, line.size, ToFraction(align)).min.x;
        for (CanvasNode* member : line.members) {
            Vector2 size = MemberSize(*member, width);
            // The line's height is the largest of its active members, and those without a height
            // of their own are stretched to it.
            if (!member->HasOwnSize(1))
                size.y = member->Limit(1, line.size.y);
            // The slot is as wide as the member, so centring matters only for the height.
            member->Place(Align({{x, y - line.size.y}, {x + size.x, y}}, size, Vector2(0.5f)));
            if (member->IsActive())
                x += size.x + spacing;
        }
        y -= line.size.y + spacing;
    }
}

void Grid::Describe(Type<Grid>& type) {
    type.Base<FlowLayout>().Field("columns", &Grid::columns);
}

}
