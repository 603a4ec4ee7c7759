/*
 * Implements the list grid: a table view whose model reads rows from a shared source, by default a
 * ready-made list of text rows, and whose delegate paints each cell through the grid's optional
 * painter callbacks or its alternating colours. Grid calls pass to the model, which brackets its
 * own changes of rows and columns with Qt's model notifications so the view stays in step. Column
 * widths are kept as a width text, parsed again for each column count and laid out again on each
 * resize. The grid remembers the last selected row and raises SelectionChanged only when the
 * selected row differs, model resets included.
 */
#include "ListGrid.h"

#include "DebugLog.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

ListGridSource::~ListGridSource() = default;

// Sends no notification; ListGridModel::addRow brackets this call with the insert notifications,
// so calling it directly leaves a view unaware of the new row.
void ListGridRows::addRow(QStringList cells, QVariant tag)
{
    m_rows.push_back(Row { std::move(cells), std::move(tag) });
}

void ListGridRows::removeAllRows()
{
    m_rows.clear();
}

// Short rows grow with empty texts: a row {"a"} given column 3 becomes {"a", "", "", "x"}.
void ListGridRows::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    QStringList& cells = m_rows[static_cast<size_t>(row)].cells;
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
}

int ListGridRows::rowCount() const
{
    return static_cast<int>(m_rows.size());
}

QString ListGridRows::text(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // QStringList::value gives an empty string past the row's texts, so short rows show blanks in
    // their last columns.
    return m_rows[static_cast<size_t>(row)].cells.value(column);
}

QVariant ListGridRows::tag(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_rows[static_cast<size_t>(row)].tag;
}

namespace listgrid {

// Example with 4 columns and "50, *, abc": Fixed 50, Star, Default (abc does not parse), Default
// (no entry). A negative count gives no widths.
std::vector<ColumnWidth> parseWidths(const QString& text, int columnCount)
{
    std::vector<ColumnWidth> widths(static_cast<size_t>(std::max(columnCount, 0)));
    const QStringList entries = text.split(QLatin1Char(','));
    for (int i = 0; i < columnCount && i < entries.size(); ++i) {
        const QString entry = entries[i].trimmed();
        ColumnWidth& width = widths[static_cast<size_t>(i)];
        if (entry == QLatin1String("*")) {
            width.kind = WidthKind::Star;
            continue;
        }
        bool ok = false;
        const int pixels = entry.toInt(&ok);
        // A negative or unreadable number leaves the entry at its Default width.
        if (ok && pixels >= 0)
            width = ColumnWidth { WidthKind::Fixed, pixels };
    }
    return widths;
}

// Example: Fixed 50, Star, Star, Default with 301 available and default 100: taken is 150, left is
// 151, odd is 1, so the stars get 76 and 75.
std::vector<int> layoutWidths(const std::vector<ColumnWidth>& widths, int available, int defaultWidth)
{
    std::vector<int> pixels(widths.size(), 0);
    int taken = 0;
    int stars = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        switch (widths[i].kind) {
        case WidthKind::Fixed:
            pixels[i] = widths[i].pixels;
            break;
        case WidthKind::Default:
            pixels[i] = defaultWidth;
            break;
        case WidthKind::Star:
            ++stars;
            // Star widths are unknown until the others are summed, so they add nothing to taken.
            continue;
        }
        taken += pixels[i];
    }
    if (stars == 0)
        return pixels;
    // When the other columns already overflow, the stars get 0, which applyColumnWidths turns into
    // hidden columns.
    const int left = std::max(available - taken, 0);
    int odd = left % stars;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (widths[i].kind != WidthKind::Star)
            continue;
        // odd counts down once per star, so only the first left % stars stars get the extra pixel.
        pixels[i] = left / stars + (odd > 0 ? 1 : 0);
        --odd;
    }
    return pixels;
}

} // namespace listgrid

// Starts with empty ready-made rows, so m_source is never null; setSource keeps that rule.
ListGridModel::ListGridModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_source(std::make_shared<ListGridRows>())
{ }

