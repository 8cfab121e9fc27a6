/*
 * Generates the triangles of the built-in shapes from a few measurements. Boxes and flats are put
 * together from the table of sides; cylinders, spheres, tori and lathes are profiles of knots
 * turned about the y axis; a prism is an outline whose ends are filled by cutting ears. One
 * transform then places the result. BuildMesh can add a coarser mesh to it, and PrimitiveLibrary
 * shares a mesh between equal shapes for as long as it is in use.
 */
#include "Engine/Graphics/Primitive.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

/// Corners that turn by less than about 40 degrees are shaded as a curve.
constexpr float SmoothCosine = 0.76f;
/// Up to this radius, one smoothly shaded strip passes for a round edge.
constexpr float SmallRound = 0.025f;
constexpr int MaximumSides = 128;
// Up to this many sides in a full turn, a turned shape has flat facets; with more it is shaded
// smoothly.
constexpr int FacetedSides = 8;

/// Winds the triangle to face the way of its normals, and drops one without area.
void AddFace(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex &first = geometry.vertices[a], &second = geometry.vertices[b], &third = geometry.vertices[c];
    const Vector3 front = glm::cross(second.position - first.position, third.position - first.position);
    // Coinciding corners are expected here: the poles of a sphere and bevels with a rounding of 0
    // produce them, and their callers rely on this to drop them.
    if (front == Vector3())
        return;
    // Callers may therefore give the corners in either direction, as long as the normals point
    // outwards.
    if (glm::dot(front, first.normal + second.normal + third.normal) < 0)
        std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

void AddFace(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Each half is tested by itself, so a quad with one collapsed edge leaves a single triangle.
    AddFace(geometry, a, b, c);
    AddFace(geometry, a, c, d);
}

/// Adds the vertices `vertexAt(column, row)` and joins the neighbours.
template <class VertexAt>
void AddGrid(Geometry& geometry, int columns, int rows, VertexAt vertexAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t corner = geometry.AddVertex(vertexAt(column, row));
            // `corner - 1` is the neighbour in this row and `corner - columns` the one in the row
            // before. This needs the vertices of a grid to be added without others in between.
            if (row > 0 && column > 0)
                AddFace(geometry, corner, corner - 1, corner - 1 - columns, corner - columns);
        }
    }
}

Vector2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Cross(const Vector2& a, const Vector2& b) {
    // Twice the signed area of the triangle between them: positive when b lies anticlockwise from
    // a.
    return a.x * b.y - a.y * b.x;
}

/// A side of a box and the directions in which its texture runs, as seen from outside.
struct Side {
    Vector3 normal, right, up;

    MeshVertex VertexAt(const Vector3& position, const Vector3& facing, const Vector3& size) const {
        // Measures from the lower left corner of the side, for a box centred on the origin. On a
        // side 2 wide, a position of 0.5 along `right` gives a surface of 1.5 and a texture
        // coordinate of 0.75.
        const Vector2 extent(glm::dot(size, glm::abs(right)), glm::dot(size, glm::abs(up)));
        const Vector2 surface = Vector2(glm::dot(position, right), glm::dot(position, up)) + extent / 2.0f;
        return {position, facing, surface / glm::max(extent, 1e-6f), surface};
    }
};

/// Two for each axis, the negative one first.
const Side Sides[] = {
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
};

void AddFlat(Geometry& geometry, const Side& side, const Vector3& size) {
    AddGrid(geometry, 2, 2, [&](int column, int row) {
        // Columns and rows 0 and 1 become -0.5 and 0.5, which centres the rectangle on the origin.
        return side.VertexAt((side.right * (column - 0.5f) + side.up * (row - 0.5f)) * size, side.normal, size);
    });
}

