#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;
class TWebFileInfo;

// "Brannoway Software Update Center": the program's version beside the newest on the server,
// and the way to fetch it. Checks through the main window's version component when it is first
// activated in each opening.
class TfrmUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmUpdate(TWebFileInfo &webFileInfo, QWidget *parent = nullptr);

    void CheckUpdate();
    // Whether the version shown as the server's is newer than the program's.
    bool IsUpdateAvailable() const;
    void RetrieveUpdate();
    void CloseUpdateCenter();

private:
    QFrame *Panel1;
    QLabel *Label7;
    QLabel *Label1;
    QLabel *lblApplicationName;
    QLabel *Label2;
    QLabel *lblDeveloper;
    QLabel *Label8;
    QLabel *lblCurrentVersion;
    QLabel *Label10;
    QLabel *lblCurrentCompileDate;
    QLabel *lblUpdateStatus;
    QLabel *Label4;
    QLabel *lblVersion;
    QLabel *Image1;
    QToolButton *btnCheckForUpdate;
    QToolButton *btnRetrieveUpdate;
    QToolButton *btnClose;

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();

    TWebFileInfo &m_info;
    bool m_activated = false;
    bool m_checking = false;
};
