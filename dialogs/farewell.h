#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;
class TURL;

// The farewell window's last answer: -1 Quit, 0 Return. It outlives the window and is never
// reset, so a window closed without either button leaves the answer before it.
extern int FarewellAnswer;

// Asks, on leaving, whether to quit or return, and offers the suggestion box.
class TfrmClose : public QDialog
{
    Q_OBJECT

public:
    // `suggestionBox` is the link the suggestion button opens; it outlives the window.
    explicit TfrmClose(const TURL &suggestionBox, QWidget *parent = nullptr);

    void BtnExitClick();
    void BtnReturnClick();
    void btnSuggestionsClick();

private:
    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QToolButton *btnSuggestions = nullptr;
    QToolButton *BtnReturn = nullptr;
    QToolButton *BtnExit = nullptr;

    const TURL &m_suggestionBox;
};