// Makes 24 vertices, then a triangle at each corner, the six sides and a strip along each of the
// twelve edges. With a rounding of 0 the corners and strips have no area, and AddFace leaves just
// the sides.
void AddBevelledBox(Geometry& geometry, const Vector3& size, float round) {
    // Each corner, whose bits are its signs, has one vertex for each axis.
    const auto vertex = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            // The bit of the corner chooses between the two sides of an axis: corner 5, binary
            // 101, has its z bit set, so axis 2 gives Sides[5], the one facing +z.
            const Side& side = Sides[axis * 2 + (corner >> axis & 1)];
            geometry.AddVertex(side.VertexAt(sign * (size / 2.0f - round) + side.normal * round, side.normal, size));
        }
        AddFace(geometry, vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
    }
    // The first inner loop fills the two sides that face along the axis; the second joins
    // neighbouring sides along the four edges parallel to it.
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, across = 1 << second, over = 1 << third;
        for (const int corner : {0, along})
            AddFace(geometry, vertex(corner, axis), vertex(corner | across, axis), vertex(corner | across | over, axis),
                    vertex(corner | over, axis));
        for (const int corner : {0, across, over, across | over})
            AddFace(geometry, vertex(corner, second), vertex(corner | along, second), vertex(corner | along, third),
                    vertex(corner, third));
    }
}

void AddRoundedBox(Geometry& geometry, const Vector3& size, float round) {
    // Each side bends through half of every edge around it.
    const int steps = round > 4 * SmallRound ? 2 : 1;
    const auto outward = [&](int line) { return line > steps ? 1.0f : -1.0f; };
    // Tangents of evenly spaced angles, from -45 degrees up to 0 for the lower edge and from 0 to
    // 45 for the upper. With one step the four lines get -1, 0, 0 and 1, and the flat part lies
    // between the middle two.
    const auto slope = [&](int line) {
        return std::tan(glm::radians(45.0f) * static_cast<float>(line > steps ? line - steps - 1 : line - steps) /
                        steps);
    };
    for (const Side& side : Sides) {
        AddGrid(geometry, 2 * steps + 2, 2 * steps + 2, [&](int column, int row) {
            // On its outermost lines the normal leans halfway towards the next side, which arrives
            // at the same position and normal there, so the sides meet without a visible seam.
            const Vector3 corner = side.normal + side.right * outward(column) + side.up * outward(row);
            const Vector3 normal = glm::normalize(side.normal + side.right * slope(column) + side.up * slope(row));
            return side.VertexAt(corner * (size / 2.0f - round) + normal * round, normal, size);
        });
    }
}

void AddBox(Geometry& geometry, const Primitive& shape) {
    const Vector3 size = glm::abs(shape.size);
    // More than half the smallest dimension would turn the box inside out, as the corners are
    // inset by this much.
    const float round = std::clamp(shape.round, 0.0f, std::min({size.x, size.y, size.z}) / 2);
    (round > SmallRound ? AddRoundedBox : AddBevelledBox)(geometry, size, round);
}

/// A point of a line in the plane whose outside is on its right.
struct Knot {
    Vector2 point;
    Vector2 normal;
    /// The length of the line up to here.
    float distance = 0;
};

Vector2 Outward(const Vector2& from, const Vector2& to) {
    // The direction of travel after a quarter turn clockwise: going up from (1, 0) to (1, 1) gives
    // (1, 0), away from the axis.
    return Normalized(Vector2(to.y - from.y, from.x - to.x));
}

std::vector<Vector2> Distinct(std::vector<Vector2> points) {
    // Removes only neighbouring repeats, whose segment would have no direction. An end equal to
    // the start stays and marks a closed line.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

/// A sharp corner gets two knots, one for each side of it.
std::vector<Knot> Knots(const std::vector<Vector2>& points) {
    std::vector<Knot> knots;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 normal = Outward(points[i - 1], points[i]);
        // At this point the last knot still has the plain normal of the segment before. A bend of
        // 30 degrees has a cosine of 0.87 and shares one averaged knot; a right angle has 0 and
        // gets a second knot at the same point.
        if (!knots.empty() && glm::dot(knots.back().normal, normal) > SmoothCosine)
            knots.back().normal = Normalized(knots.back().normal + normal);
        else
            knots.push_back({points[i - 1], normal});
        knots.push_back({points[i], normal});
    }
    // A closed line keeps separate first and last knots, since their distances differ, but a
    // gentle bend between them is given one common normal.
    if (!knots.empty() && points.front() == points.back() &&
        glm::dot(knots.front().normal, knots.back().normal) > SmoothCosine)
        knots.front().normal = knots.back().normal = Normalized(knots.front().normal + knots.back().normal);
    return knots;
}

