// Another application beside the program: a plain X window that prints "ready <window id>" once
// it is shown and then one line for every key pressed while it has the keyboard ("key q"), so a
// test knows which of the keys it typed reached it. With "unmanaged" after its place it is a
// window the manager does not look after (override-redirect), as an input method or a launcher
// shows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const int x = argc > 1 ? std::atoi(argv[1]) : 0, y = argc > 2 ? std::atoi(argv[2]) : 0;
    const uint32_t unmanaged = argc > 3 && std::strcmp(argv[3], "unmanaged") == 0 ? 1 : 0;
    const xcb_window_t w = xcb_generate_id(c);
    // In the order of their masks: background, override-redirect, events.
    const uint32_t values[] = {screen->white_pixel, unmanaged,
                               XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                   XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, static_cast<int16_t>(x), static_cast<int16_t>(y), 200,
                      140, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const char title[] = "Outro programa";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1, title);
    const char wmClass[] = "keylog\0Keylog";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
    // Where it was asked to be: the position is the program's own choice (USPosition).
    uint32_t hints[18] = {};
    hints[0] = 1;  // USPosition
    hints[1] = static_cast<uint32_t>(x);
    hints[2] = static_cast<uint32_t>(y);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    xcb_map_window(c, w);
    xcb_flush(c);

    const uint8_t first = setup->min_keycode;
    auto* mapping = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, first, static_cast<uint8_t>(setup->max_keycode - first + 1)), nullptr);
    if (!mapping)
        return 1;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perCode = mapping->keysyms_per_keycode;

    bool ready = false;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7f) {
        case XCB_EXPOSE:
            if (!ready) {
                ready = true;
                std::printf("ready %u\n", w);
            }
            break;
        case XCB_KEY_PRESS: {
            const auto* k = reinterpret_cast<xcb_key_press_event_t*>(e);
            const xcb_keysym_t sym = syms[(k->detail - first) * perCode];
            if (sym > 0x20 && sym < 0x7f)
                std::printf("key %c\n", static_cast<char>(sym));
            else
                std::printf("key 0x%x\n", sym);
            break;
        }
        default: break;
        }
        std::fflush(stdout);
        std::free(e);
    }
    std::free(mapping);
    xcb_disconnect(c);
    return 0;
}
