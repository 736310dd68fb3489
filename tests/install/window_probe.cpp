// A Qt plugin that tests load into the installed program (QT_QPA_GENERIC_PLUGINS) to read its
// first table from outside, so the program itself carries nothing for tests. Once the main
// window is on screen with a filled grid, it writes the window's title and the grid's cells,
// one row a line, cells separated by tabs, to the file named by MRT_WINDOW_PROBE_OUT.
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QTableWidget>
#include <QTimer>

namespace {

class WindowProbe : public QObject
{
public:
    explicit WindowProbe(QString out)
        : m_out(std::move(out))
    {
        connect(&m_timer, &QTimer::timeout, this, &WindowProbe::look);
        m_timer.start(100);
    }

private:
    void look()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() != u"frmMain" || !window->isVisible())
                continue;
            const auto *grid = window->findChild<QTableWidget *>(QStringLiteral("grdLS"));
            if (!grid || !grid->isVisible() || !grid->item(0, 0) || grid->item(0, 0)->text().isEmpty())
                continue;
            QStringList lines{window->windowTitle()};
            for (int row = 0; row < grid->rowCount(); ++row) {
                QStringList cells;
                for (int col = 0; col < grid->columnCount(); ++col)
                    cells << (grid->item(row, col) ? grid->item(row, col)->text() : QString());
                lines << cells.join(u'\t');
            }
            // Written aside and renamed, so the test never reads half a table.
            QFile file(m_out + QStringLiteral(".part"));
            if (file.open(QIODevice::WriteOnly) && file.write(lines.join(u'\n').toUtf8() + '\n') > 0) {
                file.close();
                QFile::rename(file.fileName(), m_out);
            }
            m_timer.stop();
        }
    }

    QString m_out;
    QTimer m_timer;
};

class WindowProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_probe.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(u"mrtwindowprobe", Qt::CaseInsensitive) != 0)
            return nullptr;
        return new WindowProbe(qEnvironmentVariable("MRT_WINDOW_PROBE_OUT"));
    }
};

} // namespace

#include "window_probe.moc"
