#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace svo {

// Every text a user is shown is cut past a bound, so that a file of one huge line or cell costs
// seconds, not gigabytes. A value quoted in a message keeps this many characters, so that the
// message for any ordinary cell is the whole cell...
inline constexpr std::size_t QuotedValueLength = 100;
// ...and a line in a window this many.
inline constexpr std::size_t ShownLineLength = 10'000;

// What follows a cut text: "…" in UTF-8.
inline constexpr std::string_view CutMark = "\xE2\x80\xA6";

// The bytes that text's first maxCharacters characters take. A character is a well-formed UTF-8
// sequence or else one byte, so that a cut never splits a UTF-8 character and a Latin-1 text is cut
// after as many bytes.
std::size_t CharacterPrefixBytes(std::string_view text, std::size_t maxCharacters);

// text when it has at most maxCharacters characters; otherwise its first maxCharacters and CutMark.
std::string BoundedText(std::string_view text, std::size_t maxCharacters);

} // namespace svo
