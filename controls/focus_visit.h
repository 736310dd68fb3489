#pragma once

#include <QFocusEvent>

// Tells the start and end of a box's own focus visit apart from the focus changes Qt reports in
// between: a context menu popping up or the window being deactivated does not end a visit.
class FocusVisit
{
public:
    // True when this focus-in starts a visit.
    bool begins(const QFocusEvent *event);
    // True when this focus-out ends the visit; nullptr when the focus is known to be elsewhere
    // in the window (Qt moves it without telling the box while the window is inactive).
    bool ends(const QFocusEvent *event);
    bool inside() const { return m_inside; }
    // The box takes the focus back while ending a visit: the visit goes on.
    void resume() { m_inside = true; }

    // Auto-selection applies unless the focus came with a left mouse click.
    static bool cameByLeftClick(const QFocusEvent *event);

private:
    bool m_inside = false;
};
