#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>
#include <QString>

class THelpWindow;

// The program's help: commands to one help window over the application's help file (see
// platform/help/help_file.h for its format). A test installs a Help::Recorder and sees the commands
// without a window.
class Help
{
public:
    enum class Command { Contents, Search, HowToUse, Topic, Quit };

    struct Request
    {
        Command command = Command::Contents;
        int topic = 0; // the context number of Topic
        QString file;  // the help file at the time of the command
    };

    // The topics the commands Contents and HowToUse open.
    static constexpr int ContentsTopic = 1;
    static constexpr int HowToUseTopic = 2;

    // The application's help file, set once at start-up.
    static void setHelpFile(const QString &fileName);
    static const QString &HelpFile();

    // Each opens the help window, reading the file first when the window is not open yet. A
    // file that cannot be read, or lacks the topic, gets a warning box naming it instead.
    static void contents();
    // The index of topic titles and keywords, with the search box focused.
    static void search();
    static void howToUse();
    static void topic(int contextId);
    // Closes the help window, if one is open.
    static void quit();

    // The open help window, or nullptr.
    static THelpWindow *window();

    // While one exists, commands are recorded and no window opens. Recorders nest.
    class Recorder : public SeamStandIn<Recorder>
    {
    public:
        QList<Request> requests;
    };

private:
    static void send(Command command, int topic = 0);
    static THelpWindow *openWindow();
};