void Measure(std::vector<Knot>& knots) {
    for (std::size_t i = 1; i < knots.size(); ++i)
        knots[i].distance = knots[i - 1].distance + glm::distance(knots[i - 1].point, knots[i].point);
}

void AddArc(std::vector<Knot>& knots, const Vector2& center, float radius, float from, float to, int steps) {
    // Includes both ends, so 4 steps add 5 knots. Going from a smaller to a larger angle keeps the
    // outside on the right.
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = Direction(Lerp(from, to, static_cast<float>(step) / steps));
        knots.push_back({center + normal * radius, normal});
    }
}

int SidesFor(const Primitive& shape, float radius) {
    if (shape.sides > 0)
        return std::clamp(shape.sides, 3, MaximumSides);
    const Vector3 stretch = glm::abs(shape.stretch);
    // The gap between a circle and its sides shrinks with the square of their number, so the
    // square root keeps it about even for all radii between the limits. A radius of 0.5 without
    // stretch gives 12 * 0.707, cut to 8, and so 36 sides.
    return std::clamp(TruncateToInt(12 * std::sqrt(radius * std::max(stretch.x, stretch.z))) * 4 + 4, 12, 48);
}

// Expects at least one knot, with x as the distance from the axis and y as the height.
void AddTurned(Geometry& geometry, const Primitive& shape, std::vector<Knot> profile) {
    Measure(profile);
    const float length = std::max(profile.back().distance, 1e-6f);
    const float widest = std::ranges::max(profile, {}, [](const Knot& knot) { return knot.point.x; }).point.x;
    const float arc = std::clamp(shape.arc, 1.0f, 360.0f);
    const int fullSides = SidesFor(shape, widest);
    // A partial turn gets its share of the sides: 36 for a full turn leave 9 for an arc of 90
    // degrees.
    const int sides = std::max(RoundToInt(fullSides * arc / 360), 1);

    // `side` places the vertex while `shadedSide` turns its normal. For a facet the latter is the
    // middle of the side, so both of its edges face the same way.
    const auto vertexAt = [&](int side, float shadedSide, int row) {
        const Knot& knot = profile[row];
        const float around = static_cast<float>(side) / sides;
        // The remainder takes 360 degrees back to 0, so the last column lies exactly on the first,
        // though its texture coordinate is 1.
        const Vector2 out = Direction(std::fmod(around * arc, 360.0f)), facing = Direction(shadedSide / sides * arc);
        MeshVertex vertex{{out.x * knot.point.x, knot.point.y, out.y * knot.point.x},
                          {facing.x * knot.normal.x, knot.normal.y, facing.y * knot.normal.x},
                          {around, knot.distance / length},
                          {around * glm::radians(arc) * widest, knot.distance}};
        // A flat end shows the texture undistorted, as a clock face needs.
        if (knot.normal.x == 0 && shape.kind == PrimitiveKind::Cylinder) {
            // The normal is 1 on the top and -1 on the bottom, which gives the same texture
            // directions as the upper and lower entries of Sides.
            vertex.surface = {vertex.position.x, vertex.position.z * knot.normal.y};
            vertex.uv = vertex.surface / std::max(2 * widest, 1e-6f) + 0.5f;
        }
        return vertex;
    };
    const int rows = static_cast<int>(profile.size());
    // Tests the sides of the full turn, so a narrow slice of a round shape stays smooth. Facets
    // cannot share vertices, because their normals differ, and get a grid each.
    if (fullSides > FacetedSides)
        return AddGrid(geometry, sides + 1, rows, [&](int side, int row) { return vertexAt(side, side, row); });
    for (int side = 0; side < sides; ++side)
        AddGrid(geometry, 2, rows, [&](int edge, int row) { return vertexAt(side + edge, side + 0.5f, row); });
}

