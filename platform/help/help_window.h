#pragma once

#include "platform/help/help_file.h"

#include <QUrl>
#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

// The help window: the index of topic titles and keywords with a search box on the left, the
// topic on the right. A word that several topics list has an entry for each, naming its topic. Links between topics stay in the window. Back and Forward go through the
// topics shown (buttons, Alt+Left and Alt+Right, the mouse's back and forward buttons).
class THelpWindow : public QWidget
{
    Q_OBJECT

public:
    THelpWindow(const QString &fileName, QList<HelpTopic> topics, QWidget *parent = nullptr);

    // False when the file has no such topic.
    bool showTopic(int contextId);
    // The topic on show.
    int currentTopic() const { return m_current; }
    // Focuses the search box with its text selected.
    void showIndex();

private:
    QLineEdit *edtSearch = nullptr;
    QListWidget *lstIndex = nullptr;
    QTextBrowser *txtTopic = nullptr;
    QAction *actBack = nullptr;
    QAction *actForward = nullptr;
    QToolButton *btnBack = nullptr;
    QToolButton *btnForward = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The file's topic of that number, or nullptr.
    const HelpTopic *findTopic(int contextId) const;
    void createNavigation();
    void topicShown(const QUrl &source);
    void fillIndex();
    void filterIndex(const QString &text);
    void openSelected();

    QString m_fileName;
    QList<HelpTopic> m_topics;
    int m_current = 0;
};
