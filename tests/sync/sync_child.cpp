// A synchronisation in a process of its own, for the engine test that kills it while it writes.
// It serves seeded draws from a local site and brings the archive up to date from it, writing
// each line of the log on standard output as it comes.
//
//     sync_child <archive> <draw count> <first draw's day, yyyy-MM-dd> <seed>
//
// The site holds syncsite::fixtureDraws(count, first day, seed).

#include "DebugLog.h"
#include "LocalHttpServer.h"
#include "SyncEngine.h"
#include "SyncSitePages.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "sync_child <archive> <draw count> <first draw's day> <seed>\n";
        return 2;
    }
    DebugLog::setSink([](const QString&) {});
    LocalHttpServer server;
    if (!server.isListening())
        return 1;
    syncsite::serveSite(
        server,
        syncsite::fixtureDraws(args.at(2).toInt(), QDate::fromString(args.at(3), Qt::ISODate), args.at(4).toUInt()));
    server.setPage(syncsite::programDataPath(), syncsite::programDataDocument(QStringLiteral("2.47"), {}), 200,
                   QByteArrayLiteral("application/json"));

    SyncEngine engine(QUrl(server.baseUrl()), QUrl(server.baseUrl()), args.at(1));
    QTextStream out(stdout);
    QObject::connect(&engine, &SyncEngine::LogLine, &engine, [&out](const QString& line) { out << line << Qt::endl; });
    QObject::connect(&engine, &SyncEngine::Finished, &app, &QCoreApplication::quit);
    engine.Open();
    if (!engine.Start())
        return 1;
    return QCoreApplication::exec();
}