std::vector<Knot> CylinderProfile(const Primitive& shape) {
    // A negative top radius means the same as the bottom one.
    const float bottom = std::abs(shape.radius), top = shape.topRadius < 0 ? bottom : shape.topRadius;
    const float half = std::abs(shape.height) / 2;
    const Vector2 wall = Outward({bottom, -half}, {top, half});
    // The angle of the wall's normal: 0 for a straight wall, and 45 degrees for a cone with a
    // bottom radius of 1, a top radius of 0 and a height of 1.
    const float wallAngle = glm::degrees(std::atan2(wall.y, wall.x));

    std::vector<Knot> profile;
    const auto addRim = [&](float radius, float up, float from, float to) {
        // How far the rounding of radius 1 reaches along the end and the wall.
        const float reach = std::max(std::tan(glm::radians(to - from) / 2), 1e-3f);
        // Keeps the rounding from passing the axis or the middle of the height. For a straight
        // wall the turn is 90 degrees and `reach` is 1, so the limit is the smaller of the radius
        // and half the height.
        const float round = std::clamp(shape.round, 0.0f, std::min(radius, half) / reach);
        const Vector2 center(radius - round * reach, up * (half - round));
        const Knot edge{{center.x, up * half}, {0, up}}, middle{{0, up * half}, {0, up}};
        if (up < 0)
            profile.insert(profile.end(), {middle, edge});
        const std::size_t first = profile.size();
        AddArc(profile, center, round, from, to, round > SmallRound ? 4 : 1);
        // Moves the end of the arc exactly onto the flat end, as its sine and cosine are rounded
        // and could leave a fine crack. For the top this must happen before the end's own knots
        // are added.
        profile[up < 0 ? first : profile.size() - 1].point = edge.point;
        if (up > 0)
            profile.insert(profile.end(), {edge, middle});
    };
    // The profile runs from the middle of the bottom outwards, up and back to the middle of the
    // top. The wall itself is the strip between the last knot of the first rim and the first of
    // the second.
    addRim(bottom, -1, -90, wallAngle);
    addRim(top, 1, wallAngle, 90);
    return profile;
}

std::vector<Knot> SphereProfile(const Primitive& shape) {
    const float radius = std::abs(shape.radius);
    std::vector<Knot> profile;
    AddArc(profile, {0, 0}, radius, -90, 90, std::max(SidesFor(shape, radius) / 2, 2));
    // The cosine of 90 degrees is not exactly 0 in floating point. On the axis each pole is one
    // point, and AddFace can drop the empty triangles around it.
    profile.front().point.x = profile.back().point.x = 0;
    return profile;
}

std::vector<Knot> TorusProfile(const Primitive& shape) {
    const float tube = std::abs(shape.thickness) / 2;
    std::vector<Knot> profile;
    // Starts and ends at the inside of the ring, where the seam of the texture then lies.
    AddArc(profile, {std::abs(shape.radius), 0}, tube, -180, 180, tube > SmallRound ? 12 : 6);
    return profile;
}

std::vector<Knot> LatheProfile(const Primitive& shape) {
    // Fewer than two different points give no segment and hence no knots. Points that run upwards
    // make a surface that faces away from the axis.
    std::vector<Knot> profile = Knots(Distinct(shape.points));
    if (profile.empty())
        throw Error("a Lathe needs at least two different points");
    return profile;
}

