// Every change on record, as a user sees it in Vemora.exe: a tree copied in at once, a burst that
// overflows the system's buffer, and the watched folder taken away.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "win/text.h"

#include "e2e_support.h"
#include "support/test_dir.h"

namespace {

using namespace vemora::e2e;

const std::string kAdded = "新建";

// The list's rows as read so far; rows are appended, so each read takes the new ones only.
class ListRows {
  public:
    explicit ListRows(const WatchingApp& w) : list_(w.app->pid(), w.main) {}
    void ReadNew() {
        for (int i = static_cast<int>(types_.size()), n = list_.Count(); i < n; ++i) {
            types_.push_back(list_.Text(i, kType));
            actions_.push_back(list_.Text(i, kAction));
            names_.push_back(list_.Text(i, kName));
        }
    }
    // How often each name has a "新建" row, as "type|name".
    std::map<std::string, int> Added() const {
        std::map<std::string, int> added;
        for (size_t i = 0; i < names_.size(); ++i) {
            if (actions_[i] == kAdded) ++added[types_[i] + "|" + names_[i]];
        }
        return added;
    }
    // Rows that mark a gap: no action, no name.
    int Gaps() const {
        int gaps = 0;
        for (size_t i = 0; i < names_.size(); ++i) gaps += actions_[i].empty() && names_[i].empty();
        return gaps;
    }
    const std::vector<std::string>& actions() const { return actions_; }
    const std::vector<std::string>& names() const { return names_; }

  private:
    RemoteList list_;
    std::vector<std::string> types_, actions_, names_;
};

// Waits until every expected "type|name" has a "新建" row; the ones still missing are named.
std::vector<std::string> MissingAfterWait(ListRows& rows, const std::vector<std::string>& expected,
                                          DWORD timeoutMs) {
    std::vector<std::string> missing = expected;
    WaitFor(
        [&] {
            rows.ReadNew();
            const std::map<std::string, int> added = rows.Added();
            missing.clear();
            for (const std::string& entry : expected) {
                if (!added.count(entry)) missing.push_back(entry);
            }
            return missing.empty();
        },
        timeoutMs);
    return missing;
}

// Entries with more than one "新建" row.
std::vector<std::string> Repeated(const ListRows& rows) {
    std::vector<std::string> repeated;
    for (const auto& [entry, count] : rows.Added()) {
        if (count > 1) repeated.push_back(entry + " x" + std::to_string(count));
    }
    return repeated;
}

std::string FirstOf(const std::vector<std::string>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size() && i < 10; ++i) text += "\n  " + entries[i];
    return text;
}

// A tree of 820 entries, shaped like a library's headers: 8 folders of 3 levels below a root
// with files of its own.
std::vector<std::pair<std::string, bool>> HeaderTree() {
    std::vector<std::pair<std::string, bool>> entries;  // relative name, directory
    for (int f = 0; f < 20; ++f) entries.push_back({"top" + std::to_string(f) + ".h", false});
    for (int a = 0; a < 8; ++a) {
        const std::string lib = "lib" + std::to_string(a);
        entries.push_back({lib, true});
        for (int f = 0; f < 3; ++f) entries.push_back({lib + "\\h" + std::to_string(f) + ".h", false});
        for (int b = 0; b < 4; ++b) {
            const std::string part = lib + "\\part" + std::to_string(b);
            entries.push_back({part, true});
            for (int f = 0; f < 2; ++f) entries.push_back({part + "\\m" + std::to_string(f) + ".h", false});
            for (int c = 0; c < 3; ++c) {
                const std::string detail = part + "\\detail" + std::to_string(c);
                entries.push_back({detail, true});
                for (int f = 0; f < 6; ++f)
                    entries.push_back({detail + "\\impl" + std::to_string(f) + ".hpp", false});
            }
        }
    }
    return entries;
}