void ListGridModel::setSource(std::shared_ptr<ListGridSource> source)
{
    beginResetModel();
    // A null source becomes fresh empty ready-made rows, so later addRow calls work again.
    m_source = source ? std::move(source) : std::make_shared<ListGridRows>();
    endResetModel();
}

// The only notice a source changed outside the model gets: a full reset, which makes views drop
// their selection and read every shown cell again.
void ListGridModel::sourceReset()
{
    beginResetModel();
    endResetModel();
}

void ListGridModel::addRow(ListGridRows& rows, QStringList cells, QVariant tag)
{
    // The new row's index is the old count, taken before the append.
    const int row = rows.rowCount();
    beginInsertRows({}, row, row);
    rows.addRow(std::move(cells), std::move(tag));
    endInsertRows();
}

void ListGridModel::setCell(ListGridRows& rows, int row, int column, const QString& text)
{
    rows.setCell(row, column, text);
    // Text stored past the model's column count is kept but not shown, so no change is announced
    // for it.
    if (row >= 0 && row < rowCount() && column >= 0 && column < m_columns)
        emit dataChanged(index(row, column), index(row, column), { Qt::DisplayRole });
}

void ListGridModel::setColumnCount(int count)
{
    // Negative counts mean 0. New columns start left and vertically centred; the remaining columns
    // keep their alignments.
    count = std::max(count, 0);
    if (count > m_columns) {
        beginInsertColumns({}, m_columns, count - 1);
        m_columns = count;
        m_alignments.resize(static_cast<size_t>(count), Qt::AlignLeft | Qt::AlignVCenter);
        endInsertColumns();
    } else if (count < m_columns) {
        beginRemoveColumns({}, count, m_columns - 1);
        m_columns = count;
        m_alignments.resize(static_cast<size_t>(count));
        endRemoveColumns();
    }
}

void ListGridModel::setHeadings(const QStringList& headings)
{
    // Kept whole; headerData reads them by section, so missing headings are empty and extra ones
    // are never asked for.
    m_headings = headings;
    if (m_columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

Qt::Alignment ListGridModel::alignment(int column) const
{
    if (column < 0 || column >= m_columns)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return m_alignments[static_cast<size_t>(column)];
}

void ListGridModel::setAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= m_columns)
        return;
    // Example: Qt::AlignRight alone becomes AlignRight | AlignVCenter.
    if ((alignment & Qt::AlignVertical_Mask) == 0)
        alignment |= Qt::AlignVCenter;
    m_alignments[static_cast<size_t>(column)] = alignment;
    // Both the heading and every cell of the column take the alignment, so both are announced.
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), { Qt::TextAlignmentRole });
}

int ListGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : m_source->rowCount();
}

int ListGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Only text and alignment come from the model; colours and fonts come from the grid through
    // the delegate.
    switch (role) {
    case Qt::DisplayRole:
        return m_source->text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(index.column()));
    default:
        return {};
    }
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_headings.value(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(section));
    default:
        return {};
    }
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const
{
    // Selectable but never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

/// Paints every cell itself through the grid's painters; as it never asks the style to draw
/// an item, no focus rectangle appears while the keyboard still moves the current cell.
class ListGridDelegate final : public QStyledItemDelegate
{
public:
    explicit ListGridDelegate(ListGrid* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    { }

    // Background first, then the text painter, then, if it drew nothing, the default text in the
    // colour and font the text painter may have changed. Each step runs in its own saved painter
    // state so one callback's settings cannot leak into the next.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const int row = index.row();
        const int column = index.column();
        painter->save();
        m_grid->paintBackground(*painter, option.rect, row, column, selected);
        painter->restore();

        QColor textColour = selected ? m_grid->ColorCellTextSel : m_grid->ColorCellText;
        QFont font = option.font;
        painter->save();
        // An unset CellTextPaint counts as not drawn.
        const bool drawn = m_grid->CellTextPaint
            && m_grid->CellTextPaint(*painter, option.rect, row, column, selected, textColour, font);
        painter->restore();
        if (drawn)
            return;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        painter->save();
        painter->setFont(font);
        painter->setPen(textColour);
        // Clipped so a long single-line text cannot spill into the neighbouring cells; kPadding
        // keeps 3 pixels clear on each side.
        painter->setClipRect(option.rect);
        painter->drawText(option.rect.adjusted(kPadding, 0, -kPadding, 0),
                          static_cast<int>(m_grid->columnAlignment(column)) | Qt::TextSingleLine, text);
        painter->restore();
    }

private:
    static constexpr int kPadding = 3;
    ListGrid* m_grid;
};

ListGrid::ListGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new ListGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new ListGridDelegate(this));

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* header = horizontalHeader();
    // Users cannot drag widths; only applyColumnWidths sets them, and a minimum of 0 lets small
    // fixed widths take effect.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(kDefaultColumnWidth);

    QHeaderView* rows = verticalHeader();
    // Row heights all follow the default section size, which RowHeight and setRowHeight read and
    // write.
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setSectionsMovable(false);
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(kDefaultRowHeight);
}

