// Stores PNG pictures as their pixels ready to use, for a program's resources: each file written
// holds the width and the height as 32-bit numbers, then the premultiplied ARGB rows, all in
// this machine's byte order. The program then spends no zlib or libpng at its start.
//
//   mrt_store_pictures FOLDER NAME=PNG...   writes FOLDER/NAME for each PNG
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

bool store(const QString &name, const QString &png, const QDir &folder)
{
    const QImage picture = QImage(png, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "mrt_store_pictures: cannot read %s\n", qPrintable(png));
        return false;
    }
    QFile stored(folder.filePath(name));
    if (!stored.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "mrt_store_pictures: cannot write %s\n", qPrintable(stored.fileName()));
        return false;
    }
    const std::int32_t size[2] = {picture.width(), picture.height()};
    stored.write(reinterpret_cast<const char *>(size), sizeof size);
    // Row by row: a QImage may pad its rows.
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    for (int row = 0; row < picture.height(); ++row)
        stored.write(reinterpret_cast<const char *>(picture.constScanLine(row)), rowBytes);
    return stored.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mrt_store_pictures FOLDER NAME=PNG...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (int arg = 2; arg < argc; ++arg) {
        const QString picture = QString::fromLocal8Bit(argv[arg]);
        const qsizetype equals = picture.indexOf(u'=');
        if (equals <= 0 || !store(picture.left(equals), picture.mid(equals + 1), folder))
            return 1;
    }
    return 0;
}
