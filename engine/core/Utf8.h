#pragma once
// UTF-8, read and written the same way everywhere: the text widgets, the
// fonts, the state files and the text table generator.
//
// The one rule for bad bytes: a byte that cannot start a character reads as
// one U+FFFD; so does a sequence whose first byte names its length and that
// is cut short (the bytes read so far go with it), overlong, a surrogate or
// past U+10FFFF. A read never goes past the end of the text. Header only, so
// the build's own tools use it without a library.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at text[i] (i < text.size()) into c and moves i past
// what was read; false, with c U+FFFD, when the rule above replaces it.
inline bool ReadUtf8(std::string_view text, std::size_t& i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    c = kReplacementCharacter;
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        c = lead;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07u, minimum = 0x10000;
    } else {
        ++i;
        return false;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || (byte(j) & 0xC0) != 0x80) {
            i = j;
            return false;
        }
        value = (value << 6) | (byte(j) & 0x3Fu);
    }
    i = j;
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    c = value;
    return true;
}

inline char32_t DecodeUtf8At(std::string_view text, std::size_t& i) {
    char32_t c = 0;
    ReadUtf8(text, i, c);
    return c;
}

// The byte length of the well-formed character at text[at], or 0.
inline std::size_t Utf8Length(std::string_view text, std::size_t at) {
    std::size_t end = at;
    char32_t c = 0;
    return ReadUtf8(text, end, c) ? end - at : 0;
}

// A character written at the end of out; a surrogate or a value past
// U+10FFFF, which have no UTF-8 form, is written as U+FFFD.
inline void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

inline std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(DecodeUtf8At(text, i));
    return out;
}

inline std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace engine
