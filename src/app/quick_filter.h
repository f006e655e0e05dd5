// The list's quick filter: the rows whose name contains a text, without regard to ASCII
// letter case, in the order the list shows them. It holds store indexes only, follows rows
// appended at the end of the shown order and rows dropped from the store's front.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// A case-insensitive substring test prepared once for many texts.
class TextFinder {
  public:
    explicit TextFinder(std::string_view needle);
    bool In(std::string_view text) const;

  private:
    std::string folded_;
    char lower_ = 0, upper_ = 0;  // the first character in both cases
};

class QuickFilter {
  public:
    bool Active() const { return !text_.empty(); }
    const std::string& Text() const { return text_; }
    size_t size() const { return rows_.size(); }
    size_t StoreIndex(size_t shown) const { return rows_[shown]; }

    // Filters the first shownCount rows of the shown order; an empty text shows all again.
    // storeIndexOf(shown) and nameOf(storeIndex) describe the list.
    template <class StoreIndexOf, class NameOf>
    void Apply(std::string_view text, size_t shownCount, StoreIndexOf storeIndexOf, NameOf nameOf) {
        text_ = text;
        rows_.clear();
        filteredUpTo_ = shownCount;
        if (!Active()) return;
        const TextFinder finder(text_);
        for (size_t shown = 0; shown < shownCount; ++shown) {
            const size_t row = storeIndexOf(shown);
            if (finder.In(nameOf(row))) rows_.push_back(static_cast<uint32_t>(row));
        }
    }
    // Rows appended to the store since, which the shown order has at its end as they arrived.
    template <class NameOf>
    void Extend(size_t storeCount, NameOf nameOf) {
        if (!Active()) {
            filteredUpTo_ = storeCount;
            return;
        }
        const TextFinder finder(text_);
        for (size_t row = filteredUpTo_; row < storeCount; ++row) {
            if (finder.In(nameOf(row))) rows_.push_back(static_cast<uint32_t>(row));
        }
        filteredUpTo_ = storeCount;
    }
    void DropFront(size_t count);  // the store dropped its oldest count rows
    void Restart() {               // the store was emptied; the text stays
        rows_.clear();
        filteredUpTo_ = 0;
    }
    void Clear() {
        Apply(
            {}, 0, [](size_t i) { return i; }, [](size_t) { return std::string_view(); });
    }
    // Shown index of a store index, or -1 when the filter hides it.
    long long ShownIndex(size_t storeIndex) const;

  private:
    std::string text_;
    std::vector<uint32_t> rows_;
    size_t filteredUpTo_ = 0;  // store rows below this have been looked at
};

}  // namespace vemora
