// Times a program from its start to the first drawing of a part of one of its windows, as an X
// client beside it: the window is known by its title once it maps, and the drawing by the
// damage the server reports for a band of that window's rows. Prints one line and ends the
// program:
//
//   ms <to the drawing> map_ms <to the mapping> peak_kib <peak memory> size <W>x<H> cpu_ms <all threads>
//
//   startup_probe [--title T] [--rows FROM,TO] [--timeout MS] -- PROGRAM [ARGS...]
//
// Rows count from the window's top, or from its bottom when negative; without --title the first
// mapped window counts, without --rows any drawing.
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void fail(const char *what)
{
    fprintf(stderr, "startup_probe: %s\n", what);
    exit(2);
}

// The peak resident set of a running process in KiB, from its status.
static long peak_kib(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, "VmHWM:", 6) == 0) {
            kib = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(file);
    return kib;
}

// The processor time all threads of a running process have had, in milliseconds: on a busy
// machine steadier than the wall-clock time.
static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double ns = 0;
    for (struct dirent *task; (task = readdir(tasks));) {
        if (task->d_name[0] == '.')
            continue;
        char file[400];
        snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
        FILE *stat = fopen(file, "r");
        unsigned long long run = 0;
        if (stat && fscanf(stat, "%llu", &run) == 1)
            ns += (double)run;
        if (stat)
            fclose(stat);
    }
    closedir(tasks);
    return ns / 1e6;
}

static xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    if (!reply)
        fail("cannot intern an atom");
    xcb_atom_t result = reply->atom;
    free(reply);
    return result;
}

// True when the window's title, as UTF-8 or as the plain name, equals `title`.
static int has_title(xcb_connection_t *c, xcb_window_t window, xcb_atom_t netName, xcb_atom_t utf8,
                     const char *title)
{
    const xcb_atom_t names[2] = {netName, XCB_ATOM_WM_NAME};
    const xcb_atom_t types[2] = {utf8, XCB_ATOM_STRING};
    for (int i = 0; i < 2; ++i) {
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, names[i], types[i], 0, 1024), NULL);
        if (!reply)
            continue;
        const int length = xcb_get_property_value_length(reply);
        const int same = length == (int)strlen(title) && memcmp(xcb_get_property_value(reply), title, (size_t)length) == 0;
        free(reply);
        if (length > 0)
            return same;
    }
    return 0;
}

enum { MaxWindows = 64 };

int main(int argc, char *argv[])
{
    const char *title = NULL;
    int rowFrom = 0, rowTo = -1, anyRow = 1;
    double timeout = 30000;
    int arg = 1;
    for (; arg < argc && strcmp(argv[arg], "--") != 0; ++arg) {
        if (strcmp(argv[arg], "--title") == 0 && arg + 1 < argc)
            title = argv[++arg];
        else if (strcmp(argv[arg], "--rows") == 0 && arg + 1 < argc) {
            if (sscanf(argv[++arg], "%d,%d", &rowFrom, &rowTo) != 2)
                fail("--rows wants FROM,TO");
            anyRow = 0;
        } else if (strcmp(argv[arg], "--timeout") == 0 && arg + 1 < argc)
            timeout = atof(argv[++arg]);
        else
            fail("usage: startup_probe [--title T] [--rows FROM,TO] [--timeout MS] -- PROGRAM [ARGS...]");
    }
    if (arg + 1 >= argc)
        fail("no program given");
    char **program = argv + arg + 1;

    // A server busy with the clients of the run before may refuse a connection for a moment.
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    for (int attempt = 0; xcb_connection_has_error(c) && attempt < 50; ++attempt) {
        xcb_disconnect(c);
        usleep(20000);
        c = xcb_connect(NULL, NULL);
    }
    if (xcb_connection_has_error(c))
        fail("cannot open the display");
    const xcb_query_extension_reply_t *damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExt || !damageExt->present)
        fail("the display has no damage extension");
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(c);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(program[0], program);
        _exit(127);
    }

    // Every top-level window is watched from its creation on, so no drawing is missed; the one
    // that maps with the title is the one that counts.
    xcb_window_t windows[MaxWindows];
    int windowCount = 0;
    xcb_window_t target = XCB_NONE;
    int targetWidth = 0, targetHeight = 0;
    double mapped = -1, painted = -1;
    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (painted < 0) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                fail("lost the display");
            const double left = start + timeout - now_ms();
            if (left <= 0)
                break;
            if (waitpid(pid, NULL, WNOHANG) == pid)
                fail("the program ended before it drew");
            poll(&pfd, 1, left < 50 ? (int)left + 1 : 50);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t *created = (const xcb_create_notify_event_t *)event;
            if (created->parent == root && windowCount < MaxWindows) {
                windows[windowCount++] = created->window;
                xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c);
            }
        } else if (type == XCB_MAP_NOTIFY && target == XCB_NONE) {
            const xcb_map_notify_event_t *map = (const xcb_map_notify_event_t *)event;
            int known = 0;
            for (int i = 0; i < windowCount; ++i)
                known |= windows[i] == map->window;
            if (known && (!title || has_title(c, map->window, netName, utf8, title))) {
                xcb_get_geometry_reply_t *geometry =
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), NULL);
                if (geometry) {
                    target = map->window;
                    targetWidth = geometry->width;
                    targetHeight = geometry->height;
                    mapped = now_ms();
                    free(geometry);
                }
            }
        } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY && target != XCB_NONE) {
            const xcb_damage_notify_event_t *damage = (const xcb_damage_notify_event_t *)event;
            const int from = rowFrom < 0 ? targetHeight + rowFrom : rowFrom;
            const int to = rowTo < 0 ? targetHeight + rowTo : rowTo;
            const int top = damage->area.y, bottom = damage->area.y + damage->area.height - 1;
            if (damage->drawable == target && (anyRow || (top <= to && bottom >= from)))
                painted = now_ms();
        }
        free(event);
    }

    const long peak = peak_kib(pid);
    const double cpu = cpu_ms(pid);
    kill(pid, SIGKILL);
    struct rusage usage;
    int status;
    wait4(pid, &status, 0, &usage);
    xcb_disconnect(c);
    if (painted < 0) {
        fprintf(stderr, "startup_probe: %s within %.0f ms\n", mapped < 0 ? "no window mapped" : "no drawing",
                timeout);
        return 1;
    }
    // The time to the mapping too, for the split between making the windows and drawing them,
    // and the window's size, for peers of the same size.
    printf("ms %.1f map_ms %.1f peak_kib %ld size %dx%d cpu_ms %.1f\n", painted - start, mapped - start,
           peak > 0 ? peak : usage.ru_maxrss, targetWidth, targetHeight, cpu);
    return 0;
}
