#pragma once

#include <memory>
#include <utility>

namespace svo {

// Owns a window that has no other owner and frees it however the work that uses it ends. A global
// that names the window while it exists can be bound: it is set now and cleared when the window goes.
template <typename Window> class TScopedWindow {
public:
    explicit TScopedWindow(std::unique_ptr<Window> window, Window** global = nullptr)
        : window_(std::move(window)), global_(global) {
        if (global_ != nullptr) {
            *global_ = window_.get();
        }
    }
    ~TScopedWindow() { Free(); }
    TScopedWindow(const TScopedWindow&) = delete;
    TScopedWindow& operator=(const TScopedWindow&) = delete;

    Window* Get() const { return window_.get(); }
    Window* operator->() const { return window_.get(); }
    Window& operator*() const { return *window_; }

    // Frees the window before the scope ends; later calls do nothing.
    void Free() {
        if (global_ != nullptr && *global_ == window_.get()) {
            *global_ = nullptr;
        }
        window_.reset();
    }

private:
    std::unique_ptr<Window> window_;
    Window** global_;
};

} // namespace svo
