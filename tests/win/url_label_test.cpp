// The hyperlink label on a plain window: how it looks, and what a click opens.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_dir.h"
#include "win/controls/rz_url_label.h"
#include "win/gdi.h"
#include "win/text.h"
#include "win/window.h"

namespace vemora::test {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;
using win::SystemUrlLauncher;
using win::TRzURLLabel;
using win::UrlLauncher;

// Records every open and returns whatever answer the test set, so the label's failure paths run
// without launching anything.
class RecordingLauncher : public UrlLauncher {
  public:
    explicit RecordingLauncher(Log& log) : log_(log) {}
    DWORD Open(const std::wstring& target) override {
        log_.push_back("open " + win::Narrow(target));
        return answer;
    }
    void RunOpenAsForHtm() override { log_.push_back("open as *.htm"); }

    DWORD answer = ERROR_SUCCESS;

  private:
    Log& log_;
};

class TestWindow : public win::Window {
  public:
    bool Create() {
        return Window::Create(L"VemoraUrlLabelTest", L"url label test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                              30, 30, 320, 120, nullptr);
    }
};

class UrlLabelTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.Create()); }

    TRzURLLabel& MakeLabel(const char* caption) {
        // Each call replaces the previous label. Its events write into the same log as the
        // launcher, so their order can be compared.
        label = std::make_unique<TRzURLLabel>(launcher);
        EXPECT_TRUE(label->Create(window.hwnd(), 10, 10, 200, 18, caption));
        label->onClick = [this] { log.push_back("onClick"); };
        label->onOpenFailed = [this](const std::string& target, DWORD error) {
            log.push_back("failed " + target + " " + std::to_string(error));
        };
        return *label;
    }

    // The static tells its parent of the click, and the parent hands it to the label.
    void ClickLikeTheUser() {
        // Button down and up at the same client point, as a real click sends them.
        SendMessageW(label->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        SendMessageW(label->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    }

    // What the parent's WM_CTLCOLORSTATIC leaves in a DC the label paints with.
    struct Paint {
        COLORREF text;
        int backgroundMode;
    };
    // A memory DC means nothing is drawn. The parent's WM_CTLCOLORSTATIC handler only sets the
    // text colour and the background mode on it.
    Paint PaintedWith() {
        const win::UniqueMemoryDc dc = win::CreateMemoryDc();
        SendMessageW(window.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()),
                     reinterpret_cast<LPARAM>(label->hwnd()));
        return {GetTextColor(dc.get()), GetBkMode(dc.get())};
    }

    TestWindow window;
    Log log;
    RecordingLauncher launcher{log};
    std::unique_ptr<TRzURLLabel> label;
};

TEST_F(UrlLabelTest, LooksLikeALink) {
    TRzURLLabel& link = MakeLabel("www.example.com");
    EXPECT_FALSE(link.Visited());
    EXPECT_EQ(link.VisitedColor(), RGB(0x80, 0x00, 0x80));
    EXPECT_EQ(link.UnvisitedColor(), GetSysColor(COLOR_HIGHLIGHT));
    const Paint paint = PaintedWith();
    EXPECT_EQ(paint.text, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(paint.backgroundMode, TRANSPARENT);

    LOGFONTW font{};
    ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(link.hwnd(), WM_GETFONT, 0, 0)), sizeof(font),
                           &font));
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Verdana");
    EXPECT_TRUE(font.lfUnderline);
    // The font is 11 pixels at 96 dpi, scaled to the screen: at 120 dpi, MulDiv(11, 120, 96) gives
    // 14, so the height is -14.
    EXPECT_EQ(font.lfHeight, -MulDiv(11, GetDeviceCaps(win::ClientDc().get(), LOGPIXELSY), 96));

    // The arrow is set first, so finding the hand afterwards shows that the label changed the
    // cursor.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_TRUE(SendMessageW(link.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(link.hwnd()),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

// A URL that is not blank wins. A blank or whitespace URL falls back to the caption, and if both
// are blank nothing opens. A failure to open an .htm target, with no association or file not
// found, runs open-as, matching INDEX.HTM in any case. Any other failure calls onOpenFailed with
// the error (2 is ERROR_FILE_NOT_FOUND). Only a successful open marks the link visited.
TEST_F(UrlLabelTest, ClickOpensTheUrlOrTheCaption) {
    const struct {
        const char* url;
        const char* caption;
        DWORD answer;
        Log log;
        bool visited;
    } cases[] = {
        {"https://example.com/", "主页", ERROR_SUCCESS, {"onClick", "open https://example.com/"}, true},
        {" \t",
         "mailto:someone@example.com",
         ERROR_SUCCESS,
         {"onClick", "open mailto:someone@example.com"},
         true},
        {"", "", ERROR_SUCCESS, {"onClick"}, false},
        {" ", "  ", ERROR_SUCCESS, {"onClick"}, false},
        {"C:\\help\\index.htm",
         "帮助",
         ERROR_NO_ASSOCIATION,
         {"onClick", "open C:\\help\\index.htm", "open as *.htm"},
         false},
        {"", "INDEX.HTM", ERROR_FILE_NOT_FOUND, {"onClick", "open INDEX.HTM", "open as *.htm"}, false},
        {"https://example.com/a.html",
         "",
         ERROR_FILE_NOT_FOUND,
         {"onClick", "open https://example.com/a.html", "failed https://example.com/a.html 2"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "url '" << c.url << "' caption '" << c.caption << "'");
        TRzURLLabel& link = MakeLabel(c.caption);
        link.SetURL(c.url);
        launcher.answer = c.answer;
        log.clear();
        ClickLikeTheUser();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(link.Visited(), c.visited);
        // The painted colour follows Visited after each click.
        EXPECT_EQ(PaintedWith().text, c.visited ? RGB(0x80, 0x00, 0x80) : GetSysColor(COLOR_HIGHLIGHT));
    }
}

TEST_F(UrlLabelTest, ColoursFollowVisited) {
    TRzURLLabel& link = MakeLabel("www.example.com");
    link.SetVisitedColor(RGB(1, 2, 3));
    link.SetUnvisitedColor(RGB(4, 5, 6));
    const struct {
        bool visited;
        COLORREF color;
    } steps[] = {{false, RGB(4, 5, 6)}, {true, RGB(1, 2, 3)}, {false, RGB(4, 5, 6)}};
    for (const auto& step : steps) {
        // The colours change both ways, so clearing Visited brings back the unvisited colour.
        link.SetVisited(step.visited);
        EXPECT_EQ(PaintedWith().text, step.color) << step.visited;
    }
}

TEST_F(UrlLabelTest, SystemLauncherReportsAMissingFile) {
    TestDir dir;
    // The directory is new and empty, so the file cannot exist. Only a nonzero error is required,
    // not a particular code.
    const DWORD error = SystemUrlLauncher().Open(win::Widen(dir / "missing.txt"));
    EXPECT_NE(error, DWORD(ERROR_SUCCESS));
}

}  // namespace
}  // namespace vemora::test
