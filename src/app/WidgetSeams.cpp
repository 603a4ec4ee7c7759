#include "WidgetSeams.h"

#include "AppVersion.h"
#include "DebugLog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace {

class QtDialogs final : public seams::Dialogs
{
public:
    void messageBox(const QString& text) override
    {
        QMessageBox box;
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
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
        box.exec();
    }

    bool askYesNo(const QString& title, const QString& message, const QString& explanation) override
    {
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(message);
        box.setInformativeText(explanation);
        box.setIcon(QMessageBox::Question);
        QPushButton* yes = box.addButton(AppVersion::kYes(), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == yes;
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
        DebugLog::write(QStringLiteral("[print dialog]"));
        return false;
    }
    bool pageSetup(QPrinter&, QWidget*) override
    {
        DebugLog::write(QStringLiteral("[page setup dialog]"));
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
