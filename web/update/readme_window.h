#pragma once

#include <QDialog>

class QFont;
class QPlainTextEdit;
class QPushButton;

// "Read Me": the plain-text readme in a large box, four fifths of the screen, with Ok. The text
// may be edited there, as in any text box, but is never saved.
class TReadMeWindow : public QDialog
{
    Q_OBJECT

public:
    TReadMeWindow(const QFont &font, const QString &text);

private:
    QPlainTextEdit *Memo;
    QPushButton *btnOk;
};
