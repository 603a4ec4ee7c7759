#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

/// Where a grid's rows come from. The grid asks only for the cells it shows, so a source may
/// compute its texts on demand however long its list is.
class ListGridSource
{
    Q_DISABLE_COPY_MOVE(ListGridSource)
public:
    virtual ~ListGridSource();
    virtual int rowCount() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual QVariant tag(int /*row*/) const { return {}; }

protected:
    ListGridSource() = default;
};

/// The ready-made source: rows of texts held as given, with a tag per row.
class ListGridRows final : public ListGridSource
{
    Q_DISABLE_COPY_MOVE(ListGridRows)
public:
    ListGridRows() = default;

    void addRow(QStringList cells, QVariant tag = {});
    void removeAllRows();
    /// Sets one text; a row outside the list is ignored, a column past the row's texts extends it.
    void setCell(int row, int column, const QString& text);

    int rowCount() const override;
    QString text(int row, int column) const override;
    QVariant tag(int row) const override;

private:
    struct Row
    {
        QStringList cells;
        QVariant tag;
    };
    std::vector<Row> m_rows;
};

namespace listgrid {

enum class WidthKind
{
    Default, ///< the grid's default column width
    Fixed, ///< the given pixels; 0 hides the column
    Star, ///< a share of the width the other columns leave
};

struct ColumnWidth
{
    WidthKind kind = WidthKind::Default;
    int pixels = 0;
    friend bool operator==(const ColumnWidth&, const ColumnWidth&) = default;
};

/// Reads a width text such as "50,*,0,36," into one width per column. Each comma-separated
/// entry, blanks trimmed, is a pixel count (0 hides the column), "*" (a share of the remaining
/// width) or anything else, which means the default width. Columns without an entry take the
/// default width; entries past the last column are ignored.
std::vector<ColumnWidth> parseWidths(const QString& text, int columnCount);

/// The pixel width of each column when the grid shows `available` pixels across. The star
/// columns share equally what the fixed and default columns leave (nothing when they leave
/// nothing); the first of them take the odd pixels, so together they fill the width exactly.
std::vector<int> layoutWidths(const std::vector<ColumnWidth>& widths, int available, int defaultWidth);

} // namespace listgrid

class ListGrid;

/// The grid's model: columns and headings of its own, rows read from the source on demand.
class ListGridModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListGridModel)
public:
    explicit ListGridModel(QObject* parent = nullptr);

    const std::shared_ptr<ListGridSource>& source() const { return m_source; }
    void setSource(std::shared_ptr<ListGridSource> source);
    void sourceReset();
    void addRow(ListGridRows& rows, QStringList cells, QVariant tag);
    void setCell(ListGridRows& rows, int row, int column, const QString& text);

    void setColumnCount(int count);
    void setHeadings(const QStringList& headings);
    Qt::Alignment alignment(int column) const;
    void setAlignment(int column, Qt::Alignment alignment);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<ListGridSource> m_source;
    int m_columns = 0;
    QStringList m_headings;
    std::vector<Qt::Alignment> m_alignments;
};

/// The program's list grid: whole-row single selection that may be empty, headings that never
/// sort, column widths from a width text, fixed row height, cells painted through the owning
/// page's painters. It shows its own rows (`addRow`) until `setSource` gives it another source.
class ListGrid final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListGrid)
public:
    static constexpr int kDefaultColumnWidth = 100;
    static constexpr int kDefaultRowHeight = 24;

    explicit ListGrid(QWidget* parent = nullptr);
    ~ListGrid() override;

    QColor ColorRowBack { 0xFF, 0xFF, 0xFF };
    QColor ColorRowBackAlt { 0xFF, 0xFB, 0xEC };
    QColor ColorRowBackSel { 0x0F, 0x7F, 0xFE };
    QColor ColorCellText { 0x22, 0x22, 0x22 };
    QColor ColorCellTextSel { 0xFF, 0xFF, 0xFF };

    /// Paints a cell's background; true when it painted all of it, otherwise the grid paints
    /// its alternating rows. Also called for the filler rows, with rows past the last one.
    std::function<bool(QPainter& g, const QRect& cell, int row, int column, bool selected)> CellBackgroundPaint;
    /// Paints a cell's text; true when it drew it, otherwise the grid draws the text in
    /// `textColour` and `font` (the grid's), which the painter may change.
    std::function<bool(
        QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& textColour, QFont& font)>
        CellTextPaint;

    /// Replaces the rows (the selection is lost).
    void setSource(std::shared_ptr<ListGridSource> source);
    const std::shared_ptr<ListGridSource>& source() const;
    /// The source's rows changed: the grid reads them again (the selection is lost).
    void sourceChanged();

    /// Appends a row to the ready-made rows the grid shows; ignored (and logged) while it shows
    /// another kind of source.
    void addRow(QStringList cells, QVariant tag = {});
    /// Leaves the grid without rows: its ready-made rows are emptied, another source is replaced
    /// by empty ready-made rows.
    void removeAllRows();
    /// Sets a text of the ready-made rows the grid shows; ignored like addRow.
    void setCell(int row, int column, const QString& text);

    int RowCount() const;
    int ColumnCount() const;
    QString Cell(int row, int column) const;
    /// The row's tag; empty outside the rows.
    QVariant RowTag(int row) const;

    void setColumnCount(int count);
    /// The heading of each column in turn; texts past the last column are ignored.
    void setHeadings(const QStringList& headings);
    /// Left and vertically centred unless set; the heading follows its column.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    /// Sets the widths from a width text (see listgrid::parseWidths); the text stays in force
    /// when the column count changes later.
    void setColumnWidths(const QString& widthText);

    int RowHeight() const;
    void setRowHeight(int height);
    bool FillerRows() const { return m_fillerRows; }
    /// Paints the empty area below the last row as further alternating rows.
    void setFillerRows(bool on);

    /// The selected row, -1 when none.
    int SelectedRow() const;
    /// Selects the row and scrolls it into view; -1 (or a row outside the list) clears the selection.
    void setSelectedRow(int row);

    /// Typing never searches the rows: that would read every row of the source.
    void keyboardSearch(const QString& search) override;

public slots:
    void reset() override;

signals:
    /// The selected row changed, whatever changed it, the rows being cleared included.
    void SelectionChanged();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ListGridDelegate;

    ListGridRows* ownRows() const;
    void applyColumnWidths();
    void raiseIfSelectionMoved();
    /// Paints one cell's background as the page's painter or the alternating rows say.
    void paintBackground(QPainter& painter, const QRect& cell, int row, int column, bool selected) const;

    ListGridModel* m_model = nullptr;
    QString m_widthText;
    std::vector<listgrid::ColumnWidth> m_widths;
    bool m_fillerRows = false;
    int m_lastSelectedRow = -1;
};
