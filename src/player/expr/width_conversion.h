// Full-width and half-width forms of code page 932 text (the hankaku and zenkaku functions).
#pragma once

#include <string>
#include <string_view>

namespace wrenly::expr {

// Both read the text up to its first zero byte; characters without a form of the other width
// are kept as they are.

// Full-width ASCII forms, the full-width space, full-width katakana (voiced and semi-voiced ones
// as two characters: ガ becomes ｶﾞ) and the Japanese punctuation that has a half-width form.
std::string ToHalfWidth(std::string_view s);

// ASCII letters, digits, symbols and the blank, and half-width katakana; a voiced or semi-voiced
// mark joins the katakana before it when code page 932 has the combined character (ｶﾞ becomes ガ).
std::string ToFullWidth(std::string_view s);

}  // namespace wrenly::expr
