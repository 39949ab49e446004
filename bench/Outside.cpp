// What a pupil waits for, seen from outside the process on the X server:
// launches a program, presses it with real input (XTest) and learns from
// the server's damage reports (DAMAGE) when each of its windows was painted.
//
//   sonorix_outside [--openings K] [--exercise N PLAN] [--inputs] program [arguments]
//
// Always: the launch to the first window mapped and to its first frame
// painted (client pixel 10, 200 of the menu's background colour, as
// bench/Floor.h says), and whether that frame was already the whole menu.
// With --exercise, after the moment a pupil takes to read the menu, exercise
// N's item is clicked (when PLAN names one) and "СТАРТ" pressed K times, the
// window closed each time as a window manager closes it: the press to the
// new window mapped, to its first frame, to its last frame before it stays
// still. With --inputs, the exercise is then opened once more and answered
// with its key step by step, each input timed from the press to the last
// frame it caused. Nothing is polled: the watcher sleeps until the server
// reports. Prints one line per figure, times in ms on a monotonic clock.

#include "bench/Monotonic.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

using sonorix::bench::monotonicNs;

namespace {

double msBetween(std::int64_t from, std::int64_t to) { return double(to - from) / 1e6; }

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// Where the menu (and its floor) shows its bare background once painted.
constexpr int ProbeX = 10;
constexpr int ProbeY = 200;
constexpr std::uint32_t MenuBackground = 0xF0CAA6;
// How long a window must stay unpainted to count as still.
constexpr std::int64_t QuietNs = 150'000'000;
// The moment a pupil takes to read the menu: what it prepares after its
// first frame (the pictures, one an idle turn) is done by then on two cores.
constexpr std::int64_t PupilPauseNs = 1'000'000'000;
// Inputs timed of each kind in one answer; the rest (most of them moves
// through an open list) are only made, so that a run stays short.
constexpr int TimedOfEachKind = 6;

struct Window {
    bool overrideRedirect = false;
    std::int64_t created = 0;
    std::int64_t mapped = 0;  // 0: not (yet) mapped
    std::int64_t firstDamage = 0;
    std::int64_t lastDamage = 0;
    int frames = 0;
};

struct Step {
    std::string type;  // click or key
    std::string kind;
    int x = 0, y = 0;
    std::string key;
};

struct Plan {
    int startX = 0, startY = 0;
    std::optional<std::pair<int, int>> item;
    std::vector<Step> steps;
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "sonorix_outside: %s\n", why.c_str());
    std::exit(1);
}

Plan readPlan(const char* path, int exercise)
{
    std::ifstream in(path);
    if (!in)
        fail(std::string("cannot read the plan ") + path);
    Plan plan;
    int current = 0;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "start")
            words >> plan.startX >> plan.startY;
        else if (word == "exercise") {
            words >> current;
            found = found || current == exercise;
        } else if (current == exercise && word == "item") {
            int x = 0, y = 0;
            words >> x >> y;
            plan.item = std::pair{x, y};
        } else if (current == exercise && (word == "click" || word == "key")) {
            Step step;
            step.type = word;
            words >> step.kind;
            if (word == "click")
                words >> step.x >> step.y;
            else
                words >> step.key;
            plan.steps.push_back(step);
        }
    }
    if (!found && exercise > 0)
        fail("the plan has no such exercise");
    return plan;
}

