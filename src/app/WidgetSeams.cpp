#include "WidgetSeams.h"

#include "AppVersion.h"
#include "DebugLog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace {

/// Shows a message box's texts as they are, never as rich text: they carry database errors and
/// file names. Also the informative text, which not every Qt version ties to the box's format.
void setPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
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
    setDialogs(&dialogs);
    setUrlOpener(&opener);
    setPrintDialogs(&printDialogs);
}

} // namespace seams
