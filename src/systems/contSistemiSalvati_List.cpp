// The list of saved systems and what selecting one shows.

#include "contSistemiSalvati.h"

#include "Canvas.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "RecordSet.h"
#include "mDB.h"
#include "mPaint.h"
#include "userDB.h"

#include <QCoreApplication>

namespace {

/// At most this many systems are listed, the newest first.
constexpr qint64 kListedSystems = 3000;

} // namespace

// Rebuilds the list from scratch, giving each row a tag with every field of the record. It then
// selects the row whose ID equals id, or the first row when none does.
void contSistemiSalvati::RefreshData(qint64 id)
{
    grdSistemi->removeAllRows();
    grdSistemi->setColumnCount(7);
    // A width of 0 keeps the ID column out of sight while its value stays in the row.
    grdSistemi->setColumnWidths(QStringLiteral("0,80,*,100,100,100,100"));
    grdSistemi->setHeadings({ QStringLiteral("ID"), QStringLiteral("Data"), QStringLiteral("Nome"),
                              QStringLiteral("Tot.Numeri"), QStringLiteral("Garanzia del"),
                              QStringLiteral("con X numeri"), QStringLiteral("Tot.Colonne") });
    for (int column = 0; column < 7; ++column)
        grdSistemi->setColumnAlignment(column, Qt::AlignCenter);
    grdSistemi->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grdSistemi->setColumnAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

    const RecordSetPtr rs = userDB::GetRs_SS01(kListedSystems);
    // With no records, only ListChanged is emitted; the grid is left empty with no selection and
    // AfterRefreshData does not fire.
    if (!rs || rs->RecordCount() == 0) {
        emit ListChanged();
        return;
    }
    // Stays 0 when no row has the requested id, so the first row is selected, as after a delete.
    int toSelect = 0;
    const QStringList names = rs->columnNames();
    for (int row = 0; row < rs->RecordCount(); ++row) {
        // The whole record goes into the row's tag, which selectedSystem reads back later.
        QVariantMap dictionary;
        for (int field = 0; field < names.size(); ++field)
            dictionary.insert(names[field], rs->value(row, field));
        // Formats a record's integer column as text for the grid.
        const auto integer
            = [&](const char* name) { return QString::number(rs->int64(row, QString::fromLatin1(name))); };
        grdSistemi->addRow({ integer("SS01_ID"), mDB::ItalianLongDate(rs->value(row, QStringLiteral("SS01_DATA"))),
                             rs->text(row, QStringLiteral("SS01_NOME")), integer("SS01_TOT_NUMERI"),
                             integer("SS01_GARANZIA_DEL"), integer("SS01_GARANZIA_CON"), integer("SS01_TOT_COLONNE") },
                           dictionary);
        if (rs->int64(row, QStringLiteral("SS01_ID")) == id)
            toSelect = row;
    }
    grdSistemi->setSelectedRow(toSelect);
    emit AfterRefreshData();
    emit ListChanged();
}

// True only when a row is selected and the held columns were read for that row's ID.
bool contSistemiSalvati::columnsOfSelected() const
{
    const QVariantMap system = selectedSystem();
    return !system.isEmpty() && holdsColumnsOf(savedsystems::wholeOf(system.value(QStringLiteral("SS01_ID"))));
}

QVariantMap contSistemiSalvati::selectedSystem() const
{
    // With no selection the map is empty, which every caller checks before using it.
    const int row = grdSistemi->SelectedRow();
    return row < 0 ? QVariantMap() : grdSistemi->RowTag(row).toMap();
}

void contSistemiSalvati::grdSistemi_Change()
{
    // With no selection the columns grid is emptied, but m_ridotte and its source remain; a failed
    // load later puts those rows back on the grid.
    if (grdSistemi->SelectedRow() < 0) {
        grdColonne->removeAllRows();
        enableCommands(false);
        return;
    }
    enableCommands(true);
    loadSelected();
}

void contSistemiSalvati::loadSelected()
{
    const QVariantMap system = selectedSystem();
    const qint64 id = savedsystems::wholeOf(system.value(QStringLiteral("SS01_ID")));
    CaricaColonneSistema(id);
    // Columns that could not be read leave the page as it was, and nothing may work on the
    // previous system's columns in the name of this one.
    const bool read = holdsColumnsOf(id);
    // Column commands are enabled only when the read succeeded for this very id.
    enableColumnCommands(read);
    if (!read)
        return;

    // Fills the chosen-numbers strip as a single row with one 25-pixel column for each number.
    const QStringList chosen = savedsystems::chosenNumbers(system.value(QStringLiteral("SS01_NUMERI")).toString());
    lstNumeri->removeAllRows();
    lstNumeri->setColumnCount(static_cast<int>(chosen.size()));
    QStringList widths;
    for (int column = 0; column < chosen.size(); ++column) {
        widths.append(QStringLiteral("25"));
        lstNumeri->setColumnAlignment(column, Qt::AlignCenter);
    }
    lstNumeri->setColumnWidths(widths.join(QLatin1Char(',')));
    lstNumeri->addRow(chosen);

    // The draw fields are read before the winning numbers are computed, and before the verify
    // button is pushed.
    readDraw();
    iNumeriVincenti = savedsystems::winningNumbers(chosen, m_reading);
    cnvVerifica->update();
    cmdVerificaSistema->Push();
}

// Used by the results grid; a selected row takes the selection colour for both even and odd rows.
void contSistemiSalvati::paintListBackground(QPainter& g, const QRect& cell, int row, bool selected) const
{
    if (selected)
        mPaint::DrawBackCell(g, cell, row, 0, ColorRowBackSel, ColorRowBackSel);
    else
        mPaint::DrawBackCell(g, cell, row, 0, ColorRowBack, ColorRowBackAlt);
}
