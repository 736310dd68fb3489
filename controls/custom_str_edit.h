#pragma once

#include "controls/alignment.h"
#include "controls/focus_visit.h"
#include "controls/notify_event.h"

#include <QLineEdit>

// An edit box that paints its own text, right-aligned or centred, while its DisplayAlignment is
// not taLeftJustify; with taLeftJustify the line edit paints as usual (caret, selection).
//
// OnEnter and OnExit fire once per visit of the focus: a context menu or another window taking
// the focus for a while is no visit's end.
class TCustomStrEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TCustomStrEdit(QWidget *parent = nullptr);

    TAlignment DisplayAlignment() const { return m_displayAlignment; }
    void SetDisplayAlignment(TAlignment alignment);

    // Select the whole text when the focus arrives other than by a left click (default false).
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }

protected:
    // The start and end of a focus visit. The base versions run the edit's own step (select
    // all, OnEnter / OnExit) and then switch the face.
    virtual void DoEnter();
    virtual void DoExit();

    // A visit that DoExit refuses to end: the focus comes back without a new DoEnter.
    void KeepFocus();

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    TAlignment SavedAlignment = taLeftJustify;

    // Host events; TNumEdit makes them public.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnChange; // every change of the text

private:
    int computeTextMargin() const;

    TAlignment m_displayAlignment = taLeftJustify;
    // A quarter of the smaller character height of the application's and the box's font, as
    // worked out at construction.
    int m_textMargin = 0;
    bool m_autoSelect = false;
    bool m_enteredByClick = false;
    FocusVisit m_visit;
};
