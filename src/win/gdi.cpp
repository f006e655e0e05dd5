#include "win/gdi.h"

namespace vemora::win {

int ScreenDpi() {
    const ClientDc screen;
    return screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
}

UniqueFont MakeFont(const FontSpec& spec) {
    LOGFONTW lf{};
    lf.lfHeight = spec.height;
    lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = spec.italic;
    lf.lfUnderline = spec.underline;
    lf.lfStrikeOut = spec.strikeOut;
    lf.lfCharSet = spec.charSet;
    lstrcpynW(lf.lfFaceName, spec.face.c_str(), LF_FACESIZE);
    return UniqueFont(CreateFontIndirectW(&lf));
}

UniqueFont MakeSystemFont(SystemFont which) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return {};
    const LOGFONTW& font = which == SystemFont::kMenu      ? metrics.lfMenuFont
                           : which == SystemFont::kMessage ? metrics.lfMessageFont
                                                           : metrics.lfStatusFont;
    return UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace vemora::win
