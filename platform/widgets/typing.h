#pragma once

class QKeyEvent;
class QWidget;

// The box being typed in within `window` takes its text, as leaving it does, and keeps the
// focus: so that what is being typed counts before a window saves or closes.
void TakeTyping(QWidget *window);

// Enter or Return in `box` takes what was typed there, as leaving it does, and the focus stays:
// the box's visit ends and a new one begins. True when the key was Enter, then used up.
bool EnterTakesTyping(QKeyEvent *event, QWidget *box);
