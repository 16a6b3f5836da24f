#include "core/db/text_collation.h"

#include <QChar>

#include <algorithm>

namespace text_collation {
namespace {

// Reads the code point at s[i] and moves i past it; a malformed byte stands for itself.
char32_t next(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    }
    if (lead >= 0xF8 || i + extra >= s.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

char32_t folded(std::string_view s, std::size_t& i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b >= 'A' && b <= 'Z' ? char32_t(b + ('a' - 'A')) : char32_t(b);
    }
    return QChar::toCaseFolded(next(s, i));
}

// The longer text's rest against the blanks that pad the shorter one.
int restAgainstBlanks(std::string_view rest) {
    for (const char c : rest) {
        if (c != ' ') return static_cast<unsigned char>(c) < ' ' ? -1 : 1;
    }
    return 0;
}

}  // namespace

int compare(std::string_view a, std::string_view b) {
    // Equal bytes are equal characters: the common start is passed over at once, back to where
    // a character begins in both (a byte that continues a character may belong to one that the
    // two texts go on differently).
    const auto continues = [](std::string_view s, std::size_t at) {
        return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
    };
    std::size_t same = 0;
    const std::size_t shorter = std::min(a.size(), b.size());
    while (same < shorter && a[same] == b[same]) ++same;
    while (same > 0 && (continues(a, same) || continues(b, same))) --same;
    std::size_t i = same;
    std::size_t j = same;
    while (i < a.size() && j < b.size()) {
        const char32_t x = folded(a, i);
        const char32_t y = folded(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return restAgainstBlanks(a.substr(i));
    if (j < b.size()) return -restAgainstBlanks(b.substr(j));
    return 0;
}

int sqliteCompare(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compare(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                   std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

}  // namespace text_collation