TEST(EndToEndRescan, ATreeCopiedInAtOnceGivesARowForEveryEntry) {
    WatchingApp w;
    ASSERT_TRUE(w.Launch());
    const vemora::test::TestDir staging(vemora::test::TestDir::Under::kLinuxTmp);
    std::vector<std::string> expected;
    for (const auto& [name, directory] : HeaderTree()) {
        if (directory) {
            vemora::test::MakeDirectory(staging / name);
        } else {
            vemora::test::WriteTextFile(staging / name, "#pragma once\n// " + name + "\n");
        }
        expected.push_back((directory ? "目录|" : "文件|") + name);
    }
    ASSERT_EQ(expected.size(), 820u);
    ASSERT_TRUE(w.SetBox("同时监视子目录", true));
    ASSERT_TRUE(w.SetBox("目录的创建/改名/删除", true));  // folders are entries too
    ASSERT_TRUE(w.StartWatching()) << "the watch did not start";
    ListRows rows(w);

    ASSERT_TRUE(RunUnix("cp -r '" + UnixPath(vemora::win::Widen(staging.path())) + "/.' '" +
                        UnixPath(vemora::win::Widen(w.watched.path())) + "'"));
    const std::vector<std::string> missing = MissingAfterWait(rows, expected, 60000);
    EXPECT_TRUE(missing.empty()) << missing.size() << " entries without a row:" << FirstOf(missing);
    // The new folders' listings and their records name the same entries: one row each.
    WaitFor([] { return false; }, 1000);
    rows.ReadNew();
    EXPECT_TRUE(Repeated(rows).empty()) << "more than one row:" << FirstOf(Repeated(rows));
}

TEST(EndToEndRescan, ABurstThatOverflowsGivesARowForEveryFileOnDisk) {
    WatchingApp w;
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.StartWatching()) << "the watch did not start";
    ListRows rows(w);

    const std::string prefix(190, 'n');  // with "-00000.txt", 200 characters
    ASSERT_TRUE(RunUnix("cd '" + UnixPath(vemora::win::Widen(w.watched.path())) + "' && seq -f '" + prefix +
                        "-%05g.txt' 0 9999 | xargs touch"));
    std::vector<std::string> onDisk;
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW(vemora::win::Widen(w.watched / "*").c_str(), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            onDisk.push_back("文件|" + vemora::win::Narrow(found.cFileName));
    } while (FindNextFileW(find, &found));
    FindClose(find);
    ASSERT_EQ(onDisk.size(), 10000u);
    ASSERT_EQ(onDisk.front().size(), std::string("文件|").size() + 200);

    const std::vector<std::string> missing = MissingAfterWait(rows, onDisk, 120000);
    EXPECT_TRUE(missing.empty()) << missing.size() << " files without a row (" << rows.Gaps()
                                 << " gap rows):" << FirstOf(missing);
    EXPECT_GE(rows.Gaps(), 1) << "no overflow: the burst did not reach the rescan";
    WaitFor([] { return false; }, 1000);
    rows.ReadNew();
    EXPECT_TRUE(Repeated(rows).empty()) << "more than one row:" << FirstOf(Repeated(rows));
}

TEST(EndToEndRescan, RemovingTheWatchedFolderEndsTheWatchWithinThreeSeconds) {
    WatchingApp w;
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.StartWatching()) << "the watch did not start";
    ListRows rows(w);
    const ULONGLONG removed = GetTickCount64();  // before the removal: its start-up counts too
    ASSERT_TRUE(RunUnix("rm -rf '" + UnixPath(vemora::win::Widen(w.watched.path())) + "'"));
    HWND box = nullptr;
    // The gap row shows at the list's next update, which may come after the message.
    const auto gapRowLast = [&] {
        rows.ReadNew();
        return !rows.names().empty() && rows.actions().back().empty() && rows.names().back().empty();
    };
    const bool ended = WaitFor(
        [&] {
            box = w.OtherWindow();
            return box && IsWindowEnabled(w.start) && !IsWindowEnabled(w.stop) && gapRowLast();
        },
        static_cast<DWORD>(3000 - std::min<ULONGLONG>(GetTickCount64() - removed, 3000)));
    ASSERT_TRUE(ended) << "after " << GetTickCount64() - removed << " ms: start " << IsWindowEnabled(w.start)
                       << ", stop " << IsWindowEnabled(w.stop) << ", message " << (box != nullptr)
                       << ", gap row last " << gapRowLast();
    EXPECT_NE(TextOf(GetDlgItem(box, 0xFFFF)).find(vemora::win::Widen("\"" + w.watched.path() + "\"")),
              std::wstring::npos)
        << vemora::win::Narrow(TextOf(GetDlgItem(box, 0xFFFF)));
    Press(box, IDOK);
}

}  // namespace
