#pragma once

class QWidget;

// The box being typed in within `window` takes its text, as leaving it does, and keeps the
// focus: so that what is being typed counts before a window saves or closes.
void TakeTyping(QWidget *window);
