#pragma once

#include "Seams.h"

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

/// Installs the real Qt dialogs, browser opener and print dialogs (called by main()).
void installQtServices();

} // namespace seams
