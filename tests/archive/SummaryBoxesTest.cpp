/*
 * Tests two summary widgets, contRiepilogo and contImpMediVinc, which hold RectFrame rectangles
 * and QLabel captions and values. A typed suite runs the same default and setter checks on both
 * types, using framesOf and labelCount overloads to reach each box's own rectangles and label
 * total. Plain tests then pin every checked label's name, text, place, font and alignment. They
 * also check how contRiepilogo stretches when resized and which colours it paints once its setters
 * have run. A setter is expected to store its value and push it to the children it owns, and to
 * leave the others alone.
 */
#include "RectFrame.h"
#include "contImpMediVinc.h"
#include "contRiepilogo.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Colours the children are expected to keep until a setter changes them; compared by value against
// what the frames and label palettes report.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kLabelText(0x19, 0x19, 0x19);

std::vector<RectFrame*> framesOf(const contRiepilogo& box)
{
    // The members are pointers, so the frames can still be changed through them even though the
    // box is const.
    return { box.rctMontepremi, box.rctVicite };
}

std::vector<RectFrame*> framesOf(const contImpMediVinc& box)
{
    return { box.rctMedie };
}

/// Captions and values: every label the box holds.
constexpr qsizetype labelCount(const contRiepilogo*)
{
    // 11 + 14 = 25 labels in all. DefaultsAreStoredButNotApplied compares this with findChildren,
    // so adding or removing a label breaks that test until this total changes too.
    return 11 + 14;
}
constexpr qsizetype labelCount(const contImpMediVinc*)
{
    return 6 + 6;
}

QColor textColour(const QLabel* label)
{
    // The WindowText role of the label's own palette is where the tests look to see whether
    // setColorText reached a label.
    return label->palette().color(QPalette::WindowText);
}

template <typename Box> class SummaryBox : public ::testing::Test
{
};
using Boxes = ::testing::Types<contRiepilogo, contImpMediVinc>;
// Each TYPED_TEST below runs once for every type in Boxes, with TypeParam bound to that type.
TYPED_TEST_SUITE(SummaryBox, Boxes);

// The box's getters report one set of colours and a width of 1, while the frames and labels still
// show white fill, black edges and kLabelText. The stored values reach the children only through
// the setters.
TYPED_TEST(SummaryBox, DefaultsAreStoredButNotApplied)
{
    TypeParam box;
    EXPECT_EQ(box.ColorBack(), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(box.ColorBorder(), QColor(0xFD, 0xC3, 0x00));
    EXPECT_EQ(box.BorderWith(), 1);
    EXPECT_EQ(box.ColorText(), QColor(0xD7, 0xA7, 0x00));
    for (RectFrame* frame : framesOf(box)) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(frame->FillColor(), kWhite);
        EXPECT_EQ(frame->TopLeftColor(), kBlack);
        EXPECT_EQ(frame->BottomRightColor(), kBlack);
        EXPECT_EQ(frame->BorderWidth(), 1);
    }
    // The template keyword is required because box has the dependent type TypeParam and
    // findChildren is a member template.
    const QList<QLabel*> labels = box.template findChildren<QLabel*>();
    EXPECT_EQ(labels.size(), labelCount(&box));
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(textColour(label), kLabelText);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->autoFillBackground());
    }
    EXPECT_FALSE(box.autoFillBackground());
}

// The setters run in sequence, and each step checks that the earlier results still hold. For
// example, after setColorText the frames must still have the fill from setColorBack, so a setter
// that repaints too much fails at its own step.
TYPED_TEST(SummaryBox, EachSetterStoresAndAppliesOnlyItsProperty)
{
    const QColor back(0x12, 0x34, 0x56), border(0x65, 0x43, 0x21), text(0xAB, 0xCD, 0xEF);
    TypeParam box;
    const std::vector<RectFrame*> frames = framesOf(box);
    const QList<QLabel*> labels = box.template findChildren<QLabel*>();

    box.setColorBack(back);
    EXPECT_EQ(box.ColorBack(), back);
    for (RectFrame* frame : frames) {
        EXPECT_EQ(frame->FillColor(), back) << frame->objectName().toStdString();
        // The edges are still black here, which shows that setColorBack changes only the fill.
        EXPECT_EQ(frame->TopLeftColor(), kBlack) << frame->objectName().toStdString();
    }

    box.setColorBorder(border);
    EXPECT_EQ(box.ColorBorder(), border);
    for (RectFrame* frame : frames) {
        EXPECT_EQ(frame->TopLeftColor(), border) << frame->objectName().toStdString();
        EXPECT_EQ(frame->BottomRightColor(), border) << frame->objectName().toStdString();
        // setColorBorder recolours both edges but must leave the width at its default of 1.
        EXPECT_EQ(frame->BorderWidth(), 1) << frame->objectName().toStdString();
    }
    for (QLabel* label : labels)
        EXPECT_EQ(textColour(label), kLabelText) << label->objectName().toStdString();

    box.setBorderWith(3);
    EXPECT_EQ(box.BorderWith(), 3);
    for (RectFrame* frame : frames)
        EXPECT_EQ(frame->BorderWidth(), 3) << frame->objectName().toStdString();

    box.setColorText(text);
    EXPECT_EQ(box.ColorText(), text);
    for (QLabel* label : labels)
        EXPECT_EQ(textColour(label), text) << label->objectName().toStdString();
    for (RectFrame* frame : frames)
        EXPECT_EQ(frame->FillColor(), back) << frame->objectName().toStdString();
}

