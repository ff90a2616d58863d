#include "platform/x11.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace x11 {
namespace {

xcb_connection_t* connection()
{
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* r)
{
    return Owned<Reply>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    auto reply = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    if (a != XCB_ATOM_NONE)
        known.insert(key, a);
    return a;
}

// The windows a window property of the root names; found is false when it is not set.
QList<Window> rootWindows(xcb_connection_t* c, const char* property, bool* found = nullptr)
{
    QList<Window> ids;
    if (found)
        *found = false;
    const xcb_atom_t a = atom(c, property);
    if (a == XCB_ATOM_NONE)
        return ids;
    auto reply = own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root(c), a, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return ids;
    if (found)
        *found = true;
    const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        ids << values[i];
    return ids;
}

// The time of the operator's last input to the program's own windows: a request stamped with
// it loses to whatever the operator did since, a click in another application included. Only
// input counts: the manager changes its properties after that click as well, and the server
// stamps those changes later than the click.
xcb_timestamp_t& lastTime()
{
    static xcb_timestamp_t time = XCB_CURRENT_TIME;
    return time;
}

// Qt takes the pointer (and touch) through XInput 2: its presses come as generic events of that
// extension, not as the core ones.
uint8_t inputExtension(xcb_connection_t* c)
{
    static int opcode = -1;
    if (opcode < 0) {
        const char name[] = "XInputExtension";
        auto reply = own(xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr));
        opcode = reply && reply->present ? reply->major_opcode : 0;
    }
    return static_cast<uint8_t>(opcode);
}

// The part of an XInput 2 device event that a key, button or touch event shares.
struct DeviceEvent {
    uint8_t response_type;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t event_type;
    uint16_t deviceid;
    xcb_timestamp_t time;
    uint32_t detail;
    xcb_window_t root;
    xcb_window_t event;
};

// XInput 2 event types: key and button presses and releases, a touch begun and ended.
bool isPress(uint16_t type) { return (type >= 2 && type <= 5) || type == 18 || type == 20; }

void noteTime(xcb_connection_t* c, const xcb_generic_event_t* e)
{
    xcb_timestamp_t t = XCB_CURRENT_TIME;
    switch (e->response_type & 0x7f) {
    // The core events come only for the program's own windows.
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: t = reinterpret_cast<const xcb_key_press_event_t*>(e)->time; break;
    case XCB_GE_GENERIC: {
        const auto* d = reinterpret_cast<const DeviceEvent*>(e);
        if (d->extension == inputExtension(c) && d->extension != 0 && isPress(d->event_type) && ours(d->event))
            t = d->time;
        break;
    }
    // A click on the close box of a window's frame reaches the program as the manager's request
    // to close it, stamped with the time of the click.
    case XCB_CLIENT_MESSAGE: {
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->format == 32 && m->type == atom(c, "WM_PROTOCOLS") &&
            m->data.data32[0] == atom(c, "WM_DELETE_WINDOW") && ours(m->window))
            t = m->data.data32[1];
        break;
    }
    default: break;
    }
    if (t != XCB_CURRENT_TIME && (lastTime() == XCB_CURRENT_TIME || isLater(t, lastTime())))
        lastTime() = t;
}

}  // namespace

bool available() { return connection() != nullptr; }

bool ours(Window w)
{
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && window->winId() == w)
            return true;
    return false;
}

bool isLater(quint32 a, quint32 b) { return static_cast<qint32>(a - b) > 0; }

Window inputFocus()
{
    xcb_connection_t* c = connection();
    if (!c)
        return 0;
    auto reply = own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!reply || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT || reply->focus == root(c))
        return 0;
    return reply->focus;
}

Window activeWindow()
{
    xcb_connection_t* c = connection();
    return c ? rootWindows(c, "_NET_ACTIVE_WINDOW").value(0) : 0;
}

QList<Window> managedWindows(bool* known)
{
    xcb_connection_t* c = connection();
    if (!c) {
        *known = false;
        return {};
    }
    return rootWindows(c, "_NET_CLIENT_LIST", known);
}

Window managerWindow()
{
    xcb_connection_t* c = connection();
    return c ? rootWindows(c, "_NET_SUPPORTING_WM_CHECK").value(0) : 0;
}

