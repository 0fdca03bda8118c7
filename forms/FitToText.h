#pragma once
// Labels that size themselves to their text, whatever its language.

#include <QRect>

class QLabel;

// Makes label as large as its text needs, as a label that sizes itself to
// its text does: wider (around its centre when centred), or taller when it
// wraps words. It never shrinks below its designed size and stays within
// room; text that still does not fit is shortened with "…" and shown whole in
// the tool tip.
void FitToText(QLabel* label, const QRect& room);
