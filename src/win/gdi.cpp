/*
 * Reads the screen's vertical DPI, and builds fonts either from a FontLook or from the user's
 * system font settings, each returned in a UniqueFont.
 */
#include "win/gdi.h"

namespace vemora::win {

int ScreenDpi() {
    const ClientDc screen;
    // Falls back to 96 when the screen's device context cannot be had.
    return screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
}

UniqueFont MakeFont(const FontLook& look) {
    LOGFONTW lf{};
    lf.lfHeight = look.height;
    lf.lfWeight = look.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = look.italic;
    lf.lfUnderline = look.underline;
    lf.lfStrikeOut = look.strikeOut;
    lf.lfCharSet = look.charSet;
    // Face names longer than LF_FACESIZE - 1 characters are cut, keeping the terminator.
    lstrcpynW(lf.lfFaceName, look.face.c_str(), LF_FACESIZE);
    return UniqueFont(CreateFontIndirectW(&lf));
}

UniqueFont MakeSystemFont(SystemFont which) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    // A failed query returns an empty font.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return {};
    const LOGFONTW& font = which == SystemFont::kMenu      ? metrics.lfMenuFont
                           : which == SystemFont::kMessage ? metrics.lfMessageFont
                                                           : metrics.lfStatusFont;
    return UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace vemora::win
