#pragma once
// A sizable border with a title and no title-bar buttons: no window menu, no
// minimise, maximise or close button. Qt's window flags cannot ask for it
// on X11: a title with no button hint declares the allowed functions only,
// and window managers that read the decorations (xfwm4, KWin, Mutter) then
// draw every button. This writes the window's _MOTIF_WM_HINTS itself: the
// functions move and resize, the decorations border, resize handles and
// title.

class QWidget;

namespace quillo {

// For a window whose X window exists and is not yet mapped (in its
// showEvent); does nothing where the platform is not X11.
void DeclareTitleOnlyBorder(QWidget& window);

}  // namespace quillo
