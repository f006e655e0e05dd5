// The cursors a skin brings, by identifier (the skin data's cursor base plus a record's
// cursor index). Whoever loads a skin with cursors registers them here; a control that takes
// the skin's cursor looks its identifier up and keeps the arrow when nothing is registered.
#pragma once

#include <windows.h>

#include <map>

namespace vemora::skin {

class SkinCursors {
  public:
    SkinCursors() = default;
    SkinCursors(const SkinCursors&) = delete;
    SkinCursors& operator=(const SkinCursors&) = delete;
    ~SkinCursors();

    // A cursor the table destroys when it is replaced or the table goes.
    void Adopt(int id, HCURSOR cursor) { Put(id, cursor, true); }
    // A shared cursor (a system one, or one of the module's resources): never destroyed.
    void Share(int id, HCURSOR cursor) { Put(id, cursor, false); }
    void Remove(int id);
    // Null when the identifier names no cursor.
    HCURSOR Find(int id) const;

  private:
    struct Entry {
        HCURSOR cursor = nullptr;
        bool owned = false;
    };
    void Put(int id, HCURSOR cursor, bool owned);
    static void Release(const Entry& entry);
    std::map<int, Entry> cursors_;
};

}  // namespace vemora::skin
