#include "WidgetSeams.h"

#include "AppVersion.h"
#include "DebugLog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextToSpeech>

#include <algorithm>
#include <deque>

namespace {

/// Shows a message box's texts as they are, never as rich text: they carry database errors and
/// file names. Also the informative text, which not every Qt version ties to the box's format.
void setPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

/// Makes the box wide enough for its title and the window's buttons beside it in the title bar:
/// the box sizes itself for its texts only, and a window manager elides a title wider than that.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || box.windowTitle().isEmpty())
        return;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // The icon, three buttons and the gaps of a usual title bar.
    constexpr int kTitleBarControls = 160;
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class QtDialogs final : public seams::Dialogs
{
public:
    void messageBox(const QString& text) override
    {
        QMessageBox box;
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        setPlainText(box);
        box.exec();
    }

    void showMessage(const QString& title, const QString& message, const QString& explanation, bool yesNoStyle) override
    {
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(message);
        box.setInformativeText(explanation);
        if (yesNoStyle) {
            box.setIcon(QMessageBox::Question);
            box.addButton(AppVersion::kYes(), QMessageBox::AcceptRole);
            box.addButton(QStringLiteral("No"), QMessageBox::RejectRole)->setVisible(false);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        setPlainText(box);
        fitTitle(box);
        box.exec();
    }

    bool askYesNo(const QString& title, const QString& message, const QString& explanation) override
    {
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(message);
        box.setInformativeText(explanation);
        box.setIcon(QMessageBox::Question);
        box.addButton(AppVersion::kYes(), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
        setPlainText(box);
        fitTitle(box);
        box.exec();
        return seams::yesNoAnswer(box.buttonRole(box.clickedButton()));
    }

    QString openFileName(const QString& caption, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(nullptr, caption, QString(), filter);
    }

    QString saveFileName(const QString& caption, const QString& suggestedName, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(nullptr, caption, suggestedName, filter);
    }
};

class DesktopUrlOpener final : public seams::UrlOpener
{
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class QtPrintDialogs final : public seams::PrintDialogs
{
public:
    bool print(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    bool pageSetup(QPrinter& printer, QWidget* parent) override
    {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

/// Used when nothing is installed: declines and logs.
class DecliningPrintDialogs final : public seams::PrintDialogs
{
public:
    bool print(QPrinter&, QWidget*) override
    {
        TIRVANA_LOG(QStringLiteral("[print dialog]"));
        return false;
    }
    bool pageSetup(QPrinter&, QWidget*) override
    {
        TIRVANA_LOG(QStringLiteral("[page setup dialog]"));
        return false;
    }
};

/// The platform's voice, made at the first text. Qt's say() cuts off the text being spoken, so the
/// texts wait their turn and the next one starts when the voice is ready again. An Italian voice
/// is chosen when the engine offers one. Without an engine, or when it fails, the texts are
/// dropped and one debug line tells why.
class QtSpeech final : public seams::Speech
{
public:
    void say(const QString& text) override
    {
        if (!voice())
            return;
        m_waiting.push_back(text);
        speakNext();
    }

private:
    QTextToSpeech* voice()
    {
        if (m_voice)
            return m_voice;
        // Also when the application object is gone: the voice lived as its child.
        if (m_silent || !QCoreApplication::instance())
            return nullptr;
        if (QTextToSpeech::availableEngines().isEmpty()) {
            silence(QStringLiteral("no speech engine"));
            return nullptr;
        }
        m_voice = new QTextToSpeech(QCoreApplication::instance());
        if (m_voice->state() == QTextToSpeech::Error) {
            silence(m_voice->errorString());
            delete m_voice;
            return nullptr;
        }
        chooseItalian(*m_voice);
        QObject::connect(m_voice, &QTextToSpeech::stateChanged, m_voice, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Error) {
                // A voice that cannot play now (no audio device, say) keeps nothing waiting.
                if (!m_failureLogged)
                    TIRVANA_LOG(QStringLiteral("[speech] ") + m_voice->errorString());
                m_failureLogged = true;
                m_waiting.clear();
                m_speaking = false;
            } else if (state == QTextToSpeech::Ready) {
                m_speaking = false;
                speakNext();
            }
        });
        return m_voice;
    }

    static void chooseItalian(QTextToSpeech& voice)
    {
        const QList<QLocale> locales = voice.availableLocales();
        const auto italian = std::find_if(locales.begin(), locales.end(),
                                          [](const QLocale& locale) { return locale.language() == QLocale::Italian; });
        if (italian == locales.end())
            return;
        voice.setLocale(*italian);
        for (const QVoice& candidate : voice.availableVoices()) {
            if (candidate.locale().language() == QLocale::Italian) {
                voice.setVoice(candidate);
                return;
            }
        }
    }

    void silence(const QString& why)
    {
        m_silent = true;
        TIRVANA_LOG(QStringLiteral("[speech] silent: ") + why);
    }

    void speakNext()
    {
        // A voice that has failed reports no further state: each new text tries again at once.
        if (m_voice->state() == QTextToSpeech::Error)
            m_speaking = false;
        if (m_speaking || m_waiting.empty())
            return;
        m_speaking = true;
        const QString text = m_waiting.front();
        m_waiting.pop_front();
        m_voice->say(text);
    }

    QPointer<QTextToSpeech> m_voice;
    std::deque<QString> m_waiting;
    bool m_speaking = false;
    bool m_silent = false;
    bool m_failureLogged = false;
};

DecliningPrintDialogs g_defaultPrintDialogs;
seams::PrintDialogs* g_printDialogs = nullptr;

} // namespace

namespace seams {

PrintDialogs& printDialogs()
{
    return g_printDialogs ? *g_printDialogs : g_defaultPrintDialogs;
}

void setPrintDialogs(PrintDialogs* dialogs)
{
    g_printDialogs = dialogs;
}

bool yesNoAnswer(QMessageBox::ButtonRole clickedRole)
{
    return clickedRole == QMessageBox::AcceptRole || clickedRole == QMessageBox::YesRole;
}

void installQtServices()
{
    static QtDialogs dialogs;
    static DesktopUrlOpener opener;
    static QtPrintDialogs printDialogs;
    static QtSpeech speech;
    setDialogs(&dialogs);
    setUrlOpener(&opener);
    setPrintDialogs(&printDialogs);
    setSpeech(&speech);
}

} // namespace seams
