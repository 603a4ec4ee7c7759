/*
 * Walks a widget tree and reports each visible caption that would not fit the control painting it,
 * one line per problem naming the widget, the text, the pixels needed and the room available.
 * clippedCaptions gathers the root and all its descendants, skips hidden ones and hands each to
 * the first checker whose cast succeeds, so the order of the casts decides which checker a widget
 * gets. Each checker rebuilds the geometry that control's painting uses (style sub-rectangles,
 * margins, indents, baselines), measures the text with font metrics and appends through report. An
 * empty result means nothing overflowed.
 */
#include "CaptionCheck.h"

#include "ControlsCommon.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "contCheckBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <cmath>

namespace captioncheck {

namespace {

// Builds a path from the widget's object name (or its class name when unnamed) and the nearest
// named ancestor only, e.g. "dlgMain/cmdOk". Unnamed ancestors in between are skipped, and so are
// any further named ones above.
QString nameOf(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) {
            name = up->objectName() + QLatin1Char('/') + name;
            break;
        }
    }
    return name;
}

void report(QStringList& found, const QWidget* widget, const QString& text, const char* what, double needed, double room)
{
    // The needed width is rounded up and the room printed as given, so 101.2 needed in 100 reads
    // "needs 102 px, room 100 px".
    found << QStringLiteral("%1 \"%2\": %3 %4 px, room %5 px")
                 .arg(nameOf(widget), text, QString::fromLatin1(what))
                 .arg(std::ceil(needed))
                 .arg(room);
}

/// A one-line caption painted from `left` with its baseline at `baseline` inside a control
/// `width` x `height`: its advance must end inside the control and its ascent and descent stay
/// inside it.
void checkLine(QStringList& found,
               const QWidget* widget,
               const QString& text,
               const QFont& font,
               double left,
               double right,
               double baseline,
               int height)
{
    const QFontMetricsF metrics(font);
    const double needed = metrics.horizontalAdvance(text);
    // A negative left means the text starts before the control. The reported room then counts from
    // 0 rather than from that negative start.
    if (left < 0 || left + needed > right)
        report(found, widget, text, "needs", needed, right - std::max(0.0, left));
    // Ink of capitals and descenders: the ascent of the font's capitals and its descent.
    const double top = baseline - metrics.capHeight();
    const double bottom = baseline + metrics.descent();
    // Flooring the bottom lets a descent overshoot the height by less than one pixel without a
    // report.
    if (top < 0 || std::floor(bottom) > height)
        report(found, widget, text, "is tall", bottom - top, height);
}

