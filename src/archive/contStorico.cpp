// The draw-archive page: its form, its painters, the selection of a draw and the update button.

#include "contStorico.h"

#include "ControlsCommon.h"
#include "CustButton.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "contRiepilogo.h"
#include "contSistemiSalvati.h"
#include "mDB.h"
#include "mPaint.h"
#include "wSync.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

using archivegrids::GridKind;

namespace {

// The page's design size. The constructor resizes the page to it and hands it to FormAnchors,
// together with the design place of every control.
constexpr QSize kDesignSize(1260, 719);
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kLeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kLeftRightBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kTopRightBottom = Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
// The row and heading heights shared by every grid; the minimum height of the sums grid is built
// from these two values.
constexpr int kRowHeight = 22;
constexpr int kHeadingHeight = 16;

// Fills the cell with a single colour by passing it to DrawBackCell for both of its colour
// arguments.
void fillCell(QPainter& g, const QRect& cell, int row, int column, const QColor& colour)
{
    mPaint::DrawBackCell(g, cell, row, column, colour, colour);
}

// Draws a vertical line in the given colour down the cell's left edge; this is the divider that
// separates column groups.
void leftDivider(QPainter& g, const QRect& cell, const QColor& colour)
{
    g.setPen(colour);
    g.drawLine(cell.left(), cell.top(), cell.left(), cell.top() + cell.height());
}

} // namespace

contStorico::contStorico(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntStorico"));
    // No background of its own: the main window's green shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);

    // The page's colours are set before buildForm and bindPainters run. The painters read these
    // fields through archivegrids::background and textColour each time a cell is drawn, so a
    // changed colour shows at the next repaint.
    ColorRowBack = QColor(0xFF, 0xFF, 0xFF);
    ColorRowBackAlt = QColor(0xFF, 0xFB, 0xEC);
    ColorRowBackSel = QColor(0x0F, 0x7F, 0xFE);
    ColorCellDivider = QColor(0xC0, 0xC0, 0xC0);
    ColorCellText = QColor(0x22, 0x22, 0x22);
    ColorCellTextSel = QColor(0xFF, 0xFF, 0xFF);
    ColorRisBack = QColor(0xFE, 0xFE, 0xFE);
    ColorRisBackAlt = QColor(0xED, 0xED, 0xED);
    ColorRisBackSel = QColor(0xCC, 0xCC, 0xCC);
    ColorSchedBack = QColor(0xEE, 0xEE, 0xEE);
    ColorSchedBackAlt = QColor(0xDD, 0xDD, 0xDD);
    ColorSchedBackSel = QColor(0x80, 0x80, 0x80);
    ColorTextPos = QColor(0x80, 0x80, 0x80);
    ColorTextPosSel = QColor(0xCC, 0xCC, 0xCC);

    buildForm();
    bindPainters();
}

contStorico::~contStorico() = default;

QLabel* contStorico::lbl(qint64 index) const
{
    // The index is checked against the array, so a negative or too large index gives nullptr
    // instead of reading outside m_lbl.
    return index >= 0 && index < static_cast<qint64>(m_lbl.size()) ? m_lbl[static_cast<size_t>(index)] : nullptr;
}