ListGrid::~ListGrid() = default;

void ListGrid::setSource(std::shared_ptr<ListGridSource> source)
{
    m_model->setSource(std::move(source));
}

const std::shared_ptr<ListGridSource>& ListGrid::source() const
{
    return m_model->source();
}

void ListGrid::sourceChanged()
{
    m_model->sourceReset();
}

ListGridRows* ListGrid::ownRows() const
{
    // Null when the grid shows another kind of source.
    return dynamic_cast<ListGridRows*>(m_model->source().get());
}

void ListGrid::addRow(QStringList cells, QVariant tag)
{
    ListGridRows* rows = ownRows();
    if (!rows) {
        TIRVANA_LOG(objectName() + QStringLiteral(" - addRow ignorato: la griglia mostra un'altra sorgente"));
        return;
    }
    m_model->addRow(*rows, std::move(cells), std::move(tag));
}

void ListGrid::removeAllRows()
{
    // Either way the model resets, so reset() raises SelectionChanged when a row was selected.
    if (ListGridRows* rows = ownRows()) {
        rows->removeAllRows();
        m_model->sourceReset();
    } else {
        m_model->setSource(nullptr);
    }
}

void ListGrid::setCell(int row, int column, const QString& text)
{
    ListGridRows* rows = ownRows();
    if (!rows) {
        TIRVANA_LOG(objectName() + QStringLiteral(" - setCell ignorato: la griglia mostra un'altra sorgente"));
        return;
    }
    m_model->setCell(*rows, row, column, text);
}

int ListGrid::RowCount() const
{
    return m_model->rowCount();
}

int ListGrid::ColumnCount() const
{
    return m_model->columnCount();
}

QString ListGrid::Cell(int row, int column) const
{
    // Checked against the model's columns, so text stored past them reads as empty here too.
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return {};
    return m_model->source()->text(row, column);
}

QVariant ListGrid::RowTag(int row) const
{
    if (row < 0 || row >= RowCount())
        return {};
    return m_model->source()->tag(row);
}

void ListGrid::setColumnCount(int count)
{
    m_model->setColumnCount(count);
    // The saved width text is read again for the new count.
    m_widths = listgrid::parseWidths(m_widthText, ColumnCount());
    applyColumnWidths();
}

void ListGrid::setHeadings(const QStringList& headings)
{
    m_model->setHeadings(headings);
}

void ListGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_model->setAlignment(column, alignment);
}

Qt::Alignment ListGrid::columnAlignment(int column) const
{
    return m_model->alignment(column);
}

void ListGrid::setColumnWidths(const QString& widthText)
{
    m_widthText = widthText;
    m_widths = listgrid::parseWidths(m_widthText, ColumnCount());
    applyColumnWidths();
}