/// The text room a label's painting uses: its contents less margin and indent.
QRect labelRoom(const QLabel* label)
{
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent on a framed label takes half the width of 'x' less the margin, the default
    // used here for a label's painting.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    // The indent trims only the sides named in the alignment; AlignLeft|AlignVCenter loses room on
    // the left only.
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

void checkLabel(QStringList& found, const QLabel* label)
{
    QString text = label->text();
    // Blank lines at the end of a text read from the top show nothing.
    if (label->alignment() & Qt::AlignTop) {
        // Trailing whitespace, newlines included, is dropped only for top-aligned text. Centred or
        // bottom-aligned text keeps it, since those lines still move the visible text.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    }
    if (text.isEmpty())
        return;
    const QRect room = labelRoom(label);
    // AutoText counts as plain unless Qt::mightBeRichText thinks the text looks like markup.
    const bool plain = label->textFormat() == Qt::PlainText
                       || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    QSizeF needed;
    if (plain) {
        // As the label's painting lays it out: its alignment, wrapped at its width when it wraps.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Measured inside the room itself, so wrapping breaks at the room's width and the height
        // grows with the lines.
        needed = QFontMetricsF(label->font()).boundingRect(QRectF(room), flags, text).size();
    } else {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // Without a zero margin the document's own padding would inflate both the width and the
        // height.
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // The ideal width is that of the widest laid-out line, which can exceed the set text width
        // when a single word will not break.
        needed = QSizeF(document.idealWidth(), document.size().height());
    }
    // Newlines become spaces and carriage returns vanish, so each report stays on one line.
    const QString shown = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    // Half a pixel of slack absorbs rounding between fractional metrics and integer rectangles.
    if (needed.width() > room.width() + 0.5)
        report(found, label, shown, "needs", needed.width(), room.width());
    if (needed.height() > room.height() + 0.5)
        report(found, label, shown, "is tall", needed.height(), room.height());
}

void checkBox(QStringList& found, const BoxControlBase* box)
{
    // As the box paints its caption: after the box square (h wide) and three border offsets, or
    // before them when the box is on the right; centred on a line of the font's height.
    const int w = box->width();
    const int h = box->height();
    // The "System" family name stands for the application's default font family.
    const QString family = box->TextFont == QLatin1String("System") ? QApplication::font().family() : box->TextFont;
    const QFont font = controls::makeFont(family, box->TextSize, box->TextBold, false);
    const controls::TextBox measured = controls::measure(font, box->Caption(), w);
    // Three pixels per OffsetBorder unit. With OffsetBorder 2 and a 20 px square, the caption
    // starts at 26.
    const double offset = 3.0 * static_cast<double>(box->OffsetBorder);
    // With h = 20 and a measured height of 16, the baseline is 2 + 12 + 1 = 15: the line is
    // centred and the baseline sits three quarters down it.
    const double baseline = (h - measured.height) / 2.0 + (measured.height / 4.0) * 3.0 + 1.0;
    if (box->CheckSide == BoxControlBase::BoxRight)
        checkLine(found, box, box->Caption(), font, 0, w - h - offset, baseline, h);
    else
        checkLine(found, box, box->Caption(), font, h + offset, w, baseline, h);
}

/// The command and tab buttons centre their caption between the one-pixel borders.
void checkCentred(QStringList& found, const QWidget* button, const QString& caption, const QFont& font)
{
    if (caption.isEmpty())
        return;
    const int w = button->width();
    const int h = button->height();
    const controls::TextBox measured = controls::measure(font, caption, w);
    // Centred on the caption's advance. The left edge is then clamped to 1 so it stays inside the
    // left border.
    const double left = (w - QFontMetricsF(font).horizontalAdvance(caption)) / 2.0;
    // With h = 30 and a measured height of 16, the baseline is 30 - 7 - 5 = 18.
    const double baseline = h - (h - measured.height) / 2.0 - 5;
    checkLine(found, button, caption, font, std::max(1.0, left), w - 1, baseline, h);
}

void checkCombo(QStringList& found, const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    // The style draws the item one pixel in from each side of the edit field.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int room = field.width() - 2;
    const QFontMetricsF metrics(combo->font());
    // Every item is checked, not just the current one, since any of them can be shown in the
    // field.
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        const double needed = metrics.horizontalAdvance(text);
        if (needed > room)
            report(found, combo, text, "needs", needed, room);
    }
}

void checkButton(QStringList& found, const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Check boxes and radio buttons have their own contents rectangle. Any other non-push button
    // returns without a check.
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button))
        return;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // Ampersands are mnemonic markers that are never painted, so they are removed before
    // measuring.
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const double needed = QFontMetricsF(button->font()).horizontalAdvance(text);
    if (needed > room.width())
        report(found, button, text, "needs", needed, room.width());
}

void checkGrid(QStringList& found, const ListGrid* grid)
{
    const QHeaderView* header = grid->horizontalHeader();
    if (header->isVisible()) {
        // The style draws a heading inside its section less the header margin on each side.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetricsF metrics(header->font());
        // Hidden columns and empty headings are skipped.
        for (int column = 0; column < grid->ColumnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            const QString text = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            const int room = header->sectionSize(column) - 2 * margin;
            const double needed = metrics.horizontalAdvance(text);
            if (!text.isEmpty() && needed > room)
                report(found, grid, text, "heading needs", needed, room);
        }
    }
    // Only grids whose horizontal scroll bar is always off are checked for total width, since the
    // others can scroll to the overflow.
    if (grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return;
    // A grid that cannot scroll sideways shows its columns within its viewport.
    const int room = grid->viewport()->width();
    int right = 0;
    for (int column = 0; column < grid->ColumnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        right += grid->columnWidth(column);
        // The sum only grows, so once a column ends past the viewport, every later visible column
        // is reported too.
        if (right > room) {
            const QString text = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            report(found, grid, text, "column ends at", right, room);
        }
    }
}

} // namespace

QStringList clippedCaptions(const QWidget* root)
{
    QStringList found;
    // The root itself is checked as well. findChildren searches recursively by default.
    QList<const QWidget*> widgets { root };
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        // isVisible is false when any ancestor is hidden, so controls on hidden pages are left
        // out.
        if (!widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(found, label);
        else if (const auto* box = qobject_cast<const BoxControlBase*>(widget))
            checkBox(found, box);
        else if (const auto* button = qobject_cast<const CustButton*>(widget))
            checkCentred(found, button,
                         button->Caption(),
                         controls::makeFont(button->TextFont, button->TextSize, button->TextBold, button->TextUnderline));
        else if (const auto* tab = qobject_cast<const CustTabButton*>(widget))
            // Bold while selected: the wider of its two looks.
            checkCentred(found, tab, tab->Caption,
                         controls::makeFont(tab->TextFont, tab->TextSize, true, tab->TextUnderline));
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            checkCombo(found, combo);
        else if (const auto* grid = qobject_cast<const ListGrid*>(widget))
            checkGrid(found, grid);
        else if (const auto* pushButton = qobject_cast<const QAbstractButton*>(widget))
            checkButton(found, pushButton);
    }
    return found;
}

} // namespace captioncheck
