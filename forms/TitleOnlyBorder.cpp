/*
 * Replaces one X11 window property with a fixed five-field record, after looking up the property's
 * atom with a blocking server round trip; without an X connection, a created window or an atom it
 * leaves the window untouched.
 */
#include "TitleOnlyBorder.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quillo {
namespace {

// The Motif window manager hints, as window managers read them: five
// 32-bit fields, of which flags says which of the next two count.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionResize = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationResizeHandles = 1U << 2;
constexpr std::uint32_t kDecorationTitle = 1U << 3;

// The fields come to 3, 6 (4 | 2) and 14 (2 | 4 | 8); the menu and button bits stay clear, which
// leaves those parts out.
constexpr std::array<std::uint32_t, 5> kTitleOnlyHints = {
    kHintsFunctions | kHintsDecorations,
    kFunctionMove | kFunctionResize,
    kDecorationBorder | kDecorationResizeHandles | kDecorationTitle,
    0,
    0,
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 has the server create the atom if no client has yet; the reply is malloc'd, hence
  // std::free.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void DeclareTitleOnlyBorder(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers too, with no connection.
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  // winId() would otherwise create the native window as a side effect.
  if (connection == nullptr || !window.testAttribute(Qt::WA_WState_Created)) return;
  const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  // The property's type is its own atom, and format 32 makes the length count fields, not bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, kTitleOnlyHints.size(), kTitleOnlyHints.data());
  xcb_flush(connection);
}

}  // namespace quillo
