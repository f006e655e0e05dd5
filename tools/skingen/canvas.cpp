/*
 * Implements the canvas: colours are rounded and clamped per channel, and pixels are stored as
 * 0xRRGGBB values in the image. Draw estimates each pixel's coverage by 4 × 4 point sampling and
 * blends the paint in at that fraction.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace vemora::skin::gen {

namespace {

uint8_t Channel(double v) {
    // Rounds to nearest and then clamps, so a channel mixed from 0 to 255 at t = 0.5 gives 127.5,
    // rounded to 128.
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

constexpr int kSamples = 4;

}  // namespace

Rgb Mix(Rgb from, Rgb to, double t) {
    return Rgb{Channel(from.r + (to.r - from.r) * t), Channel(from.g + (to.g - from.g) * t),
               Channel(from.b + (to.b - from.b) * t)};
}

Paint VerticalGradient(int top, int bottom, Rgb topColor, Rgb bottomColor) {
    return [=](int, int y) {
        // The span is at least 1; for top 0 and bottom 5 it is 4, so row 4 gets t = 1, and rows
        // outside the range clamp to the end colours.
        double span = std::max(1, bottom - 1 - top);
        return Mix(topColor, bottomColor, std::clamp((y - top) / span, 0.0, 1.0));
    };
}

double Coverage(const Shape& shape, int x, int y) {
    int inside = 0;
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i)
            if (shape(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples)) ++inside;
    return double(inside) / (kSamples * kSamples);
}

Canvas::Canvas(int width, int height, Rgb background) : image_(width, height) {
    Fill(Rect{0, 0, width, height}, background);
}

Rgb Canvas::At(int x, int y) const {
    PixelColor c = image_.GetPixel(x, y);
    return Rgb{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
}

void Canvas::Put(int x, int y, Rgb c) {
    image_.SetPixel(x, y, PixelColor(c.r) << 16 | PixelColor(c.g) << 8 | PixelColor(c.b));
}

void Canvas::Blend(int x, int y, Rgb c, double opacity) {
    // Zero opacity and pixels outside the image are skipped; full opacity writes c without mixing.
    if (opacity <= 0 || !image_.Contains(x, y)) return;
    Put(x, y, opacity >= 1 ? c : Mix(At(x, y), c, opacity));
}

void Canvas::Fill(const Rect& r, Rgb c) {
    Fill(r, Solid(c));
}

void Canvas::Fill(const Rect& r, const Paint& paint) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) Put(x, y, paint(x, y));
}

void Canvas::Draw(const Shape& shape, const Rect& bounds, const Paint& paint, double opacity) {
    for (int y = bounds.top; y < bounds.bottom; ++y)
        for (int x = bounds.left; x < bounds.right; ++x) {
            double cover = Coverage(shape, x, y);
            // Paint is called only for pixels with some coverage.
            if (cover > 0) Blend(x, y, paint(x, y), cover * opacity);
        }
}

void Canvas::Paste(const Canvas& from, const Rect& part, int x, int y) {
    for (int j = part.top; j < part.bottom; ++j)
        for (int i = part.left; i < part.right; ++i) Put(x + i - part.left, y + j - part.top, from.At(i, j));
}

}  // namespace vemora::skin::gen
