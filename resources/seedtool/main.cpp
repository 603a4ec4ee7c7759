// Builds the seed files shipped beside the program: the three databases and the pictures.
// Usage: tirvana_seed <resources folder>
// Writes <resources folder>/IniFiles/{Tirvana.s3db,Tirvana_ini.s3db,UserData.s3db,TVN_128.png}
// and the pictures into <resources folder>.

#include "Pictures.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The offscreen platform is forced unconditionally, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tirvana_seed <resources folder>\n");
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString ini = resources + QStringLiteral("/IniFiles");
    if (!QDir().mkpath(ini)) {
        std::fprintf(stderr, "tirvana_seed: cannot create %s\n", qPrintable(ini));
        return 1;
    }
    const QString draw = ini + QStringLiteral("/Tirvana.s3db");
    const QString reference = ini + QStringLiteral("/Tirvana_ini.s3db");
    const QString user = ini + QStringLiteral("/UserData.s3db");
    // Old files are removed first because schema creation refuses a path that already exists.
    for (const QString& path : { draw, reference, user })
        QFile::remove(path);

    // The reference database is a byte copy of the freshly built draw database, so the two start
    // identical.
    if (!schema::createDrawDatabase(draw) || !QFile::copy(draw, reference)) {
        std::fprintf(stderr, "tirvana_seed: cannot build the draw database\n");
        return 1;
    }
    if (!schema::createUserDatabase(user)) {
        std::fprintf(stderr, "tirvana_seed: cannot build the user database\n");
        return 1;
    }
    if (!drawProgramPictures(resources, ini)) {
        std::fprintf(stderr, "tirvana_seed: cannot write the pictures\n");
        return 1;
    }
    // Exit code 2 means wrong usage, 1 a failed step, and 0 that every file was written.
    return 0;
}
