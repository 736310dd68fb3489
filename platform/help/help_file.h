#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program's help file is one HTML file. Each topic starts with a heading
//   <h1 id="topic-N" data-keywords="word; other word">Title</h1>
// where N is the topic's context number, and runs to the next such heading or the end of the
// body. Links between topics are written href="#topic-N". A topic's sections are headed
//   <h2 id="name">Title</h2>
// with the same names, in the same order, in every language's file.
struct HelpTopic
{
    int id = 0;
    QString title;
    QStringList keywords;
    QString html; // the topic's heading and text
};

// The topics in the order of the file; none for a text without topic headings.
QList<HelpTopic> ParseHelpTopics(const QString &html);
