// Verifying the selected system against a draw: the draw picker, the number fields, the results
// grid, the chosen numbers' strip and the verification panel.

#include "contSistemiSalvati.h"

#include "Canvas.h"
#include "ControlsCommon.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FieldValues.h"
#include "ListGrid.h"
#include "RecordSet.h"
#include "TextField.h"
#include "mDB.h"

#include <QComboBox>
#include <QPainter>
#include <QSignalBlocker>

// The six number fields' raw texts in order, shared by the reading and the panel.
std::array<QString, 6> contSistemiSalvati::drawnTexts() const
{
    return { txtNum1->text(), txtNum2->text(), txtNum3->text(), txtNum4->text(), txtNum5->text(), txtNum6->text() };
}

// Stores the parsed reading of the eight fields, which the painting and the category counts then
// use.
void contSistemiSalvati::readDraw()
{
    m_reading = savedsystems::readDraw(drawnTexts(), txtNumJ->text(), txtNumSS->text());
}

void contSistemiSalvati::cmdVerificaSistema_Action()
{
    VerificaSistema();
}

// Counts each column's category against one reading of the draw, stores each result for the
// columns grid, and rebuilds the results grid and the panel.
void contSistemiSalvati::VerificaSistema()
{
    if (!columnsOfSelected())
        return;
    // One reading of the fields serves the results, the marks and the count of winning numbers.
    readDraw();
    std::array<qint64, savedsystems::kCategoryCount> counts {};
    // Sized to the columns so the source's row lookups match; every entry is overwritten by the
    // loop.
    m_results.assign(m_ridotte.size(), savedsystems::kNoResult);
    for (size_t i = 0; i < m_ridotte.size(); ++i) {
        const int category = savedsystems::category(m_ridotte[i], m_reading);
        ++counts[static_cast<size_t>(category)];
        m_results[i] = static_cast<std::uint8_t>(category);
    }
    // Only a repaint is needed, because the columns source reads m_results through its reference.
    grdColonne->viewport()->update();
    lstNumeri->viewport()->update();

    // One row per category, including categories with a count of zero.
    grdRis->removeAllRows();
    for (int category = 0; category < savedsystems::kCategoryCount; ++category)
        grdRis->addRow(
            { savedsystems::categoryText(category), QString::number(counts[static_cast<size_t>(category)]) });

    iNumeriVincenti = savedsystems::winningNumbers(
        savedsystems::chosenNumbers(selectedSystem().value(QStringLiteral("SS01_NUMERI")).toString()), m_reading);
    cnvVerifica->update();
}

// Fills the eight number fields from the first record of the chosen year and contest; if there is
// no record, the fields keep their texts.
void contSistemiSalvati::CompilaCampiDaEstrazione()
{
    const qint64 year = fieldvalues::readWhole(cboAnno->currentText());
    const qint64 contest = fieldvalues::readWhole(cboConcorso->currentText());
    const RecordSetPtr rs = mDB::GetRs_ESXX(year, contest);
    if (!rs || rs->RecordCount() == 0)
        return;
    const std::pair<TextField*, const char*> fields[] = {
        { txtNum1, "ES01_NUM1" }, { txtNum2, "ES01_NUM2" }, { txtNum3, "ES01_NUM3" }, { txtNum4, "ES01_NUM4" },
        { txtNum5, "ES01_NUM5" }, { txtNum6, "ES01_NUM6" }, { txtNumJ, "ES01_NUMJ" }, { txtNumSS, "ES01_NUMSS" },
    };
    for (const auto& [field, column] : fields)
        field->setText(rs->text(0, QString::fromLatin1(column)));
}

// ---- The draw picker ------------------------------------------------------------------------------

void contSistemiSalvati::cboAnno_Open()
{
    {
        // Blocks signals so that clearing and filling the list fire no change, then selectYear
        // runs the handler exactly once.
        const QSignalBlocker quiet(cboAnno);
        cboAnno->clear();
        cboAnno->addItems(savedsystems::yearList(QDate::currentDate()));
    }
    selectYear(0);
}

// Sets the index quietly and calls the handler directly, so the handler runs even when the index
// is unchanged and a signal would not fire.
void contSistemiSalvati::selectYear(int index)
{
    {
        const QSignalBlocker quiet(cboAnno);
        cboAnno->setCurrentIndex(index);
    }
    cboAnno_Change();
}

void contSistemiSalvati::selectContest(int index)
{
    {
        const QSignalBlocker quiet(cboConcorso);
        cboConcorso->setCurrentIndex(index);
    }
    cboConcorso_Change();
}

// Refills the contest list for the chosen year and selects its first entry, which loads that draw.
// With no database or no records, the contest list keeps its old entries.
void contSistemiSalvati::cboAnno_Change()
{
    if (!mDB::DB)
        return;
    const qint64 year = fieldvalues::readWhole(cboAnno->currentText());
    TIRVANA_LOG(QStringLiteral("contSistemiSalvati.cboAnno.Change - ") + QString::number(year));
    const RecordSetPtr rs = mDB::GetRs_ESXX_Anno(year, true);
    if (!rs || rs->RecordCount() == 0)
        return;
    {
        const QSignalBlocker quiet(cboConcorso);
        cboConcorso->clear();
        for (int row = 0; row < rs->RecordCount(); ++row)
            cboConcorso->addItem(mDB::StringValueUTF8(rs->value(row, QStringLiteral("ES01_CONCORSO"))));
    }
    selectContest(0);
}