Window parentOf(Window w)
{
    xcb_connection_t* c = connection();
    if (!c || w == 0)
        return 0;
    auto reply = own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!reply || reply->parent == reply->root)
        return 0;
    return reply->parent;
}

void setInputFocus(Window w)
{
    xcb_connection_t* c = connection();
    // Without a time of the operator's own the request could not lose to anyone: none is made.
    if (!c || w == 0 || lastTime() == XCB_CURRENT_TIME)
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, lastTime());
    xcb_flush(c);
}

namespace {

// The server's time now: a property of a window of a connection of its own changes, and the
// server stamps the change. The connection is opened once and kept; 0 when it cannot be had.
xcb_timestamp_t serverTime()
{
    static xcb_connection_t* own = nullptr;
    static xcb_window_t window = 0;
    static xcb_atom_t property = XCB_ATOM_NONE;
    if (!own) {
        own = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(own))
            return XCB_CURRENT_TIME;
        window = xcb_generate_id(own);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(own)).data;
        xcb_create_window(own, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        property = atom(own, "_ETIQUETAS_TIME");
    }
    if (xcb_connection_has_error(own) || property == XCB_ATOM_NONE)
        return XCB_CURRENT_TIME;
    xcb_change_property(own, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(own);
    // Nothing else comes on this connection; the server answers at once.
    while (xcb_generic_event_t* e = xcb_wait_for_event(own)) {
        const bool stamped = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t time = stamped ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : 0;
        std::free(e);
        if (stamped)
            return time;
    }
    return XCB_CURRENT_TIME;
}

}  // namespace

void setInputFocusNow(Window w)
{
    xcb_connection_t* c = connection();
    if (!c || w == 0)
        return;
    const xcb_timestamp_t now = serverTime();
    if (now == XCB_CURRENT_TIME)
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, now);
    xcb_flush(c);
}

quint32 lastInputTime() { return lastTime(); }

bool requestActive(Window w)
{
    xcb_connection_t* c = connection();
    if (!c || w == 0 || lastTime() == XCB_CURRENT_TIME)
        return false;
    const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    if (active == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = active;
    e.data.data32[0] = 1;  // source: an application
    e.data.data32[1] = lastTime();
    xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}

void skipTaskBar(Window w, bool shown)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    if (!shown) {
        // Qt adds its own states to what the property holds when it maps the window.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, state, XCB_ATOM_ATOM, 32, 1, &skip);
    } else {
        // A mapped window asks the manager (add = 1; source 1: an application).
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = state;
        e.data.data32[0] = 1;
        e.data.data32[1] = skip;
        e.data.data32[3] = 1;
        xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c);
}

namespace {

// Receives the queued calls of a watch, and drops them once the watch is gone.
QObject* callTarget()
{
    static QPointer<QObject> target;
    if (!target)
        target = new QObject(qGuiApp);
    return target;
}

}  // namespace

Watch::Watch(std::function<void()> changed) : changed_(std::move(changed))
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // The manager's active window and list of windows are properties of the root window: their
    // changes come only to a program that listens for them there (added to what Qt listens for).
    auto attributes = own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root(c)), nullptr));
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root(c), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    qGuiApp->installNativeEventFilter(this);
}

Watch::~Watch()
{
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool Watch::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if (xcb_connection_t* c = connection())
        noteTime(c, e);
    bool changed = false;
    switch (e->response_type & 0x7f) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: changed = true; break;
    case XCB_PROPERTY_NOTIFY: {
        xcb_connection_t* c = connection();
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        changed = c && p->window == root(c) &&
                  (p->atom == atom(c, "_NET_ACTIVE_WINDOW") || p->atom == atom(c, "_NET_CLIENT_LIST"));
        break;
    }
    default: break;
    }
    if (changed && !queued_) {
        // After Qt has handled the event, so its own view of the focus is up to date.
        queued_ = true;
        QMetaObject::invokeMethod(
            callTarget(),
            [this, alive = std::weak_ptr<bool>(alive_)] {
                if (alive.expired())
                    return;
                queued_ = false;
                changed_();
            },
            Qt::QueuedConnection);
    }
    return false;
}

}  // namespace x11
