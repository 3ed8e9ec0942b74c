// Times a program's start-up from outside, on the X server it draws on (DISPLAY):
//
//   bench-launch [--splash-only | --at-once] [--shots <dir> <tag>] <program> [arguments...]
//
// 1. starts the program and waits until its first top-level window is mapped and painted
//    (the splash window on screen);
// 2. gives that window the keyboard focus, presses Return through the XTEST extension and
//    waits until the next top-level window is mapped and painted (the main window);
// 3. reads the program's peak resident memory (VmHWM) half a second later, then ends it.
//
// "Painted" means that the window's pixels are no longer the black of the root window:
// Qt leaves a new window's background unset and flushes its first frame whole, so the
// first frame shows as most sampled pixels turning non-black at once. With --shots, the
// window is saved at that moment (PPM), to check what was on screen.
//
// With --splash-only it stops after step 1 (for a program that has no second window). With
// --at-once, step 2 follows step 1 without the pauses a person would leave, as if Return
// were pressed the moment the splash shows, and "whole_ms" is the time from the launch to
// the main window painted: work a program leaves for after its first frame counts too.
//
// Prints one JSON object: {"splash_ms": ..., "main_ms": ..., "whole_ms": ..., "peak_kb": ...}
// (-1 for what was not measured).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench-launch: %s\n", why.c_str());
    std::exit(1);
}

bool g_xError = false;

int rememberError(Display *, XErrorEvent *)
{
    g_xError = true; // a window that went away or is not viewable yet: try again
    return 0;
}

struct Shots
{
    std::string dir;
    std::string tag;
};

void saveShot(Display *display, Window window, const std::string &path)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    XImage *image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const char rgb[3] = { char((pixel >> 16) & 0xff), char((pixel >> 8) & 0xff),
                                  char(pixel & 0xff) };
            out.write(rgb, 3);
        }
    XDestroyImage(image);
}

// Whether the window shows its first frame: at least three quarters of a grid of sample
// points (every 8th pixel of 9 rows across the window) are not black.
bool isPainted(Display *display, Window window)
{
    g_xError = false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || g_xError
        || attributes.map_state != IsViewable)
        return false;
    int samples = 0, lit = 0;
    for (int row = 1; row <= 9; ++row) {
        const int y = attributes.height * row / 10;
        XImage *strip = XGetImage(display, window, 0, y, attributes.width, 1, AllPlanes, ZPixmap);
        XSync(display, False);
        if (!strip || g_xError) {
            if (strip)
                XDestroyImage(strip);
            return false;
        }
        for (int x = 0; x < strip->width; x += 8) {
            ++samples;
            lit += (XGetPixel(strip, x, 0) & 0xffffff) != 0;
        }
        XDestroyImage(strip);
    }
    return samples > 0 && lit * 4 >= samples * 3;
}

// Waits for a top-level window that is not in `known` to be mapped and painted; returns it.
Window waitForPaintedWindow(Display *display, const std::set<Window> &known, pid_t program,
                            double timeoutMs)
{
    const Clock::time_point start = Clock::now();
    std::vector<Window> candidates;
    while (millisecondsSince(start) < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect
                && !known.count(event.xmap.window))
                candidates.push_back(event.xmap.window);
        }
        for (Window window : candidates)
            if (isPainted(display, window))
                return window;
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program)
            fail("the program ended before its window was painted");
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, candidates.empty() ? 5 : 1);
    }
    fail("no window was painted in time");
}

long peakResidentKilobytes(pid_t program)
{
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    bool splashOnly = false;
    bool atOnce = false;
    std::optional<Shots> shots;
    while (first < argc) {
        if (std::strcmp(argv[first], "--splash-only") == 0) {
            splashOnly = true;
            first += 1;
        } else if (std::strcmp(argv[first], "--at-once") == 0) {
            atOnce = true;
            first += 1;
        } else if (std::strcmp(argv[first], "--shots") == 0 && first + 2 < argc) {
            shots = Shots { argv[first + 1], argv[first + 2] };
            first += 3;
        } else {
            break;
        }
    }
    if (first >= argc)
        fail("usage: bench-launch [--splash-only | --at-once] [--shots <dir> <tag>] <program> "
             "[arguments...]");

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the X display (is DISPLAY set?)");
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        fail("the X server has no XTEST extension");
    XSetErrorHandler(rememberError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // 1. Launch to the first window on screen.
    const Clock::time_point launched = Clock::now();
    pid_t program = 0;
    if (posix_spawn(&program, argv[first], nullptr, nullptr, argv + first, environ) != 0)
        fail(std::string("cannot start ") + argv[first]);
    const Window splash = waitForPaintedWindow(display, {}, program, 30000);
    const double splashMs = millisecondsSince(launched);
    if (shots)
        saveShot(display, splash, shots->dir + "/splash-" + shots->tag + ".ppm");

    // 2. Return on the splash window to the next window on screen.
    double mainMs = -1;
    double wholeMs = -1;
    if (!splashOnly) {
        if (!atOnce)
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        XSetInputFocus(display, splash, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        if (!atOnce)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const KeyCode returnKey = XKeysymToKeycode(display, XK_Return);
        const Clock::time_point pressed = Clock::now();
        XTestFakeKeyEvent(display, returnKey, True, CurrentTime);
        XTestFakeKeyEvent(display, returnKey, False, CurrentTime);
        XFlush(display);
        const Window main = waitForPaintedWindow(display, { splash }, program, 30000);
        mainMs = millisecondsSince(pressed);
        if (atOnce)
            wholeMs = millisecondsSince(launched);
        if (shots)
            saveShot(display, main, shots->dir + "/main-" + shots->tag + ".ppm");
    }

    // 3. Peak memory once the last window is up and has settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peakKb = peakResidentKilobytes(program);
    kill(program, SIGTERM);
    int status = 0;
    waitpid(program, &status, 0);
    XCloseDisplay(display);

    std::printf("{\"splash_ms\": %.2f, \"main_ms\": %.2f, \"whole_ms\": %.2f, \"peak_kb\": %ld}\n",
                splashMs, mainMs, wholeMs, peakKb);
    return 0;
}