void contSistemiSalvati::cboConcorso_Change()
{
    // With no system selected, neither the fields nor the page are updated.
    if (grdSistemi->SelectedRow() < 0)
        return;
    CompilaCampiDaEstrazione();
    // Reloads the selected system after the fields change, so its results reflect the new draw.
    loadSelected();
}

// Selects the year and contest when they are listed, with each selection running its handler, then
// writes the given numbers over the fields. A missing entry gives an empty text, so a list of six
// clears the last two fields.
void contSistemiSalvati::MostraEstrazione(qint64 anno, qint64 concorso, const QStringList& numeri)
{
    const int year = cboAnno->findText(QString::number(anno), Qt::MatchExactly);
    if (year >= 0)
        selectYear(year);
    const int contest = cboConcorso->findText(QString::number(concorso), Qt::MatchExactly);
    if (contest >= 0)
        selectContest(contest);
    TextField* const fields[] = { txtNum1, txtNum2, txtNum3, txtNum4, txtNum5, txtNum6, txtNumJ, txtNumSS };
    for (int k = 0; k < 8; ++k)
        fields[k]->setText(numeri.value(k));
}

// ---- The verification panel -----------------------------------------------------------------------

void contSistemiSalvati::cnvVerifica_Paint(QPainter& g)
{
    // The panel has a border, a rule at y 40, and five text lines at fixed baselines; the first
    // line, at 28, sits above the rule.
    const int w = cnvVerifica->width();
    const int h = cnvVerifica->height();
    g.setPen(QPen(QColor(0xFD, 0xC3, 0x00), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w - 1, h - 1);
    g.drawLine(0, 40, w, 40);
    const std::array<QString, 5> lines
        = savedsystems::panelLines(cboConcorso->currentText(), cboAnno->currentText(), drawnTexts(), txtNumJ->text(),
                                   txtNumSS->text(), iNumeriVincenti);
    QFont font = g.font();
    font.setPixelSize(20);
    g.setFont(font);
    g.setPen(QColor(0xFF, 0xFE, 0xFE));
    const int baselines[] = { 28, 70, 105, 140, 175 };
    for (size_t k = 0; k < lines.size(); ++k)
        g.drawText(QPoint(10, baselines[k]), lines[k]);
}

// ---- The results grid and the chosen numbers' strip ---------------------------------------------------

void contSistemiSalvati::grdRis_Open()
{
    grdRis->removeAllRows();
    grdRis->setColumnWidths(QStringLiteral("50,*"));
    grdRis->setHeadings({ QStringLiteral("Punti"), QStringLiteral("Vincite") });
    grdRis->setColumnAlignment(0, Qt::AlignCenter);
    grdRis->setColumnAlignment(1, Qt::AlignCenter);
    // The background ignores the column, so each row alternates as a whole.
    grdRis->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int, bool selected) {
        paintListBackground(g, cell, row, selected);
        return true;
    };
    grdRis->CellTextPaint
        = [this](QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& colour, QFont& font) {
              return paintResultsText(g, cell, row, column, selected, colour, font);
          };
}

// Gives the points column its category badge. The count column turns dark grey for categories
// other than "0" and "1", and bold when its count is above zero.
bool contSistemiSalvati::paintResultsText(
    QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& colour, QFont& font) const
{
    if (row >= grdRis->RowCount())
        return false;
    colour = selected ? ColorCellTextSel : ColorCellText;
    const QString category = grdRis->Cell(row, 0).trimmed();
    if (column == 0) {
        if (const auto badge = savedsystems::badgeFor(category)) {
            const QRectF box(cell.x() + 2, cell.y() + 1, cell.width() - 8, cell.height() - 2);
            controls::fillRoundRect(g, box, 6, 6, badge->fill);
            controls::strokeRoundRect(g, box, 6, 6, badge->outline);
            colour = badge->text;
            font.setBold(badge->bold);
        }
    } else if (column == 1 && category != QLatin1String("0") && category != QLatin1String("1")) {
        colour = QColor(0x33, 0x33, 0x33);
        font.setBold(fieldvalues::readNumber(grdRis->Cell(row, 1).trimmed()) > 0);
    }
    return false;
}

// Draws the cell itself and returns true: a drawn number gets a yellow rounded box and bold text.
bool contSistemiSalvati::paintNumbersText(QPainter& g, const QRect& cell, int row, int column) const
{
    if (row >= lstNumeri->RowCount())
        return false;
    const QString text = lstNumeri->Cell(row, column);
    const bool drawn = m_reading.isDrawn(savedsystems::readDrawField(text));
    if (drawn) {
        const QRectF box(cell.x(), cell.y(), cell.width(), cell.height());
        controls::fillRoundRect(g, box, 5, 5, QColor(0xFD, 0xC3, 0x00));
        controls::strokeRoundRect(g, box, 5, 5, QColor(0xEC, 0xB2, 0x00));
    }
    QFont font = lstNumeri->font();
    font.setBold(drawn);
    g.setFont(font);
    g.setPen(QColor(0x33, 0x33, 0x33));
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // Centres the text horizontally: a 25-pixel cell with 13-pixel-wide text starts the text 6
    // pixels in.
    g.drawText(QPoint(cell.x() + (cell.width() - textWidth) / 2, cell.y() + 15), text);
    return true;
}
