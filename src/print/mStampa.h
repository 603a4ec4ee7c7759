#pragma once

#include "PrintLayout.h"
#include "UserRecords.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

#include <vector>

class QPainter;
class QPrinter;
class QWidget;

/// Printing: a saved system's columns on play slips, the test slip that checks the calibration,
/// and the A4 report of a saved system. Each print makes a new printer, shows the page setup and
/// then the print dialog on it (through `seams::printDialogs()`), and prints nothing when either
/// is declined. Everything runs on the GUI thread, inside the command that asked for it.
namespace mStampa {

/// The calibration in force: the defaults until the first print reloads it from the user database.
printlayout::SlipSettings& settings();

/// The columns "Stampa schedine" prints; the saved-systems page points it at its own list.
extern const std::vector<ClsColonna>* VirtualRidotte;
/// The window the dialogs open within (the main window, once a saved system has been printed).
extern QPointer<QWidget> wVirtualPrint;

/// Reloads the calibration from the user database (row 1 of the printer settings). False, logged,
/// when the row cannot be read: the calibration in force then stays.
bool LoadSettings();

/// Prints the columns of VirtualRidotte from the 1-based position `start`, five to a slip: every
/// slip while columns remain when `all` is true, else only the first one.
void StampaSchedine(qint64 start, bool all);
/// Prints the calibration pattern on one slip: the title, each block's label and outline and all
/// its 90 marks.
void AvviaTestDiStampa();
/// Prints the A4 report of a saved system (its row of SS01_SISTEMI, column → value): a header in
/// `colour` on every page, then the system's columns, read again from the user database, as rows
/// of six boxed numbers.
void StampaProspettoSuA4(const QVariantMap& row, const QColor& colour);

} // namespace mStampa