void ListGrid::applyColumnWidths()
{
    // Columns added to the model may resize the view before setColumnCount reads the widths again.
    if (m_widths.size() != static_cast<size_t>(ColumnCount()))
        m_widths = listgrid::parseWidths(m_widthText, ColumnCount());
    // Star columns share the viewport's width, which leaves out any scroll bar.
    const std::vector<int> pixels = listgrid::layoutWidths(m_widths, viewport()->width(), kDefaultColumnWidth);
    for (int column = 0; column < ColumnCount(); ++column) {
        const int width = pixels[static_cast<size_t>(column)];
        // A width of 0, fixed or a star without room, hides the column and leaves its last width
        // alone.
        setColumnHidden(column, width == 0);
        if (width > 0 && columnWidth(column) != width)
            setColumnWidth(column, width);
    }
}

int ListGrid::RowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void ListGrid::setRowHeight(int height)
{
    // Never below 1 pixel.
    verticalHeader()->setDefaultSectionSize(std::max(height, 1));
}

void ListGrid::setFillerRows(bool on)
{
    m_fillerRows = on;
    viewport()->update();
}

int ListGrid::SelectedRow() const
{
    const QItemSelection selection = selectionModel()->selection();
    // With whole-row single selection the selection holds at most one row, so the first range's
    // top is that row.
    return selection.isEmpty() ? -1 : selection.first().top();
}

void ListGrid::setSelectedRow(int row)
{
    if (row < 0 || row >= RowCount()) {
        selectionModel()->clearSelection();
        return;
    }
    int column = 0;
    // Aims at the first visible column so scrollTo does not target a hidden one; when all before
    // the last are hidden the last is used as it is.
    while (column < ColumnCount() - 1 && isColumnHidden(column))
        ++column;
    const QModelIndex index = m_model->index(row, column);
    // Selecting the whole row goes through selectionChanged, which raises SelectionChanged if the
    // row differs.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void ListGrid::keyboardSearch(const QString&) { }

void ListGrid::reset()
{
    QTableView::reset();
    // A model reset clears the selection without Qt's selectionChanged.
    raiseIfSelectionMoved();
}

void ListGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    raiseIfSelectionMoved();
}

// Compares with the remembered row, starting at -1: moving the current cell within the same row
// raises nothing, while a reset that clears row 2 gives -1 and raises it.
void ListGrid::raiseIfSelectionMoved()
{
    const int row = SelectedRow();
    if (row == m_lastSelectedRow)
        return;
    m_lastSelectedRow = row;
    emit SelectionChanged();
}

void ListGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Star widths depend on the viewport's width, so they are laid out again after the base class
    // updates the geometry.
    applyColumnWidths();
}

void ListGrid::paintBackground(QPainter& painter, const QRect& cell, int row, int column, bool selected) const
{
    if (CellBackgroundPaint && CellBackgroundPaint(painter, cell, row, column, selected))
        return;
    // Rows alternate by parity: even rows take ColorRowBack, odd ones ColorRowBackAlt, and
    // selection overrides both.
    painter.fillRect(cell, selected ? ColorRowBackSel : (row % 2 == 0 ? ColorRowBack : ColorRowBackAlt));
}

void ListGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_fillerRows)
        return;
    const int rows = RowCount();
    const int height = RowHeight();
    // Filler rows start at the bottom of the last row as it sits in the scrolled viewport, or at
    // the top when there are none. Example: 3 rows of 24 unscrolled give 72. When the last row
    // ends below the viewport nothing is painted.
    int top = rows == 0 ? 0 : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    QPainter painter(viewport());
    // Numbering goes on past the last row so the alternation and the background painter continue
    // the pattern.
    for (int row = rows; top < viewport()->height(); ++row, top += height) {
        for (int column = 0; column < ColumnCount(); ++column) {
            if (isColumnHidden(column))
                continue;
            const QRect cell(columnViewportPosition(column), top, columnWidth(column), height);
            painter.save();
            paintBackground(painter, cell, row, column, false);
            painter.restore();
        }
    }
}