ListGrid* contStorico::makeGrid(const char* name, int columns, QRect place, Qt::Edges anchors)
{
    // Every grid gets the page's shared look: Open Sans 12, 22-pixel rows, equal column widths, a
    // 16-pixel heading, a vertical scroll bar only when needed, no horizontal scroll bar, and
    // filler rows. The caller then adds anything particular to one grid, such as a heading font.
    auto* grid = new ListGrid(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFont(controls::makeFont(QStringLiteral("Open Sans"), 12, false, false));
    grid->setRowHeight(kRowHeight);
    grid->setColumnCount(columns);
    grid->setColumnWidths(archivegrids::sharedWidths(columns));
    // A heading no taller than the font needs, so the small grids show their rows whole.
    grid->horizontalHeader()->setFixedHeight(kHeadingHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With filler rows on, the painters are also called for rows past the source's last row, which
    // is why they check each row against the row count.
    grid->setFillerRows(true);
    m_anchors->place(grid, place, anchors);
    return grid;
}

void contStorico::buildForm()
{
    // Each caption is a white, bold, plain-text label, 14 points for lbl0 and 12 points for the
    // others. The anchors place it, and it is stored in m_lbl under the number it is named after.
    const auto label = [this](qint64 index, const char* text, QRect place, Qt::Edges anchors) {
        auto* caption = new QLabel(QString::fromUtf8(text), this);
        caption->setObjectName(QStringLiteral("lbl%1").arg(index));
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(controls::makeFont(QStringLiteral("Open Sans"), index == 0 ? 14 : 12, true, false));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette colours = caption->palette();
        colours.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
        caption->setPalette(colours);
        m_anchors->place(caption, place, anchors);
        m_lbl[static_cast<size_t>(index)] = caption;
    };

    label(0, "Ultime 3000 estrazioni", QRect(5, 0, 250, 20), kLeftTop);
    grdEstrazioni = makeGrid("grdEstrazioni", archivegrids::kDrawColumns, QRect(5, 25, 970, 300), kAll);
    // Headings one pixel smaller than the cells, where the form gives them the cells' font: the
    // ranges' headings fit their columns only so.
    grdEstrazioni->horizontalHeader()->setFont(controls::makeFont(QStringLiteral("Open Sans"), 11, false, false));
    // Both rank grids have three columns. The range-group grids have their range columns plus one
    // count column (7, 4 and 3 columns in all), and each of their totals grids has one column
    // fewer.
    grdRitardatari = makeGrid("grdRitardatari", 3, QRect(5, 350, 180, 364), kLeftBottom);
    label(1, "Ritardatari", QRect(5, 330, 180, 20), kLeftBottom);
    label(3, "Più Frequenti", QRect(195, 330, 180, 20), kLeftBottom);
    grdFrequenti = makeGrid("grdFrequenti", 3, QRect(195, 350, 180, 364), kLeftBottom);
    label(6, "Gruppi da 15", QRect(385, 330, 490, 20), kLeftBottom);
    grdGruppi15 = makeGrid("grdGruppi15", 7, QRect(385, 350, 380, 294), kLeftRightBottom);
    label(9, "Gruppi da 30", QRect(775, 330, 200, 20), kRightBottom);
    grdGruppi30 = makeGrid("grdGruppi30", 4, QRect(775, 350, 200, 294), kRightBottom);
    label(12, "Gruppi da 45", QRect(985, 330, 130, 20), kTopRight);
    grdGruppi45 = makeGrid("grdGruppi45", 3, QRect(985, 350, 130, 294), kTopRightBottom);
    label(13, "Gruppi da 15 (totali)", QRect(385, 647, 490, 20), kLeftBottom);
    grdGruppi15Tot = makeGrid("grdGruppi15Tot", 6, QRect(385, 667, 380, 47), kLeftRightBottom);
    label(14, "Gruppi da 30 (totali)", QRect(775, 647, 200, 20), kRightBottom);
    grdGruppi30Tot = makeGrid("grdGruppi30Tot", 3, QRect(775, 667, 200, 47), kRightBottom);
    label(15, "Gruppi da 45 (totali)", QRect(985, 647, 130, 20), kRightBottom);
    grdGruppi45Tot = makeGrid("grdGruppi45Tot", 2, QRect(985, 667, 130, 47), kRightBottom);
    label(17, "Media Somme", QRect(1132, 330, 128, 20), kTopRight);
    grdSomma = makeGrid("grdSomma", 2, QRect(1127, 350, 128, 95), kTopRightBottom);
    label(18, "Pari / Dispari", QRect(1127, 445, 128, 20), kRightBottom);
    grdPariDispari = makeGrid("grdPariDispari", 2, QRect(1127, 465, 128, 75), kRightBottom);
    grdDistanze = makeGrid("grdDistanze", 2, QRect(1127, 560, 128, 84), kRightBottom);
    label(19, "Media Distanze", QRect(1127, 540, 128, 20), kRightBottom);

    // On a short window the sums keep their heading and one row; the grids below them then give up
    // rows (arrangeStatistics).
    grdSomma->setMinimumHeight(kHeadingHeight + kRowHeight + 2 * grdSomma->frameWidth());

    cntRiep = new contRiepilogo(this);
    cntRiep->setObjectName(QStringLiteral("cntRiep"));
    // The prize box gets the page's look at once; without these setters its rectangles would stay
    // white with black borders and its labels 191919.
    cntRiep->setColorText(QColor(0x19, 0x19, 0x19));
    cntRiep->setColorBorder(QColor(0xFF, 0xEC, 0x9F));
    cntRiep->setColorBack(QColor(0xFF, 0xFB, 0xEC));
    cntRiep->setBorderWith(1);
    m_anchors->place(cntRiep, QRect(985, 25, 270, 300), kTopRight);

    cmdAggiornaEstrazioni = new CustButton(this);
    cmdAggiornaEstrazioni->setObjectName(QStringLiteral("cmdAggiornaEstrazioni"));
    cmdAggiornaEstrazioni->setCaption(QStringLiteral("Scarica estrazioni"));
    m_anchors->place(cmdAggiornaEstrazioni, QRect(1127, 667, 128, 47), kRightBottom);
    // The button's Action signal opens the update window through cmdAggiornaEstrazioni_Action.
    connect(cmdAggiornaEstrazioni, &CustButton::Action, this, &contStorico::cmdAggiornaEstrazioni_Action);

    // Every selection change in the draw grid refills the prize box and repaints the grids that
    // mark the selected draw.
    connect(grdEstrazioni, &ListGrid::SelectionChanged, this, &contStorico::grdEstrazioni_Change);

    // Keyboard order: the grids in the order of the form.
    controls::chainTabOrder({ grdEstrazioni, grdRitardatari, grdFrequenti, grdGruppi15, grdGruppi30, grdGruppi45,
                              grdGruppi15Tot, grdGruppi30Tot, grdGruppi45Tot, grdSomma, grdPariDispari, grdDistanze });
}

void contStorico::resizeEvent(QResizeEvent* event)
{
    // QWidget handles the resize first; arrangeStatistics then corrects the right-hand column, but
    // only where the page has become too short for it.
    QWidget::resizeEvent(event);
    arrangeStatistics();
}

// The sums grid is 95 high at the design height of 719 and grows or shrinks one for one with the
// page, and shortBy is how far it would fall below its minimum. The even/odd grid gives up height
// first, down to that same minimum, and only the rest is taken from the distances grid. Say the
// minimum is 40 and the page is 600 high: shortBy is 40 − (95 − 119) = 64, even/odd gets max(40,
// 75 − 64) = 40, and distances gets 84 − (64 − 35) = 55.
void contStorico::arrangeStatistics()
{
    // The anchors have placed the column; only a page shorter than the sums' grid allows changes it.
    const int shortBy = grdSomma->minimumHeight() - (95 + height() - kDesignSize.height());
    // At or above the height the sums grid needs, the places the anchors gave are left untouched.
    if (shortBy <= 0)
        return;
    const int least = grdSomma->minimumHeight();
    const int evenOdd = std::max(least, 75 - shortBy);
    const int distances = std::max(least, 84 - std::max(0, shortBy - (75 - least)));
    const QRect sums = grdSomma->geometry();
    // The captions keep their x position; only their y changes.
    const int left = lbl(18)->x();
    // The column is restacked from the top of the sums grid: the sums grid keeps its minimum
    // height, then come the even/odd caption and grid, then the distances caption and grid, each
    // directly below the one before.
    int top = sums.top() + least;
    lbl(18)->move(left, top);
    top += lbl(18)->height();
    grdPariDispari->setGeometry(grdPariDispari->x(), top, grdPariDispari->width(), evenOdd);
    top += evenOdd;
    lbl(19)->move(left, top);
    top += lbl(19)->height();
    grdDistanze->setGeometry(grdDistanze->x(), top, grdDistanze->width(), distances);
}

// ---- Painting ---------------------------------------------------------------------------------------

archivegrids::Selection contStorico::selectedDraw() const
{
    // There is no selection when no row is selected, when the row is a filler row past the draws,
    // or when the grid shows a source other than m_draws. Otherwise the result is the selected
    // draw's eight numbers.
    const int row = grdEstrazioni->SelectedRow();
    if (!m_draws || row < 0 || row >= m_draws->rowCount() || grdEstrazioni->source() != m_draws)
        return std::nullopt;
    return m_draws->row(row).numbers();
}

void contStorico::bindPainters()
{
    // A draw-grid cell gets the Draws background, then a rounded frame inside the cell when it is
    // in columns 1 to 8 and matches the selected draw, then a left divider in the columns
    // hasDivider picks.
    grdEstrazioni->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
        fillCell(g, cell, row, column, archivegrids::background(*this, GridKind::Draws, row, column, selected));
        // Filler rows and any other source have no draw behind them, so only rows below m_draws'
        // row count are checked for a frame.
        const bool drawRow = m_draws && grdEstrazioni->source() == m_draws && row < m_draws->rowCount();
        if (drawRow && column >= 1 && column <= 8
            && archivegrids::isFramed(column, m_draws->row(row).value(column), selectedDraw()))
            controls::strokeRoundRect(g, QRectF(cell.x() + 2, cell.y() + 2, cell.width() - 4, cell.height() - 4), 4, 4,
                                      ColorCellDivider);
        if (archivegrids::hasDivider(column))
            leftDivider(g, cell, ColorCellDivider);
        return true;
    };
    grdEstrazioni->CellTextPaint
        = [this](QPainter&, const QRect&, int, int column, bool selected, QColor& colour, QFont&) {
              // The draw grid only changes the text colour, which depends on the column and on
              // whether the row is selected.
              colour = archivegrids::textColour(*this, GridKind::Draws, column, selected);
              return false;
          };
    bindRankPainters(grdRitardatari);
    bindRankPainters(grdFrequenti);
    bindDistributionPainters(grdGruppi15, 6);
    bindDistributionPainters(grdGruppi30, 3);
    bindDistributionPainters(grdGruppi45, 2);
    for (ListGrid* grid : { grdGruppi15Tot, grdGruppi30Tot, grdGruppi45Tot, grdSomma, grdPariDispari, grdDistanze })
        bindUniformPainters(grid);
}

void contStorico::bindRankPainters(ListGrid* grid)
{
    // The number list is picked by grid. The text painter holds a reference to that member vector,
    // so it reads the list as it is at each paint, and numbers[row] is taken as the number of that
    // row.
    const std::vector<qint64>& numbers = grid == grdRitardatari ? m_lateNumbers : m_frequentNumbers;
    grid->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
        // The rank grids' background follows the Ranks colours by row, column and selection, with
        // no frames or dividers.
        fillCell(g, cell, row, column, archivegrids::background(*this, GridKind::Ranks, row, column, selected));
        return true;
    };
    grid->CellTextPaint = [this, &numbers, grid](QPainter&, const QRect&, int row, int column, bool selected,
                                                 QColor& colour, QFont& font) {
        // Only column 1 is made bold, and only for rows that are within both the grid and the
        // list; filler rows keep the plain font.
        if (column == 1 && row >= 0 && row < grid->RowCount() && row < static_cast<int>(numbers.size())
            && archivegrids::isBold(numbers[static_cast<size_t>(row)], selectedDraw()))
            font.setBold(true);
        colour = archivegrids::textColour(*this, GridKind::Ranks, column, selected);
        return false;
    };
}

