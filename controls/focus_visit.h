#pragma once

#include <QFocusEvent>

#include <functional>

class QWidget;

// Tells the start and end of a box's own focus visit apart from the focus changes Qt reports in
// between: a context menu popping up or the window being deactivated does not end a visit.
class FocusVisit
{
public:
    // Ends the visit of `box`, running `end`, when the focus turns up elsewhere in its window
    // without a focus-out for the box: Qt moves it silently while the window is inactive.
    void watch(QWidget *box, std::function<void()> end);

    // True when this focus-in starts a visit.
    bool begins();
    // True when this focus-out ends the visit.
    bool ends(const QFocusEvent *event);
    // The box takes the focus back while ending a visit: the visit goes on.
    void resume() { m_inside = true; }

    // Auto-selection applies unless the focus came with a left mouse click, or a middle one: on
    // X11 selecting would replace the very text that the middle click is about to paste.
    static bool cameByClick(const QFocusEvent *event);

private:
    bool m_inside = false;
};
