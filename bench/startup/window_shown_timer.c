/*
 * Times a program from its launch until its main window is on the screen and
 * painted, then reports the program's peak resident memory.
 *
 * The programs are measured unchanged, so "painted" is seen from outside:
 * before launching, the timer listens for top-level windows being created
 * and mapped, and puts a damage monitor on each new one. The X server
 * reports damage only when something is drawn into a viewable window, and Qt
 * windows have no server-drawn background, so the first damage after the
 * window is mapped is the program's first frame reaching the screen. This
 * costs the measured program nothing: no polling, no screenshots, one idle
 * client blocked in poll().
 *
 * The window is the first one mapped by the launched process (_NET_WM_PID)
 * whose title starts with the given prefix, so a message box shown instead of
 * the main window is not mistaken for it.
 *
 * Usage: window_shown_timer TITLE_PREFIX SETTLE_MS PROGRAM [ARG...]
 * Prints "MILLISECONDS PEAK_RSS_KIB CPU_MILLISECONDS" on one line. The peak is
 * read SETTLE_MS after the first frame, so that work a program puts off until
 * just after showing its window is counted too. The program is then
 * terminated; the CPU time is what it used in all (user and system), which a
 * busy machine stretches far less than the time to the first frame.
 */

#define _GNU_SOURCE

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kTimeoutMs = 30000 };

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* Windows come and go while we look at them; a request on one that is gone
   fails harmlessly and the event stream says what happened to it. */
static int ignoreXError(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0;
}

static long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success
        && data != NULL && format == 32 && count == 1)
        pid = (long)*(unsigned long*)data;
    XFree(data);
    return pid;
}

/* The UTF-8 title, falling back to the legacy name property. */
static int titleStartsWith(Display* display, Window window, const char* prefix)
{
    const Atom names[] = {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = NULL;
        if (XGetWindowProperty(display, window, names[i], 0, 1024, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success
            && data != NULL && format == 8) {
            const int match = count >= strlen(prefix) && memcmp(data, prefix, strlen(prefix)) == 0;
            XFree(data);
            return match;
        }
        XFree(data);
    }
    return 0;
}

static long peakResidentKib(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (status == NULL)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, status) != NULL)
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(status);
    return kib;
}

static pid_t launch(Display* display, char** argv)
{
    /* The program opens its own connection; it must not inherit ours. */
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        fprintf(stderr, "window_shown_timer: cannot run %s: %s\n", argv[0], strerror(errno));
        _exit(127);
    }
    return pid;
}

/* Set once the program has been reaped, so that its id, free for reuse by
   then, is not signalled. */
static int programEnded = 0;

static void stop(pid_t pid, struct rusage* usage)
{
    if (programEnded)
        return;
    kill(pid, SIGTERM);
    wait4(pid, NULL, 0, usage);
    programEnded = 1;
}

static double milliseconds(struct timeval time)
{
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

/* Waits for the window's first frame; returns the time it arrived or a
   negative number when the program exited or took too long. */
static double waitForFirstFrame(Display* display, int damageEvent, pid_t pid, const char* titlePrefix,
                                double deadline)
{
    const Window root = DefaultRootWindow(display);
    Window shown = None;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && shown == None && event.xmap.event == root) {
                const Window window = event.xmap.window;
                if (windowPid(display, window) == pid && titleStartsWith(display, window, titlePrefix))
                    shown = window;
            } else if (event.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
                if (shown != None && damage->drawable == shown)
                    return nowMs();
                /* Re-arm: a non-empty report comes once until subtracted. */
                XDamageSubtract(display, damage->damage, None, None);
            }
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            programEnded = 1;
            fprintf(stderr, "window_shown_timer: the program exited before showing its window\n");
            return -1;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            fprintf(stderr, "window_shown_timer: no painted window titled \"%s\" within %d ms\n", titlePrefix,
                    kTimeoutMs);
            return -1;
        }
        struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        /* Wake up now and then to notice a program that died early. */
        poll(&connection, 1, left < 100 ? (int)left + 1 : 100);
    }
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: window_shown_timer TITLE_PREFIX SETTLE_MS PROGRAM [ARG...]\n");
        return 2;
    }
    const char* titlePrefix = argv[1];
    const long settleMs = strtol(argv[2], NULL, 10);

    /* A busy X server may refuse a connection now and then (its listen
       queue full); that says nothing about the program to be measured. */
    Display* display = NULL;
    for (int attempt = 0; attempt < 20 && display == NULL; ++attempt) {
        display = XOpenDisplay(NULL);
        if (display == NULL) {
            const struct timespec pause = {0, 50 * 1000000L};
            nanosleep(&pause, NULL);
        }
    }
    if (display == NULL) {
        fprintf(stderr, "window_shown_timer: cannot open the X display\n");
        return 1;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "window_shown_timer: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double launched = nowMs();
    const pid_t pid = launch(display, argv + 3);
    if (pid < 0) {
        perror("window_shown_timer: fork");
        return 1;
    }
    const double painted = waitForFirstFrame(display, damageEvent, pid, titlePrefix, launched + kTimeoutMs);
    struct rusage usage;
    if (painted < 0) {
        stop(pid, &usage);
        return 1;
    }

    if (settleMs > 0) {
        const struct timespec settle = {settleMs / 1000, (settleMs % 1000) * 1000000L};
        nanosleep(&settle, NULL);
    }
    const long peakKib = peakResidentKib(pid);
    stop(pid, &usage);
    if (peakKib < 0) {
        fprintf(stderr, "window_shown_timer: the program exited before its memory was read\n");
        return 1;
    }
    printf("%.2f %ld %.2f\n", painted - launched, peakKib,
           milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    XCloseDisplay(display);
    return 0;
}