void contStorico::bindDistributionPainters(ListGrid* grid, int countColumn)
{
    // The three range-group grids share these rules. countColumn is their last column (6, 3 and 2
    // of 7, 4 and 3 columns); it has its own colours and a divider on its left.
    grid->CellBackgroundPaint
        = [this, countColumn](QPainter& g, const QRect& cell, int row, int column, bool selected) {
              fillCell(g, cell, row, column,
                       archivegrids::background(*this, GridKind::Distribution, row, column, selected, countColumn));
              if (archivegrids::hasCountDivider(column, countColumn))
                  leftDivider(g, cell, ColorCellDivider);
              return true;
          };
    grid->CellTextPaint
        = [this, countColumn](QPainter&, const QRect&, int, int column, bool selected, QColor& colour, QFont&) {
              colour = archivegrids::textColour(*this, GridKind::Distribution, column, selected, countColumn);
              return false;
          };
}

void contStorico::bindUniformPainters(ListGrid* grid)
{
    // The uniform grids ignore selection: false is passed whatever the grid reports, so a selected
    // row looks like any other row.
    grid->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool) {
        fillCell(g, cell, row, column, archivegrids::background(*this, GridKind::Uniform, row, column, false));
        return true;
    };
    grid->CellTextPaint = [this](QPainter&, const QRect&, int, int column, bool, QColor& colour, QFont&) {
        colour = archivegrids::textColour(*this, GridKind::Uniform, column, false);
        return false;
    };
}

