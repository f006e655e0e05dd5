/*
 * Holds the out-of-line parts of the filter. TextFinder folds only ASCII letters, so every other
 * byte of a UTF-8 name must match exactly. QuickFilter renumbers its stored rows when the store
 * drops rows.
 */
#include "app/quick_filter.h"

#include <algorithm>

namespace vemora {
namespace {

char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

TextFinder::TextFinder(std::string_view needle) : folded_(needle) {
    for (char& c : folded_) c = Fold(c);
    if (!folded_.empty()) {
        lower_ = folded_[0];
        upper_ = lower_ >= 'a' && lower_ <= 'z' ? static_cast<char>(lower_ - 'a' + 'A') : lower_;
    }
}

// Candidates come from a scan for the first character in either case; only they are compared.
bool TextFinder::In(std::string_view text) const {
    const size_t n = folded_.size();
    if (n == 0) return true;
    if (text.size() < n) return false;
    const size_t last = text.size() - n;
    // For the needle "Ab" in "xaB": at i = 1 the 'a' matches lower_, then Fold('B') equals 'b', so
    // the text matches.
    for (size_t i = 0; i <= last; ++i) {
        const char c = text[i];
        if (c != lower_ && c != upper_) continue;
        size_t k = 1;
        while (k < n && Fold(text[i + k]) == folded_[k]) ++k;
        if (k == n) return true;
    }
    return false;
}

void QuickFilter::DropFront(size_t count) {
    const auto kept = std::remove_if(rows_.begin(), rows_.end(), [&](uint32_t row) { return row < count; });
    rows_.erase(kept, rows_.end());
    // The rows that remain shift down by count, so rows [2, 5, 9] with count 4 become [1, 5].
    for (uint32_t& row : rows_) row -= static_cast<uint32_t>(count);
    filteredUpTo_ = filteredUpTo_ > count ? filteredUpTo_ - count : 0;
}

long long QuickFilter::ShownIndex(size_t storeIndex) const {
    // rows_ follows the shown order, so the position found is the shown index.
    const auto at = std::find(rows_.begin(), rows_.end(), static_cast<uint32_t>(storeIndex));
    return at == rows_.end() ? -1 : at - rows_.begin();
}

}  // namespace vemora