/// Cuts ears off an anticlockwise outline, each as `ear(before, at, after)` by the indices of its corners.
template <class Ear>
void CutEars(const std::vector<Vector2>& outline, Ear ear) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // After a cut, position i already holds the following corner, so the step passes over it and
    // the ears come from all around instead of fanning out from one corner.
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::uint32_t before = left[(i + left.size() - 1) % left.size()], after = left[(i + 1) % left.size()];
        const Vector2 &a = outline[before], &b = outline[left[i]], &c = outline[after];
        const auto inside = [&](std::uint32_t other) {
            const Vector2& p = outline[other];
            // Points on the border count as inside, so those at the place of a corner must be left
            // out, or the ear's own corners would block it.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        // An almost straight corner has no area worth testing and goes at once. A negative turn is
        // a dent, which cannot be an ear.
        if (std::abs(turn) < 1e-10f || (turn > 0 && std::ranges::none_of(left, inside))) {
            ear(before, left[i], after);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            // An outline that does not cross itself always has an ear, so a whole round without
            // one ends in the error instead of an endless loop.
            misses = 0;
        } else if (++misses > left.size()) {
            throw Error("the outline of a Prism must not cross itself");
        }
    }
}

/// Fills an anticlockwise outline whose vertices start at `first`.
void FillOutline(Geometry& geometry, const std::vector<Vector2>& outline, std::uint32_t first) {
    // Needs the vertices in the order of the outline. The winding is left to AddFace, so the same
    // outline fills both ends.
    CutEars(outline, [&](std::uint32_t before, std::uint32_t at, std::uint32_t after) {
        AddFace(geometry, first + before, first + at, first + after);
    });
}

/// Without a repeated end, and anticlockwise.
std::vector<Vector2> Outline(const Primitive& shape) {
    std::vector<Vector2> outline = Distinct(shape.points);
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        throw Error("a Prism needs at least three different points");
    // Twice the signed area; an anticlockwise unit square gives 2. Only the sign is used, to put
    // the outline in the direction that CutEars and Outward depend on.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

void AddPrism(Geometry& geometry, const Primitive& shape) {
    const std::vector<Vector2> outline = Outline(shape);
    const std::size_t count = outline.size();
    Bounds bounds;
    float shortest = std::abs(shape.depth);
    for (std::size_t i = 0; i < count; ++i) {
        bounds.Include(Vector3(outline[i], 0));
        shortest = std::min(shortest, glm::distance(outline[i], outline[(i + 1) % count]));
    }
    // A quarter of the shortest edge or of the depth: between two right-angled corners the insets
    // then take up at most half an edge.
    const float half = std::abs(shape.depth) / 2, round = std::clamp(shape.round, 0.0f, shortest / 4);

    const auto inset = [&](const Vector2& point) {
        // Searches by exact value, so it works only for points of the outline, which the knots of
        // the wall copy unchanged.
        const std::size_t i = std::ranges::find(outline, point) - outline.begin();
        const Vector2 in = Outward(outline[(i + count - 1) % count], point),
                      out = Outward(point, outline[(i + 1) % count]);
        // Moves both adjoining edges inwards by `round`: at a right angle the normals (1, 0) and
        // (0, 1) give a shift of `round` along each. The lower limit of 0.5 restrains very sharp
        // corners.
        return point - (in + out) * round / std::max(1 + glm::dot(in, out), 0.5f);
    };
    const auto vertexAt = [&](const Vector2& point, float z, const Vector3& normal) {
        const Vector2 surface = point - Vector2(bounds.min);
        return MeshVertex{{point, z}, normal, surface / glm::max(Vector2(bounds.Size()), 1e-6f), surface};
    };

    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const Vector2& point : outline)
            geometry.AddVertex(vertexAt(inset(point), side * half, Forward * side));
        FillOutline(geometry, outline, first);
    }

    std::vector<Vector2> loop = outline;
    // Repeating the first point closes the wall and lets Knots smooth the place where it meets
    // itself.
    loop.push_back(outline.front());
    const std::vector<Knot> wall = Knots(loop);
    // The outer two rows are the inset rims with the normals of the ends, the inner two the wall,
    // so the bevels blend from one into the other. Without rounding the bevels have no area and
    // are dropped.
    AddGrid(geometry, static_cast<int>(wall.size()), 4, [&](int column, int row) {
        const Knot& knot = wall[column];
        const float side = row < 2 ? -1.0f : 1.0f;
        if (row == 0 || row == 3)
            return vertexAt(inset(knot.point), side * half, Forward * side);
        return vertexAt(knot.point, side * (half - round), {knot.normal, 0});
    });
}

}

