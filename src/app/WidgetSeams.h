#pragma once

#include "Seams.h"

#include <QMessageBox>

class QPrinter;
class QWidget;

namespace seams {

/// The print and page-setup dialogs.
class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;
    /// True when the player confirmed printing; the printer then holds the chosen settings.
    virtual bool print(QPrinter& printer, QWidget* parent) = 0;
    /// True when the player confirmed the page setup.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
};

PrintDialogs& printDialogs();
void setPrintDialogs(PrintDialogs* dialogs);

/// The answer to a yes/no question from the role of the button that closed it: yes for the yes
/// (accepting) button only; the no button, any other button or none (InvalidRole) is no.
bool yesNoAnswer(QMessageBox::ButtonRole clickedRole);

/// Installs the real Qt dialogs, browser opener, print dialogs and speech voice (called by main()).
void installQtServices();

} // namespace seams
