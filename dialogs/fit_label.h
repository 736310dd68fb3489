#pragma once

class QLabel;
class QRect;

// Keeps a label's designed box where it holds the label's text in the installed face, and
// otherwise grows it just enough: wider first, within `bounds` (its centre kept for centred
// text, its left or right edge for text aligned there), then taller. `bounds` is the room the
// label may take without covering other text, in its parent's coordinates.
void FitLabel(QLabel &label, const QRect &bounds);
