/*
 * Finds how far below the hotspot the current cursor's visible pixels reach, so a hint can sit
 * just under the pointer. Pixels32 reads the cursor's mask as top-down 32-bit rows for the scan.
 * If the cursor, its icon info or its pixels cannot be read, the system cursor height is used
 * instead.
 */
#include <vector>

#include "skin/hints/win/skin_hint.h"
#include "win/gdi.h"

namespace vemora::skin {
namespace {

// Reads a bitmap's pixels as 32-bit values (a monochrome mask gives black and white).
std::vector<uint32_t> Pixels32(HBITMAP bitmap, int& width, int& height) {
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof(info), &info)) return {};
    width = info.bmWidth;
    height = info.bmHeight;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    // A negative height asks GetDIBits for top-down rows, so row 0 is the top of the bitmap and
    // the XOR half follows the AND half.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    const win::ClientDc screen;
    const int rows = GetDIBits(screen.get(), bitmap, 0, UINT(height), pixels.data(), &bi, DIB_RGB_COLORS);
    // A partial read empties the vector, which the caller treats as failure.
    if (rows != height) pixels.clear();
    return pixels;
}

}  // namespace

int CursorHeightMargin() {
    const int fallback = GetSystemMetrics(SM_CYCURSOR);
    ICONINFO icon{};
    HCURSOR cursor = GetCursor();
    if (!cursor || !GetIconInfo(cursor, &icon)) return fallback;
    // GetIconInfo hands over bitmaps that the caller must delete; these wrappers own them for the
    // rest of the function.
    const win::UniqueBitmap mask(icon.hbmMask);
    const win::UniqueBitmap color(icon.hbmColor);
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = Pixels32(mask.get(), width, height);
    if (pixels.empty()) return fallback;
    // A monochrome cursor stacks its AND mask over its XOR mask.
    const bool monochrome = !color;
    // For a monochrome cursor only the upper AND half is walked; its XOR pixel is read from the
    // same position in the lower half.
    const int rows = monochrome ? height / 2 : height;
    int last = -1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool andBit = (pixels[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF) != 0;
            const bool xorBit =
                monochrome && (pixels[size_t(y + rows) * size_t(width) + size_t(x)] & 0xFFFFFF) != 0;
            // A pixel shows where the AND bit is clear (drawn) or the XOR bit is set (inverted);
            // last ends as the lowest such row.
            if (!andBit || xorBit) last = y;
        }
    }
    // Example: the lowest visible row is 20 and the hotspot is at y 3, giving 20-3+1=18 pixels
    // from the hotspot row down. With no visible pixel, the fallback is used.
    return last < 0 ? fallback : last - int(icon.yHotspot) + 1;
}

}  // namespace vemora::skin