// Describes one expected label: its object name, its UTF-8 caption, its rectangle in box
// coordinates, its pixel font size, its weight and its alignment.
struct LabelPlace
{
    const char* name;
    const char* text;
    QRect place; // in box coordinates
    int size;
    bool bold;
    Qt::Alignment alignment;
};

// All three alignments are vertically centred and differ only horizontally.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Looks the label up by object name and requires it to be the same object the box's accessor
// returns. Then it compares the label field by field with want.
void expectLabel(const QWidget& box, const LabelPlace& want, QLabel* declared)
{
    SCOPED_TRACE(want.name);
    auto* label = box.findChild<QLabel*>(QString::fromLatin1(want.name));
    // An ASSERT inside a void helper returns from the helper only, so a missing label ends this
    // case and the loop goes on with the next one.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label, declared);
    EXPECT_EQ(label->text(), QString::fromUtf8(want.text));
    // mapTo gives the label's origin in box coordinates even when the label sits inside a
    // RectFrame, so the places in the tables match the design's coordinates.
    EXPECT_EQ(QRect(label->mapTo(&box, QPoint(0, 0)), label->size()), want.place);
    EXPECT_EQ(label->font().family(), QStringLiteral("Open Sans"));
    EXPECT_EQ(label->font().pixelSize(), want.size);
    EXPECT_EQ(label->font().bold(), want.bold);
    EXPECT_EQ(label->alignment(), want.alignment);
}

TEST(contRiepilogo, LabelsStandAtTheirPlacesWithTheirCaptions)
{
    contRiepilogo box;
    EXPECT_EQ(box.size(), QSize(270, 300));
    EXPECT_EQ(box.rctMontepremi->geometry(), QRect(0, 0, 270, 69));
    EXPECT_EQ(box.rctVicite->geometry(), QRect(0, 71, 270, 229));
    const struct
    {
        LabelPlace want;
        QLabel* declared;
    } cases[] = {
        { { "lbl0", "Montepremi:", { 10, 7, 90, 22 }, 14, false, kLeft }, box.lbl(0) },
        { { "lbl1", "Jackpot:", { 10, 35, 90, 22 }, 14, false, kLeft }, box.lbl(1) },
        { { "lblInfoMontepremi", "0,00 €", { 115, 7, 150, 22 }, 14, false, kRight }, box.lblInfoMontepremi },
        { { "lblInfoJackpot", "0,00 €", { 115, 36, 150, 22 }, 14, false, kRight }, box.lblInfoJackpot },
        { { "lbl2", "Vincita", { 5, 79, 60, 22 }, 12, true, kCentre }, box.lbl(2) },
        { { "lbl3", "Importo €", { 75, 79, 110, 22 }, 12, true, kRight }, box.lbl(3) },
        { { "lbl4", "N.Vincite", { 195, 79, 70, 22 }, 12, true, kRight }, box.lbl(4) },
        { { "lbl5", "2", { 5, 110, 60, 22 }, 12, false, kCentre }, box.lbl(5) },
        { { "lblInfoVinc2Imp", "0,00", { 75, 110, 110, 22 }, 12, false, kRight }, box.lblInfoVinc2Imp },
        { { "lblInfoVinc4Num", "0", { 195, 170, 70, 22 }, 12, false, kRight }, box.lblInfoVinc4Num },
        { { "lbl9", "5+1", { 5, 230, 60, 22 }, 12, false, kCentre }, box.lbl(9) },
        { { "lblInfoVinc5pImp", "0,00", { 75, 230, 110, 22 }, 12, false, kRight }, box.lblInfoVinc5pImp },
        { { "lblInfoVinc5pNum", "0", { 195, 230, 70, 22 }, 12, false, kRight }, box.lblInfoVinc5pNum },
        { { "lbl10", "6", { 5, 260, 60, 22 }, 12, false, kCentre }, box.lbl(10) },
        { { "lblInfoVinc6Num", "0", { 195, 260, 70, 22 }, 12, false, kRight }, box.lblInfoVinc6Num },
    };
    for (const auto& c : cases)
        expectLabel(box, c.want, c.declared);
    // lbl returns nullptr for any index just outside the range this box owns, on either side.
    EXPECT_EQ(box.lbl(11), nullptr);
    EXPECT_EQ(box.lbl(-1), nullptr);
}

