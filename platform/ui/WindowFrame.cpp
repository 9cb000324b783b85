#include "platform/ui/WindowFrame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace svo {

namespace {

// A window manager answers at once; one that announces the request and never answers costs this much
// for each window.
constexpr int AnswerWaitMilliseconds = 500;

struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using TReply = std::unique_ptr<Reply, TFreeReply>;

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

TReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type, uint32_t longs) {
    return TReply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, longs), nullptr));
}

std::optional<uint32_t> WindowProperty(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property) {
    const auto reply = Property(connection, window, property, XCB_ATOM_WINDOW, 1);
    if (reply == nullptr || reply->format != 32 || reply->value_len != 1) {
        return std::nullopt;
    }
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// A window manager that has gone leaves its announcements on the root window; the check window that
// names itself tells that one runs.
bool WindowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<uint32_t> checkWindow = WindowProperty(connection, root, check);
    if (!checkWindow || WindowProperty(connection, *checkWindow, check) != checkWindow) {
        return false;
    }
    const auto reply = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (reply == nullptr || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = atoms + reply->value_len;
    return std::find(atoms, end, request) != end;
}

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const auto reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (reply == nullptr || reply->format != 32 || reply->value_len != 4) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                    static_cast<int>(value[3]));
}

// A stand-in: an unmapped window with every property of the real one (type, decoration and size
// hints, class), so that the window manager decorates it alike. Asked about the real window, a window
// manager may also send it the geometry it had at that moment, which Qt would take for the window's
// although Qt hands a hidden window its geometry only when showing it.
class TStandIn {
public:
    TStandIn(xcb_connection_t* connection, xcb_window_t original, xcb_window_t root)
        : connection_(connection), window_(xcb_generate_id(connection)) {
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const TReply<xcb_list_properties_reply_t> names(
            xcb_list_properties_reply(connection, xcb_list_properties(connection, original), nullptr));
        if (names == nullptr) {
            return;
        }
        const xcb_atom_t* atoms = xcb_list_properties_atoms(names.get());
        for (int i = 0; i < xcb_list_properties_atoms_length(names.get()); ++i) {
            const auto value = Property(connection, original, atoms[i], XCB_GET_PROPERTY_TYPE_ANY, 1u << 20);
            if (value != nullptr && value->format != 0) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_, atoms[i], value->type,
                                    value->format, value->value_len, xcb_get_property_value(value.get()));
            }
        }
    }
    ~TStandIn() {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }
    TStandIn(const TStandIn&) = delete;
    TStandIn& operator=(const TStandIn&) = delete;

    xcb_window_t Window() const { return window_; }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
};

// Asks the window manager for the frame that it would give the window as its properties stand now,
// and waits for the answer without processing any message.
std::optional<QMargins> RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const TReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (tree == nullptr || !WindowManagerAnswers(connection, tree->root, request)) {
        return std::nullopt;
    }
    const TStandIn standIn(connection, window, tree->root);
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    xcb_delete_property(connection, standIn.Window(), extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = standIn.Window();
    message.type = request;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const QDeadlineTimer deadline(AnswerWaitMilliseconds);
    for (;;) {
        if (std::optional<QMargins> answer = FrameExtents(connection, standIn.Window(), extents)) {
            return answer;
        }
        if (deadline.hasExpired()) {
            return std::nullopt;
        }
        QThread::msleep(1);
    }
}

bool Mapped(xcb_connection_t* connection, xcb_window_t window) {
    const TReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply != nullptr && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

} // namespace

QMargins ExpectedFrameMargins(QWidget& window) {
    if (!window.isWindow()) {
        return {};
    }
    window.winId();
    QWindow* handle = window.windowHandle();
    const QMargins known = handle->frameMargins();
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return known;
    }
    const auto id = static_cast<xcb_window_t>(handle->winId());
    // A window on the screen has its frame, and the window manager has said which.
    if (Mapped(connection, id)) {
        return FrameExtents(connection, id, Atom(connection, "_NET_FRAME_EXTENTS")).value_or(known);
    }
    return RequestFrameExtents(connection, id).value_or(known);
}

void KeepEmptyCaptionEmpty(QWidget& window) {
    if (!window.isWindow() || !window.windowTitle().isEmpty() || window.windowHandle() == nullptr) {
        return;
    }
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    // A window manager names a window without a name itself ("Unnamed Window"); a blank it shows as
    // the empty caption bar that the window has.
    constexpr char Blank = ' ';
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.windowHandle()->winId()),
                        Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), 8, 1, &Blank);
    xcb_flush(connection);
}

} // namespace svo
