// Shapes the picture tools draw with: a shape says whether a point lies inside it, in pixel
// units with y down, where pixel (x, y) covers [x, x + 1) × [y, y + 1). The skin's pictures
// paint them with their coverage; the program's icons and strips at pixel centres.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vemora::gen {

using Shape = std::function<bool(double x, double y)>;

struct Radii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};
inline Radii AllCorners(double r) {
    return Radii{r, r, r, r};
}
inline Radii TopCorners(double r) {
    return Radii{r, r, 0, 0};
}

Shape Box(double left, double top, double right, double bottom);
Shape RoundBox(double left, double top, double right, double bottom, Radii radii);
Shape Disk(double cx, double cy, double radius);
// A stroke of the given width between two points, with round ends.
Shape Stroke(double x0, double y0, double x1, double y1, double width);
// Even-odd rule.
Shape Polygon(std::vector<std::pair<double, double>> points);
Shape Either(Shape a, Shape b);
Shape Both(Shape a, Shape b);
Shape Without(Shape a, Shape cut);

}  // namespace vemora::gen
