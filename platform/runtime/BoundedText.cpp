#include "platform/runtime/BoundedText.h"

namespace svo {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at text[at], or 1 when there is none.
std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    unsigned char low = 0x80;  // the range of the byte after the lead, which rules out overlong forms,
    unsigned char high = 0xBF; // surrogates and code points beyond U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 1;
    }
    if (text.size() - at < length) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::size_t CharacterPrefixBytes(std::string_view text, std::size_t maxCharacters) {
    std::size_t at = 0;
    for (std::size_t characters = 0; characters < maxCharacters && at < text.size(); ++characters) {
        at += CharacterBytes(text, at);
    }
    return at;
}

std::string BoundedText(std::string_view text, std::size_t maxCharacters) {
    const std::size_t kept = CharacterPrefixBytes(text, maxCharacters);
    std::string bounded(text.substr(0, kept));
    if (kept < text.size()) {
        bounded += CutMark;
    }
    return bounded;
}

} // namespace svo