class Watcher {
public:
    Watcher()
    {
        int screenNumber = 0;
        x_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(x_))
            fail("no X server (run it under xvfb-run)");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root_ = screens.data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(x_, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            fail("the X server has no DAMAGE or no XTEST extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
        readKeyboard();
    }
    ~Watcher() { xcb_disconnect(x_); }

    void sync() { free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr)); }

    // Reads what the server reported until `until` (monotonic ns) or until `done` says so.
    template <class Done>
    bool pump(std::int64_t until, Done done)
    {
        const int fd = xcb_get_file_descriptor(x_);
        while (true) {
            // One moment for what arrived together: the rectangles of one frame.
            const std::int64_t arrived = monotonicNs();
            while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(x_)})
                take(event.get(), arrived);
            if (xcb_connection_has_error(x_))
                fail("lost the X server");
            if (done())
                return true;
            const std::int64_t now = monotonicNs();
            if (now >= until)
                return false;
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, int((until - now) / 1'000'000) + 1);
        }
    }

    // Waits until no window of the program has been painted for QuietNs.
    void waitStill(xcb_window_t except = XCB_NONE, std::int64_t limitNs = 5'000'000'000)
    {
        const std::int64_t deadline = monotonicNs() + limitNs;
        while (monotonicNs() < deadline) {
            const std::int64_t last = lastDamage(except);
            pump(std::max(last, monotonicNs()) + QuietNs, [] { return false; });
            if (lastDamage(except) == last)
                return;
        }
    }

    // The last frame of any window but `except`.
    std::int64_t lastDamage(xcb_window_t except = XCB_NONE) const
    {
        std::int64_t last = 0;
        for (const auto& [id, window] : windows_)
            if (id != except)
                last = std::max(last, window.lastDamage);
        return last;
    }

    long pixel(xcb_window_t window, int px, int py)
    {
        const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(px), std::int16_t(py), 1, 1, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 3)
            return -1;
        const std::uint8_t* data = xcb_get_image_data(image.get());
        return long(data[2]) << 16 | long(data[1]) << 8 | long(data[0]);
    }

    std::string image(xcb_window_t window)
    {
        const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
        if (!size)
            return {};
        const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, size->width, size->height, ~0u), nullptr));
        if (!image)
            return {};
        return std::string(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
                           std::size_t(xcb_get_image_data_length(image.get())));
    }

    std::pair<int, int> onScreen(xcb_window_t window, int cx, int cy)
    {
        const Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
            x_, xcb_translate_coordinates(x_, window, root_, std::int16_t(cx), std::int16_t(cy)), nullptr));
        if (!at)
            fail("a window went before it was pressed");
        return {at->dst_x, at->dst_y};
    }

    void moveTo(xcb_window_t window, int cx, int cy)
    {
        const auto [sx, sy] = onScreen(window, cx, cy);
        xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(sx), std::int16_t(sy), 0);
        xcb_flush(x_);
    }

    // Press and release, sent together as a hand's quick click; returns the moment they left.
    std::int64_t click()
    {
        xcb_test_fake_input(x_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const std::int64_t at = monotonicNs();
        xcb_flush(x_);
        return at;
    }

    std::int64_t key(const std::string& name)
    {
        const auto found = keycodes_.find(keysymOf(name));
        if (found == keycodes_.end())
            fail("no key " + name);
        xcb_test_fake_input(x_, XCB_KEY_PRESS, found->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_KEY_RELEASE, found->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const std::int64_t at = monotonicNs();
        xcb_flush(x_);
        return at;
    }

    // As a window manager closes a window: WM_DELETE_WINDOW.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(x_);
    }

    std::map<xcb_window_t, Window>& windows() { return windows_; }

private:
    void take(const xcb_generic_event_t* event, std::int64_t now)
    {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (created->parent != root_)
                return;
            Window& window = windows_[created->window];
            window = Window{};
            window.created = now;
            window.overrideRedirect = created->override_redirect;
            // Watched before it can be mapped, so no frame of it is missed.
            xcb_damage_create(x_, xcb_generate_id(x_), created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(x_);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            const auto found = windows_.find(mapped->window);
            if (found != windows_.end() && !found->second.mapped)
                found->second.mapped = now;
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            const auto found = windows_.find(unmapped->window);
            if (found != windows_.end())
                found->second.mapped = 0;
        } else if (type == damageEvent_) {
            const auto* damaged = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            const auto found = windows_.find(damaged->drawable);
            if (found == windows_.end())
                return;
            Window& window = found->second;
            if (!window.firstDamage)
                window.firstDamage = now;
            if (window.lastDamage != now)
                ++window.frames;
            window.lastDamage = now;
        }
    }

    xcb_atom_t atom(const char* name)
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    static std::uint32_t keysymOf(const std::string& name)
    {
        static const std::map<std::string, std::uint32_t> known{
            {"Home", 0xff50}, {"Left", 0xff51},   {"Up", 0xff52},     {"Right", 0xff53}, {"Down", 0xff54},
            {"End", 0xff57},  {"Return", 0xff0d}, {"Escape", 0xff1b}, {"Tab", 0xff09},   {"Space", 0x20}};
        const auto found = known.find(name);
        if (found == known.end())
            fail("the plan names a key this watcher does not know: " + name);
        return found->second;
    }

    void readKeyboard()
    {
        const xcb_setup_t* setup = xcb_get_setup(x_);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        const Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
            x_, xcb_get_keyboard_mapping(x_, xcb_keycode_t(first), std::uint8_t(count)), nullptr));
        if (!map)
            fail("cannot read the keyboard map");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int code = 0; code < count; ++code)
            for (int level = 0; level < map->keysyms_per_keycode; ++level) {
                const xcb_keysym_t sym = syms[code * map->keysyms_per_keycode + level];
                if (sym && !keycodes_.count(sym))
                    keycodes_[sym] = xcb_keycode_t(first + code);
            }
    }

    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    int damageEvent_ = -1;
    std::map<xcb_window_t, Window> windows_;
    std::map<std::uint32_t, xcb_keycode_t> keycodes_;
};