TEST(contImpMediVinc, LabelsStandAtTheirPlacesWithTheirCaptions)
{
    contImpMediVinc box;
    EXPECT_EQ(box.size(), QSize(270, 202));
    EXPECT_EQ(box.rctMedie->geometry(), QRect(0, 0, 270, 202));
    const struct
    {
        LabelPlace want;
        QLabel* declared;
    } cases[] = {
        { { "lbl11", "Media Quota 2:", { 5, 5, 110, 22 }, 12, true, kLeft }, box.lbl(11) },
        { { "lblInfoMed2", "0,00", { 135, 5, 130, 22 }, 12, false, kRight }, box.lblInfoMed2 },
        { { "lbl14", "Media Quota 5:", { 5, 107, 110, 22 }, 12, true, kLeft }, box.lbl(14) },
        { { "lbl15", "Media Quota 5+1:", { 5, 141, 110, 22 }, 12, true, kLeft }, box.lbl(15) },
        { { "lblInfoMed5p", "0,00", { 135, 141, 130, 22 }, 12, false, kRight }, box.lblInfoMed5p },
        { { "lbl16", "Media Quota 6:", { 5, 175, 110, 22 }, 12, true, kLeft }, box.lbl(16) },
        { { "lblInfoMed6", "0,00", { 135, 175, 130, 22 }, 12, false, kRight }, box.lblInfoMed6 },
    };
    for (const auto& c : cases)
        expectLabel(box, c.want, c.declared);
    // For this box, lbl stops at 10 below and at 17 above. Its captions are lbl(11) through
    // lbl(16).
    EXPECT_EQ(box.lbl(10), nullptr);
    EXPECT_EQ(box.lbl(17), nullptr);
}

// The resize happens after show so that the layout really runs. The rectangles widen from 270 to
// 330 and keep their heights, while the value label stays at (195, 260) instead of following the
// right edge.
TEST(contRiepilogo, RectanglesStretchWithTheBoxAndLabelsKeepTheirPlaces)
{
    contRiepilogo box;
    box.show();
    box.resize(330, 300);
    EXPECT_EQ(box.rctMontepremi->geometry(), QRect(0, 0, 330, 69));
    EXPECT_EQ(box.rctVicite->geometry(), QRect(0, 71, 330, 229));
    EXPECT_EQ(box.lblInfoVinc6Num->mapTo(&box, QPoint(0, 0)), QPoint(195, 260));
}

// With a border width of 2, the rows and columns at 0 and 1 belong to the edge. The prize-pool
// rectangle, 270 by 69, ends at pixel (269, 68). The winners rectangle starts at y = 71, so y = 72
// is its second edge row, and its last pixel is 71 + 229 - 1 = 299, so (268, 298) is also edge.
TEST(contRiepilogo, PaintsTheArchivePageLook)
{
    const QColor back(0xFF, 0xFB, 0xEC), border(0xFF, 0xEC, 0x9F), text(0xFF, 0x00, 0x00);
    contRiepilogo box;
    box.setColorBack(back);
    box.setColorBorder(border);
    box.setBorderWith(2);
    box.setColorText(text);
    box.lblInfoMontepremi->setText(QStringLiteral("<b>1.234,56 €</b>"));
    // grab renders the widget off screen, so the test reads pixels without depending on the
    // window.
    const QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), border);
    EXPECT_EQ(image.pixelColor(1, 1), border);
    EXPECT_EQ(image.pixelColor(269, 68), border); // bottom-right of the prize-pool rectangle
    EXPECT_EQ(image.pixelColor(105, 30), back);
    EXPECT_EQ(image.pixelColor(100, 72), border); // top edge of the winners rectangle
    EXPECT_EQ(image.pixelColor(268, 298), border);
    EXPECT_EQ(image.pixelColor(70, 150), back);
    // The written value is drawn as typed, markup included, in the text colour.
    const QRect value(box.lblInfoMontepremi->mapTo(&box, QPoint(0, 0)), box.lblInfoMontepremi->size());
    // Counts pixels inside the value label's rectangle that are close to the text colour (red
    // above 200, green and blue below 120). More than ten such pixels means the glyphs were drawn
    // in the colour that setColorText set.
    int reddish = 0;
    for (int y = value.top(); y <= value.bottom(); ++y)
        for (int x = value.left(); x <= value.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            reddish += c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    EXPECT_GT(reddish, 10);
    // The label stays in plain-text format, so the markup string is drawn as literal characters
    // and not read as bold text.
    EXPECT_EQ(box.lblInfoMontepremi->textFormat(), Qt::PlainText);
}

} // namespace