// ---- Selecting a draw -------------------------------------------------------------------------------

void contStorico::grdEstrazioni_Change()
{
    // While no row is selected nothing is cleared, so the boxes keep the last draw's values.
    const int index = grdEstrazioni->SelectedRow();
    if (index < 0)
        return;
    // The row's tag is the dictionary of its whole record; a key missing from it gives an empty
    // QVariant.
    const QVariantMap tag = grdEstrazioni->RowTag(index).toMap();
    // Formats a stored value with the given number of decimals: prizes and amounts use 2, winner
    // counts use 0.
    const auto amount = [&tag](const char* key, qint64 decimals) {
        return mDB::FormatNumber(RecordSet::toReal(tag.value(QString::fromLatin1(key))), decimals);
    };
    const QString euro = QStringLiteral(" \u20AC");
    cntRiep->lblInfoMontepremi->setText(amount("ES02_MONTEPREMIO", 2) + euro);
    cntRiep->lblInfoJackpot->setText(amount("ES02_JACKPOT", 2) + euro);
    const struct
    {
        QLabel* count;
        QLabel* prize;
        const char* countKey;
        const char* prizeKey;
    } categories[] = {
        { cntRiep->lblInfoVinc2Num, cntRiep->lblInfoVinc2Imp, "ES02_NUMWIN_2", "ES02_QUOTA_2" },
        { cntRiep->lblInfoVinc3Num, cntRiep->lblInfoVinc3Imp, "ES02_NUMWIN_3", "ES02_QUOTA_3" },
        { cntRiep->lblInfoVinc4Num, cntRiep->lblInfoVinc4Imp, "ES02_NUMWIN_4", "ES02_QUOTA_4" },
        { cntRiep->lblInfoVinc5Num, cntRiep->lblInfoVinc5Imp, "ES02_NUMWIN_5", "ES02_QUOTA_5" },
        { cntRiep->lblInfoVinc6Num, cntRiep->lblInfoVinc6Imp, "ES02_NUMWIN_6", "ES02_QUOTA_6" },
        { cntRiep->lblInfoVinc5pNum, cntRiep->lblInfoVinc5pImp, "ES02_NUMWIN_5P", "ES02_QUOTA_5P" },
    };
    for (const auto& category : categories) {
        category.count->setText(amount(category.countKey, 0));
        category.prize->setText(amount(category.prizeKey, 2));
    }

    // When the main window provides the saved-systems page, that page is handed the ES01_ANNO and
    // ES01_CONCORSO values as whole numbers and the eight ES01_NUM values as text: the six first,
    // then NUMJ, then NUMSS.
    if (contSistemiSalvati* page = ParentWindow ? ParentWindow->sistemiSalvati() : nullptr) {
        const auto text = [&tag](const char* key) { return RecordSet::toText(tag.value(QString::fromLatin1(key))); };
        QStringList numbers;
        for (const char* key : { "ES01_NUM1", "ES01_NUM2", "ES01_NUM3", "ES01_NUM4", "ES01_NUM5", "ES01_NUM6",
                                 "ES01_NUMJ", "ES01_NUMSS" })
            numbers << text(key);
        const auto whole = [&tag](const char* key) { return RecordSet::toInt64(tag.value(QString::fromLatin1(key))); };
        page->MostraEstrazione(whole("ES01_ANNO"), whole("ES01_CONCORSO"), numbers);
    }

    // Bold rank numbers and framed draw cells depend on the selection, so these three grids are
    // repainted now instead of waiting for their next paint.
    for (ListGrid* grid : { grdRitardatari, grdFrequenti, grdEstrazioni })
        grid->viewport()->update();
}

// ---- The update button ------------------------------------------------------------------------------

void contStorico::cmdAggiornaEstrazioni_Action()
{
    // The update window is modal and lives only for this call. Without a main window it has no
    // parent and gets a fixed green background.
    wSync window(ParentWindow ? ParentWindow->windowWidget() : nullptr);
    window.ParentWindow = ParentWindow;
    window.setBackgroundColour(ParentWindow ? ParentWindow->mainColour() : QColor(0x4E, 0x9F, 0x43));
    window.bAggiornaStorico = false;
    // A system saved or deleted while the window is open shows in its pop-up at once.
    if (contSistemiSalvati* systems = ParentWindow ? ParentWindow->sistemiSalvati() : nullptr)
        connect(systems, &contSistemiSalvati::ListChanged, &window, &wSync::RiempiSistemi);
    // ShowModal returns when the window closes. The window, and with it the ListChanged
    // connection, is destroyed when the call ends.
    window.ShowModal();
}
