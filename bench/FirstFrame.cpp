// Launches a program and watches the X server until its first window shows
// a painted frame: start-up as the pupil sees it, measured from outside the
// process the same way for the program and for its floor.
//
//   sonorix_first_frame X Y RRGGBB program [arguments]
//
// The frame counts as painted once client pixel (X, Y) of the first window
// mapped has colour RRGGBB. Prints "first_frame map_ms=… frame_ms=…", both
// on a monotonic clock from just before the launch, then ends the program.
// The program finds that launch time in SONORIX_BENCH_LAUNCHED_NS.

#include "bench/Monotonic.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern char** environ;

using sonorix::bench::monotonicNs;

namespace {

double msSince(std::int64_t startNs) { return double(monotonicNs() - startNs) / 1e6; }

int fail(const char* why)
{
    std::fprintf(stderr, "sonorix_first_frame: %s\n", why);
    return 1;
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// The colour of one pixel of a window, or -1 while it cannot be read.
long pixelOf(xcb_connection_t* x, xcb_window_t window, int px, int py)
{
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(px), std::int16_t(py), 1, 1, ~0u);
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(x, cookie, nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 3)
        return -1;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    // 24-bit depth in 32-bit little-endian pixels: blue, green, red, pad.
    return long(data[2]) << 16 | long(data[1]) << 8 | long(data[0]);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 5)
        return fail("usage: sonorix_first_frame X Y RRGGBB program [arguments]");
    const int px = std::atoi(argv[1]);
    const int py = std::atoi(argv[2]);
    const long colour = std::strtol(argv[3], nullptr, 16);

    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x))
        return fail("no X server (run it under xvfb-run)");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // Be sure the server listens before the program can map anything.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const std::int64_t launched = monotonicNs();
    setenv("SONORIX_BENCH_LAUNCHED_NS", std::to_string(launched).c_str(), 1);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[4], nullptr, nullptr, argv + 4, environ) != 0)
        return fail("could not launch the program");

    auto stop = [child] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    };

    xcb_window_t window = XCB_NONE;
    double mapMs = 0;
    const int fd = xcb_get_file_descriptor(x);
    while (window == XCB_NONE) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 20'000) <= 0) {
            stop();
            return fail("no window was mapped within 20 s");
        }
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(x)}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (!mapped->override_redirect) {
                window = mapped->window;
                mapMs = msSince(launched);
                break;
            }
        }
        if (xcb_connection_has_error(x)) {
            stop();
            return fail("lost the X server");
        }
    }

    // The toolkit paints on the window's first exposure; read one pixel until it has.
    double frameMs = -1;
    while (msSince(launched) < 20'000) {
        if (pixelOf(x, window, px, py) == colour) {
            frameMs = msSince(launched);
            break;
        }
        usleep(100);
    }
    // A moment for the program to report what it measured itself.
    usleep(300'000);
    std::fflush(stdout);
    stop();
    xcb_disconnect(x);
    if (frameMs < 0)
        return fail("the window never showed the expected colour");
    std::printf("first_frame map_ms=%.3f frame_ms=%.3f\n", mapMs, frameMs);
    return 0;
}
