/*
 * Builds shapes as closures that capture their parameters by value and test a point on each call.
 * Either, Both and Without combine existing shapes into union, intersection and difference by
 * re-running their parts for each point.
 */
#include "shapes.h"

#include <algorithm>

namespace vemora::gen {

Shape Box(double left, double top, double right, double bottom) {
    // The right and bottom edges are half-open, so boxes that share an edge never overlap.
    return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Shape RoundBox(double left, double top, double right, double bottom, Radii radii) {
    return [=](double x, double y) {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        auto outsideArc = [&](double cx, double cy, double r) {
            double dx = x - cx, dy = y - cy;
            return dx * dx + dy * dy > r * r;
        };
        // Corners are tried in order, each only within its own r × r square, so if radii overlap
        // the first matching corner decides.
        double r = radii.topLeft;
        if (r > 0 && x < left + r && y < top + r) return !outsideArc(left + r, top + r, r);
        r = radii.topRight;
        if (r > 0 && x > right - r && y < top + r) return !outsideArc(right - r, top + r, r);
        r = radii.bottomRight;
        if (r > 0 && x > right - r && y > bottom - r) return !outsideArc(right - r, bottom - r, r);
        r = radii.bottomLeft;
        if (r > 0 && x < left + r && y > bottom - r) return !outsideArc(left + r, bottom - r, r);
        return true;
    };
}

Shape Disk(double cx, double cy, double radius) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

Shape Stroke(double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double lengthSquared = dx * dx + dy * dy;
    const double half = width / 2;
    return [=](double x, double y) {
        double t = lengthSquared > 0 ? ((x - x0) * dx + (y - y0) * dy) / lengthSquared : 0;
        // Clamping gives round ends: for (0,0)–(10,0) with width 2, point (12, 0.5) has t = 1.2,
        // clamped to 1, and lies about 2.06 from (10,0), so it is outside.
        t = std::clamp(t, 0.0, 1.0);
        double px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= half * half;
    };
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double x, double y) {
        bool in = false;
        // j trails i, so the first pass tests the closing edge from the last point to the first;
        // an empty list never enters the loop and gives false.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [xi, yi] = points[i];
            auto [xj, yj] = points[j];
            // The first test skips horizontal edges, so yj − yi is never zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

Shape Either(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Shape Both(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

Shape Without(Shape a, Shape cut) {
    return [=](double x, double y) { return a(x, y) && !cut(x, y); };
}

}  // namespace vemora::gen