// A window of the program mapped after `since` that is not a popup, if any.
std::optional<xcb_window_t> newlyMapped(Watcher& watcher, std::int64_t since)
{
    for (const auto& [id, window] : watcher.windows())
        if (window.mapped >= since && window.mapped && !window.overrideRedirect)
            return id;
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[])
{
    int openings = 0;
    int exercise = 0;
    const char* planPath = nullptr;
    bool inputs = false;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        const std::string option = argv[first];
        if (option == "--openings" && first + 1 < argc)
            openings = std::atoi(argv[++first]);
        else if (option == "--exercise" && first + 2 < argc) {
            exercise = std::atoi(argv[++first]);
            planPath = argv[++first];
        } else if (option == "--inputs")
            inputs = true;
        else
            fail("unknown option " + option);
    }
    if (first >= argc)
        fail("usage: sonorix_outside [--openings K] [--exercise N PLAN] [--inputs] program [arguments]");
    const Plan plan = planPath ? readPlan(planPath, exercise) : Plan{};

    Watcher watcher;
    const std::int64_t launched = monotonicNs();
    setenv("SONORIX_BENCH_LAUNCHED_NS", std::to_string(launched).c_str(), 1);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0)
        fail("could not launch the program");
    const auto stop = [child] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    };

    // The menu: the first ordinary window mapped, painted once its probe shows the background.
    std::optional<xcb_window_t> menu;
    std::int64_t menuPainted = 0;
    std::string menuAtFirstFrame;
    const bool shown = watcher.pump(launched + 20'000'000'000LL, [&] {
        if (!menu)
            menu = newlyMapped(watcher, launched);
        if (!menu)
            return false;
        const Window& window = watcher.windows()[*menu];
        if (!window.firstDamage || window.lastDamage == menuPainted)
            return false;
        menuPainted = window.lastDamage;
        if (watcher.pixel(*menu, ProbeX, ProbeY) != long(MenuBackground))
            return false;
        menuAtFirstFrame = watcher.image(*menu);
        return true;
    });
    if (!shown) {
        stop();
        fail("the menu was never painted within 20 s");
    }
    watcher.waitStill();
    const bool menuWhole = watcher.image(*menu) == menuAtFirstFrame;
    std::printf("menu mapped_ms=%.3f painted_ms=%.3f whole=%d\n", msBetween(launched, watcher.windows()[*menu].mapped),
                msBetween(launched, menuPainted), int(menuWhole));
    std::fflush(stdout);

    if (openings > 0) {
        watcher.pump(monotonicNs() + PupilPauseNs, [] { return false; });
        if (plan.item) {
            watcher.moveTo(*menu, plan.item->first, plan.item->second);
            watcher.click();
            watcher.waitStill();
        }
        const auto open = [&](int round, bool print) -> std::optional<xcb_window_t> {
            watcher.moveTo(*menu, plan.startX, plan.startY);
            watcher.waitStill();  // whatever the pointer's arrival repainted
            const std::int64_t pressed = watcher.click();
            std::optional<xcb_window_t> opened;
            std::string atFirstFrame;
            watcher.pump(pressed + 10'000'000'000LL, [&] {
                for (const auto& [id, window] : watcher.windows())
                    if (id != *menu && !window.overrideRedirect && window.created >= pressed && window.firstDamage)
                        opened = id;
                return opened.has_value();
            });
            if (!opened) {
                stop();
                fail("no window was painted within 10 s of \"СТАРТ\"");
            }
            atFirstFrame = watcher.image(*opened);
            watcher.waitStill(*menu);
            const Window& window = watcher.windows()[*opened];
            if (print)
                std::printf("open %d mapped_ms=%.3f painted_ms=%.3f last_ms=%.3f frames=%d whole=%d\n", round,
                            window.mapped ? msBetween(pressed, window.mapped) : -1.0,
                            msBetween(pressed, window.firstDamage), msBetween(pressed, window.lastDamage),
                            window.frames, int(watcher.image(*opened) == atFirstFrame));
            std::fflush(stdout);
            return opened;
        };
        for (int round = 1; round <= openings; ++round) {
            const std::optional<xcb_window_t> opened = open(round, true);
            watcher.close(*opened);
            watcher.pump(monotonicNs() + 5'000'000'000LL, [&] { return !watcher.windows()[*opened].mapped; });
            watcher.waitStill();
        }
        if (inputs) {
            const std::optional<xcb_window_t> window = open(0, false);
            std::map<std::string, int> timed;
            for (const Step& step : plan.steps) {
                if (++timed[step.kind] > TimedOfEachKind) {
                    if (step.type == "click") {
                        watcher.moveTo(*window, step.x, step.y);
                        watcher.click();
                    } else {
                        watcher.key(step.key);
                    }
                    watcher.pump(monotonicNs() + 20'000'000, [] { return false; });
                    continue;
                }
                if (step.type == "click")
                    watcher.moveTo(*window, step.x, step.y);
                watcher.waitStill(*menu);  // hover looks, and the untimed inputs before, are not this input's
                // Frames of any window but the menu, which the exercise's input does not touch.
                std::map<xcb_window_t, int> framesBefore;
                for (const auto& [id, w] : watcher.windows())
                    framesBefore[id] = w.frames;
                const std::int64_t pressed = step.type == "click" ? watcher.click() : watcher.key(step.key);
                watcher.waitStill(*menu);
                int frames = 0;
                for (const auto& [id, w] : watcher.windows()) {
                    if (id == *menu || w.frames == framesBefore[id])
                        continue;
                    frames += w.frames - framesBefore[id];
                }
                const std::int64_t last = watcher.lastDamage(*menu);
                if (!frames || last < pressed)
                    std::printf("input %s none\n", step.kind.c_str());
                else
                    std::printf("input %s last_ms=%.3f frames=%d\n", step.kind.c_str(), msBetween(pressed, last),
                                frames);
                std::fflush(stdout);
            }
        }
    }
    stop();
    return 0;
}
