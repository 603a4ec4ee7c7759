/*
 * Checks how DebugLog::routeQtMessages handles Qt's messages. Warning, info and debug messages of
 * any category go to the debug log's sink as "[category] message". Critical messages, and the
 * program's own log lines once no sink is set, reach the handler that was installed before. While
 * the log's category is off, nothing arrives anywhere. The fixture installs its own keeping
 * handler before routing, so that handler is the one messages are passed on to.
 */
#include "DebugLog.h"
#include "Fakes.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(lcWebEngineContext, "qt.webenginecontext")
Q_LOGGING_CATEGORY(lcPageConsole, "js")
Q_LOGGING_CATEGORY(lcSpeech, "qt.speech.tts.flite")

QStringList& passedOn()
{
    // A function-local static that lives across tests, which is why SetUp clears it.
    static QStringList messages;
    return messages;
}

/// Keeps "category: message".
void keep(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // A message without a category would have a null pointer here, so it is kept with an empty
    // category.
    passedOn() << QString::fromUtf8(context.category ? context.category : "") + QStringLiteral(": ") + message;
}

/// Installs a handler that keeps what reaches it, routes Qt's messages over it, and puts the
/// test program's handler back at the end.
class QtMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        passedOn().clear();
        // This has to come before routeQtMessages, so that keep is the handler in place that
        // messages are passed on to.
        m_before = qInstallMessageHandler(keep);
        DebugLog::routeQtMessages();
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_before);
        // Tests may set the sink to empty, so it is put back to appending to the fake log for the
        // tests that follow.
        DebugLog::setSink([](const QString& line) { fakes::log().append(line); });
    }

private:
    QtMessageHandler m_before = nullptr;
};

TEST_F(QtMessagesTest, QtsOwnMessagesGoToTheDebugLogNotToTheTerminal)
{
    qCWarning(lcWebEngineContext, "GL Type: disabled");
    qCInfo(lcPageConsole, "Uncaught ReferenceError: x is not defined");
    qCWarning(lcSpeech, "audio server not reachable");
    qWarning("QPageSetupDialog: Cannot be used on non-native printers");
    qDebug("a plain debug line");
    EXPECT_EQ(
        fakes::log().lines(),
        (QStringList { "[qt.webenginecontext] GL Type: disabled", "[js] Uncaught ReferenceError: x is not defined",
                       "[qt.speech.tts.flite] audio server not reachable",
                       "[default] QPageSetupDialog: Cannot be used on non-native printers",
                       "[default] a plain debug line" }));
    // Nothing reached the previous handler; on failure, the message lists what did.
    EXPECT_TRUE(passedOn().isEmpty()) << passedOn().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QtMessagesTest, CriticalMessagesAndTheProgramsOwnLinesGoOn)
{
    qCCritical(lcWebEngineContext, "the web engine cannot start");
    qCritical("out of memory");
    // Without a sink the log's lines, Qt's among them, go to the handler that was in place.
    DebugLog::setSink({});
    TIRVANA_LOG(QStringLiteral("Avvio - una riga nostra"));
    qCWarning(lcPageConsole, "Uncaught ReferenceError: x is not defined");
    EXPECT_EQ(passedOn(),
              (QStringList { "qt.webenginecontext: the web engine cannot start", "default: out of memory",
                             "tirvana: Avvio - una riga nostra",
                             "tirvana: [js] Uncaught ReferenceError: x is not defined" }));
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST_F(QtMessagesTest, WhileTheLogIsOffQtsMessagesGoNowhere)
{
    // As in a release build.
    QLoggingCategory::setFilterRules(QStringLiteral("tirvana.debug=false"));
    DebugLog::setSink({});
    qCWarning(lcWebEngineContext, "GL Type: disabled");
    qWarning("QPageSetupDialog: Cannot be used on non-native printers");
    TIRVANA_LOG(QStringLiteral("Avvio - una riga nostra"));
    // Turned back on so that later tests find the log enabled.
    QLoggingCategory::setFilterRules(QStringLiteral("tirvana.debug=true"));
    EXPECT_TRUE(passedOn().isEmpty()) << passedOn().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

} // namespace
