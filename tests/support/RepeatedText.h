#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace svo::test {

// PIECE COUNT times over: the long texts that the bound tests cut.
inline std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

} // namespace svo::test
