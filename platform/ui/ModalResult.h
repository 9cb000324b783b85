#pragma once

namespace svo {

// A modal showing goes on while its window's modal result is mrNone.
using TModalResult = int;

inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

} // namespace svo