Geometry Primitive::Build() const {
    Geometry geometry;
    switch (kind) {
    case PrimitiveKind::Box:
        AddBox(geometry, *this);
        break;
    case PrimitiveKind::Cylinder:
        AddTurned(geometry, *this, CylinderProfile(*this));
        break;
    case PrimitiveKind::Sphere:
        AddTurned(geometry, *this, SphereProfile(*this));
        break;
    case PrimitiveKind::Torus:
        AddTurned(geometry, *this, TorusProfile(*this));
        break;
    case PrimitiveKind::Lathe:
        AddTurned(geometry, *this, LatheProfile(*this));
        break;
    case PrimitiveKind::Prism:
        AddPrism(geometry, *this);
        break;
    case PrimitiveKind::Plane:
        // Sides[3] faces +y, and Sides[4] for the card faces -z.
        AddFlat(geometry, Sides[3], {extent.x, 0, extent.y});
        break;
    case PrimitiveKind::Card:
        AddFlat(geometry, Sides[4], {extent, 0});
        break;
    }
    // Comes last, so it stretches the rounding too, while the texture and surface coordinates keep
    // the values of the unstretched shape.
    geometry.Transform(Compose(at, FromEuler(turn), stretch));
    return geometry;
}

void Primitive::Check() const {
    // Runs just the steps that throw on bad points and discards their results.
    if (kind == PrimitiveKind::Lathe)
        LatheProfile(*this);
    else if (kind == PrimitiveKind::Prism)
        CutEars(Outline(*this), [](std::uint32_t, std::uint32_t, std::uint32_t) {});
}

std::shared_ptr<Mesh> Primitive::BuildMesh() const {
    using enum PrimitiveKind;
    auto mesh = std::make_shared<Mesh>(Build());
    Primitive simple = *this;
    float error = 0;
    // Only a rounding narrow enough for a single strip is left out of the coarse mesh.
    if ((kind == Box || kind == Cylinder || kind == Prism) && round > 0 && round <= SmallRound) {
        simple.round = 0;
        error = round / 2;
    }
    if ((kind == Cylinder || kind == Sphere || kind == Torus || kind == Lathe) && sides == 0) {
        const float widest = kind == Lathe
                                 ? std::ranges::max(points, {}, [](const Vector2& point) { return point.x; }).x
                                 : std::max(std::abs(radius), topRadius);
        // Half the automatic number, but at least 10, to stay above the limit for facets and keep
        // the smooth shading.
        simple.sides = std::max(SidesFor(*this, widest) / 2, FacetedSides + 2);
        // The distance from the circle to the middle of a side: a radius of 0.5 with 18 sides
        // gives 0.5 * (1 - cos 10°), about 0.0076.
        error = std::max(error, widest * (1 - Direction(180.0f / simple.sides).x));
    }
    // When nothing could be simplified, `coarse` stays null. The error was worked out before the
    // stretch, so the largest factor is applied to it here.
    if (simple != *this) {
        mesh->coarse = std::make_shared<Mesh>(simple.Build());
        mesh->coarseError = error * std::max({std::abs(stretch.x), std::abs(stretch.y), std::abs(stretch.z)});
    }
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveLibrary::MeshOf(const Primitive& shape) {
    // The library holds weak references and does not keep a mesh alive by itself. Clearing out the
    // expired ones first means that a match below still has its mesh.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [recipe, mesh] : known) {
        if (recipe == shape)
            return mesh.lock();
    }
    auto mesh = shape.BuildMesh();
    known.emplace_back(shape, mesh);
    return mesh;
}

}
