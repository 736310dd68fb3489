/*
 * Turns a failed save into a warning box and a false result, through one template that both
 * overloads share.
 */
#include "platform/widgets/file_save_warning.h"

#include "platform/core/file_save.h"
#include "platform/widgets/message_box.h"

namespace {

template <typename Content>
bool SaveOrWarn(const QString &title, const QString &fileName, const Content &content)
{
    // Only EFileSave becomes a warning; an exception of another type passes on to the caller.
    try {
        SaveFile(fileName, content);
        return true;
    } catch (const EFileSave &error) {
        MessageBox::show({title, error.message(), MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
        return false;
    }
}

} // namespace

bool SaveFileOrWarn(const QString &title, const QString &fileName, const QByteArray &bytes)
{
    return SaveOrWarn(title, fileName, bytes);
}

bool SaveFileOrWarn(const QString &title, const QString &fileName, const std::function<void(QIODevice &)> &writer)
{
    return SaveOrWarn(title, fileName, writer);
}
