// The caption check: for each kind of control it knows, a caption one character longer than the
// longest that fits is reported, under the control's name; on the check and option boxes the
// painting agrees, the ink of the longest caption that fits ending inside the control.

#include "CaptionCheck.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "contCheckBox.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One kind of control the caption check knows: how to build it in a parent window and how to give
// it a caption.
struct Control
{
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget*, const QString&)> setCaption;
    /// A control that paints its caption from a place that does not depend on its width.
    bool painted = false;
};

/// The rightmost column where the control paints red caption ink, -1 when none.
int rightmostInk(QWidget* control)
{
    // The control is rendered onto white, so only its own painting differs from the background.
    QImage image(control->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts a pixel as red ink only when red leads both green and blue by more than 60.
            // Paler anti-aliased edges and the white fill are left out.
            if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                rightmost = std::max(rightmost, x);
        }
    }
    return rightmost;
}

template <class T> T* named(QWidget* parent, const QRect& place)
{
    // Every control is named "control", so each report is expected to begin with that name.
    auto* control = new T(parent);
    control->setObjectName(QStringLiteral("control"));
    control->setGeometry(place);
    return control;
}

const Control kControls[] = {
    { "check box, box on the left",
      [](QWidget* p) {
          auto* box = named<contCheckBox>(p, QRect(0, 0, 150, 20));
          box->ColorText = Qt::red;
          return box;
      },
      [](QWidget* w, const QString& text) { static_cast<contCheckBox*>(w)->setCaption(text); }, true },
    { "check box, box on the right",
      [](QWidget* p) {
          auto* box = named<contCheckBox>(p, QRect(0, 0, 150, 20));
          // With the box on the right, the caption's place depends on the width, so this row is
          // not checked by painting.
          box->CheckSide = BoxControlBase::BoxRight;
          box->ColorText = Qt::red;
          return box;
      },
      [](QWidget* w, const QString& text) { static_cast<contCheckBox*>(w)->setCaption(text); } },
    { "option box",
      [](QWidget* p) {
          auto* box = named<contOptionalBox>(p, QRect(0, 0, 120, 24));
          box->ColorText = Qt::red;
          box->TextSize = 16;
          return box;
      },
      [](QWidget* w, const QString& text) { static_cast<contOptionalBox*>(w)->setCaption(text); }, true },
    { "command button",
      [](QWidget* p) {
          auto* button = named<CustButton>(p, QRect(0, 0, 140, 30));
          button->ColorText = Qt::red;
          return button;
      },
      [](QWidget* w, const QString& text) { static_cast<CustButton*>(w)->setCaption(text); } },
    { "tab button",
      [](QWidget* p) { return named<CustTabButton>(p, QRect(0, 0, 140, 30)); },
      [](QWidget* w, const QString& text) {
          static_cast<CustTabButton*>(w)->Caption = text;
      } },
    { "label",
      [](QWidget* p) { return named<QLabel>(p, QRect(0, 0, 130, 22)); },
      [](QWidget* w, const QString& text) { static_cast<QLabel*>(w)->setText(text); } },
    { "wrapped label",
      [](QWidget* p) {
          auto* label = named<QLabel>(p, QRect(0, 0, 130, 60));
          label->setWordWrap(true);
          label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
          return label;
      },
      // Words of four, so that the label grows a line at a time.
      [](QWidget* w, const QString& text) {
          // Inserts a space before every fourth character, so "Mmmmmmmm" becomes "Mmmm mmmm".
          QString words;
          for (qsizetype i = 0; i < text.size(); ++i)
              words += (i > 0 && i % 4 == 0 ? QStringLiteral(" ") : QString()) + text[i];
          static_cast<QLabel*>(w)->setText(words);
      } },
    { "pop-up",
      [](QWidget* p) { return named<QComboBox>(p, QRect(0, 0, 140, 22)); },
      [](QWidget* w, const QString& text) {
          auto* combo = static_cast<QComboBox*>(w);
          combo->clear();
          // The long text is the second item, after a short "A".
          combo->addItems({ QStringLiteral("A"), text });
      } },
    { "grid heading",
      [](QWidget* p) {
          auto* grid = named<ListGrid>(p, QRect(0, 0, 200, 100));
          grid->setColumnCount(2);
          grid->setColumnWidths(QStringLiteral("120,60"));
          return grid;
      },
      [](QWidget* w, const QString& text) { static_cast<ListGrid*>(w)->setHeadings({ text, QStringLiteral("B") }); } },
};

} // namespace

TEST(CaptionCheck, ACaptionOneCharacterLongerThanItsRoomIsReported)
{
    const QString longest = QStringLiteral("Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm");
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(300, 200);
        QWidget* control = c.make(&window);
        window.show();
        qsizetype fits = 0;
        // Lengthens the caption one character at a time. fits ends as the longest length that the
        // check does not report.
        for (qsizetype n = 1; n <= longest.size(); ++n) {
            c.setCaption(control, longest.left(n));
            if (!captioncheck::clippedCaptions(&window).isEmpty())
                break;
            fits = n;
        }
        // At least three characters must fit, and the string must be long enough to overflow.
        ASSERT_GE(fits, 3);
        ASSERT_LT(fits, longest.size());
        c.setCaption(control, longest.left(fits + 1));
        const QStringList clipped = captioncheck::clippedCaptions(&window);
        ASSERT_EQ(clipped.size(), 1);
        EXPECT_TRUE(clipped.front().startsWith(QStringLiteral("control "))) << clipped.front().toStdString();
        if (c.painted) {
            // Painted wider, the caption that fits has its ink inside the control's width, and one
            // of two characters longer passes it.
            const int width = control->width();
            // Widened to 1000 so the painted ink is not clipped by the control's edge, then
            // compared with the original width.
            control->resize(1000, control->height());
            c.setCaption(control, longest.left(fits));
            EXPECT_LT(rightmostInk(control), width);
            c.setCaption(control, longest.left(fits + 2));
            EXPECT_GE(rightmostInk(control), width);
            control->resize(width, control->height());
        }
        // A hidden control is not looked at.
        control->hide();
        EXPECT_TRUE(captioncheck::clippedCaptions(&window).isEmpty());
    }
}

TEST(CaptionCheck, AGridThatCannotScrollSidewaysShowsItsLastColumnWhole)
{
    QWidget window;
    auto* grid = new ListGrid(&window);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setGeometry(0, 0, 200, 100);
    grid->setColumnCount(2);
    grid->setHeadings({ QStringLiteral("A"), QStringLiteral("B") });
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.show();
    // The viewport's width is the room available. Widths of 100 and room − 100 end exactly at it.
    // One more pixel makes the last column end at room + 1, so with a room of 198 the report reads
    // "column ends at 199 px, room 198 px".
    const int room = grid->viewport()->width();
    grid->setColumnWidths(QStringLiteral("100,") + QString::number(room - 100));
    EXPECT_TRUE(captioncheck::clippedCaptions(&window).isEmpty());
    grid->setColumnWidths(QStringLiteral("100,") + QString::number(room - 99));
    EXPECT_EQ(captioncheck::clippedCaptions(&window),
              QStringList { QStringLiteral("grid \"B\": column ends at %1 px, room %2 px").arg(room + 1).arg(room) });
    // One that scrolls shows it by scrolling.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(captioncheck::clippedCaptions(&window).isEmpty());
}
