#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace svo {

// Shows the exception being handled in the platform's error box; never throws. Call only inside a
// catch block.
void ReportCurrentException() noexcept;

// Runs one event handler: an exception that leaves it is shown in the platform's error box and the
// program goes on.
template <typename Handler> void RunGuarded(Handler&& handler) noexcept {
    try {
        std::invoke(std::forward<Handler>(handler));
    } catch (...) {
        ReportCurrentException();
    }
}

// Wraps a handler for QObject::connect so that it runs inside the guard; the handler may take the
// signal's leading arguments or none.
template <typename Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)]<typename... Args>(
        Args && ... args) mutable requires std::invocable<Handler&, Args...> {
        RunGuarded([&] { std::invoke(handler, std::forward<Args>(args)...); });
    };
}

} // namespace svo
