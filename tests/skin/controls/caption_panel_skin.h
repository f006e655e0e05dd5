// A free-size "cappanel" record: a 40 × 30 frame with a caption band (2, 2)–(38, 18) over a
// client part (2, 20)–(38, 28), 12 × 12 check pictures beside it (blue when checked, yellow when
// not, each with a green bottom-left pixel that is transparent). `extra` adds keys to the record.
#pragma once

#include <string>

#include "skin/data/stored_skin.h"
#include "skin/draw/image.h"

namespace vemora::skin::fixtures {

inline SkinContainer CaptionPanelSkin(const std::string& extra = {}) {
    SkinContainer c;
    c.version = 3;
    c.picture = Image24(4, 3);
    Image24 picture(60, 30);
    for (int y = 0; y < 24; ++y)
        for (int x = 40; x < 52; ++x) picture.SetPixel(x, y, y < 12 ? 0x0000FF : 0xFFFF00);
    picture.SetPixel(40, 11, 0x00FF00);
    picture.SetPixel(40, 23, 0x00FF00);
    c.activePictures.push_back(picture);
    c.description =
        "[PICTURES]\r\nactivepicturescount=1\r\n0=panel.bmp\r\n"
        "[SKINCONTROLS]\r\ncount=1\r\n0=cappanel:panel\r\n"
        "[cappanel]\r\npictureindex=0\r\nskinrect=0,0,40,30\r\nlefttoppoint=3,20\r\n"
        "righttoppoint=37,20\r\nleftbottompoint=3,27\r\nrightbottompoint=37,27\r\n"
        "clientrect=2,20,38,28\r\ncaptionrect=2,2,38,18\r\ncheckimagerect=40,0,52,12\r\n"
        "uncheckimagerect=40,12,52,24\r\n" +
        extra;
    return c;
}

}  // namespace vemora::skin::fixtures
