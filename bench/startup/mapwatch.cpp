// mapwatch: starts a program and reports, event-driven, how long it took
// until its top-level window titled TITLE was mapped on the X server, then
// its memory 1.5 s later.
//
//   mapwatch TITLE PROGRAM [ARG...]
//   prints: map_ms=41.7 rss_kb=52340 pss_kb=31022
//
// The root window's SubstructureNotify is selected before the program is
// exec'd, so no map can be missed; with a reparenting window manager the
// mapped window is the manager's frame, and the title is looked up on the
// frame's children. Windows of type _NET_WM_WINDOW_TYPE_SPLASH are skipped.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kMemoryDelayMs = 1500;
constexpr int kTimeoutMs = 20000;

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &free);
  // The 0 in the request has the server create the atom when it has none of that name. Each call
  // waits for its reply, one round trip.
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The length limit counts 32-bit units, so at most 4096 bytes come back. An absent property, one
// of another type and a failed request all give an empty string.
std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr),
      &free);
  if (!reply) return {};
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(data, xcb_get_property_value_length(reply.get()));
}

struct Atoms {
  xcb_atom_t utf8, netWmName, windowType, splash;
};

bool IsTarget(xcb_connection_t* c, const Atoms& a, xcb_window_t w, const std::string& title) {
  std::string name = Property(c, w, a.netWmName, a.utf8);
  if (name.empty()) name = Property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
  if (name != title) return false;
  const std::string types = Property(c, w, a.windowType, XCB_ATOM_ATOM);
  // The type property is a list of atoms held as raw bytes, so the splash atom is sought by its
  // bytes. A window without the property gives an empty list and is not taken for a splash.
  return types.find(std::string(reinterpret_cast<const char*>(&a.splash), sizeof a.splash)) ==
         std::string::npos;
}

// Searches depth first, the window itself before its children, since a frame can hold the titled
// window several levels down. A window destroyed in the meantime has no tree and gives false.
bool IsTargetOrFrameOfTarget(xcb_connection_t* c, const Atoms& a, xcb_window_t w,
                             const std::string& title) {
  if (IsTarget(c, a, w, title)) return true;
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
      xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &free);
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    if (IsTargetOrFrameOfTarget(c, a, children[i], title)) return true;
  }
  return false;
}

long StatusField(pid_t pid, const std::string& file, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    // Only a line that starts with the field counts; strtol skips the blanks after it and stops at
    // the unit, so "VmRSS:   52340 kB" gives 52340.
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + field.size(), nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mapwatch TITLE PROGRAM [ARG...]\n");
    return 2;
  }
  const std::string title = argv[1];
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "mapwatch: cannot open the display\n");
    return 2;
  }
  const Atoms atoms{Atom(c, "UTF8_STRING"), Atom(c, "_NET_WM_NAME"), Atom(c, "_NET_WM_WINDOW_TYPE"),
                    Atom(c, "_NET_WM_WINDOW_TYPE_SPLASH")};
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // The check waits until the server has handled the request; merely queued, it could reach the
  // server after the program's first map.
  xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(xcb_get_file_descriptor(c));
    execvp(argv[2], argv + 2);
    // _exit leaves out the exit handlers and stdio buffers copied from the parent. The parent
    // learns of a failed exec as a program that ended before its window was mapped.
    _exit(127);
  }

  double mappedAt = -1;
  while (mappedAt < 0 && NowMs() - start < kTimeoutMs) {
    xcb_generic_event_t* event = xcb_poll_for_event(c);
    if (!event) {
      if (xcb_connection_has_error(c)) break;
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "mapwatch: the program ended before its window was mapped\n");
        return 1;
      }
      // An event ends the wait at once; without one it lasts 10 ms, so the child's end and the
      // timeout are still noticed.
      pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&ready, 1, 10);
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      // Read before the title lookup, whose round trips to the server would otherwise add to the
      // figure.
      const double at = NowMs();
      if (IsTargetOrFrameOfTarget(c, atoms, map->window, title)) mappedAt = at;
    }
    free(event);
  }
  if (mappedAt < 0) {
    std::fprintf(stderr, "mapwatch: no window \"%s\" was mapped\n", title.c_str());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }

  usleep(kMemoryDelayMs * 1000);
  // Both figures must be read while the program lives: its /proc entries are gone once it is ended
  // and reaped. A figure that cannot be read prints as -1.
  const long rss = StatusField(pid, "status", "VmRSS:");
  const long pss = StatusField(pid, "smaps_rollup", "Pss:");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("map_ms=%.2f rss_kb=%ld pss_kb=%ld\n", mappedAt - start, rss, pss);
  xcb_disconnect(c);
  return 0;
}
