#pragma once

#include <QDialog>

class QFont;
class QLabel;

// "Please Wait": a small window without border icons, shown modally while a request runs and
// closed by the one who showed it, never by the user (it has no Cancel; the request's own
// deadline bounds the wait).
class TWaitWindow : public QDialog
{
    Q_OBJECT

public:
    TWaitWindow(const QFont &font, const QString &text);

    QString text() const;

    // Escape and the window manager's close do nothing; done() still ends the wait.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_label;
};
