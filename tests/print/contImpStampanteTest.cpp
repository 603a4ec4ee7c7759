/*
 * Drives the contImpStampante calibration page as a real widget in an active host window, on a
 * per-test copy of the seed user database. It checks the page's geometry at several sizes, the
 * frame colours, the focus codes and the black marks drawn on the slip preview. It also checks
 * what the load, save, reset and test-print buttons show and store. The fixture connects
 * userDB::uDB to the copy, opens the page and waits until the window is active before each test,
 * and destroys the widgets before the database. One test without the fixture checks the slip
 * artwork against the mark positions that settingsform computes. The log and the print dialogs
 * come from the fakes.
 */
#include "contImpStampante.h"
#include "Canvas.h"
#include "CustButton.h"
#include "Fakes.h"
#include "GuiFakes.h"
#include "Pictures.h"
#include "SettingsForm.h"
#include "RectFrame.h"
#include "SeedDatabases.h"
#include "TextField.h"
#include "mFunz.h"
#include "mStampa.h"
#include "userDB.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Readable failures for the text comparisons below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The seed database's calibration, in the texts LoadSettings shows for it in field order.
const char* const kDefaults[] = { "1.0111", "1.0011", "1.60", "1.30", "99.0", "220.0", "75.0", "22.5", "10.0",
                                  "30.0",   "24.5",   "2.90", "1.70", "1.40", "1.60",  "4.95", "3.50" };

/// The page on a copy of the seed user database (which stores the default calibration), opened
/// as the main window opens it, inside an active window so that its fields take the focus.
class ImpStampanteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets its own temporary directory, so writes never reach the seed file.
        ASSERT_TRUE(dir.isValid());
        const QString to = seeds::copySeed(dir, "UserData.s3db");
        ASSERT_FALSE(to.isEmpty());
        // A fresh DbSQLite replaces whatever connection a previous test left behind.
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(to);
        ASSERT_TRUE(userDB::uDB->Connect());
        // The slip picture and the other images are loaded from this folder.
        Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));

        host = std::make_unique<QWidget>();
        // The host is taller than the page, leaving room below it for the outside control at y =
        // 730.
        host->resize(1260, 760);
        // A control of the window outside the page, which takes the focus when the window opens.
        other = new QLineEdit(host.get());
        other->setGeometry(0, 730, 100, 24);
        // Event_Open builds the page but leaves every field at "0" (see FormStandsAsDesigned);
        // tests that need stored values call LoadSettings themselves.
        page = new contImpStampante(host.get());
        page->Event_Open();
        host->show();
        host->activateWindow();
        // Focus assertions only hold in an active window, so the test stops here if activation
        // never comes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        // With the focus outside the page, iCurrfocus stays -1 until a test focuses a field.
        ASSERT_EQ(QApplication::focusWidget(), other);
    }
    void TearDown() override
    {
        // The page and its children go first, while the database they might still use is open.
        host.reset();
        userDB::uDB.reset();
    }

    // Fields are children of their frames, so their own geometry is frame-relative; this maps a
    // control's origin into page coordinates.
    QPoint pagePos(const QWidget* control) const { return control->mapTo(page, QPoint(0, 0)); }
    // Renders the canvas as it currently draws, with the slip plus whatever mark the focus code
    // selects.
    QImage preview() const { return page->cnvSchedina->grab().toImage(); }
    static IM01_IMP_STAMPANTE stored()
    {
        // If no record is stored, the check fails and a default record is returned so the caller's
        // own checks still run.
        const std::optional<IM01_IMP_STAMPANTE> record = userDB::GetClass_IM01();
        EXPECT_TRUE(record.has_value());
        return record.value_or(IM01_IMP_STAMPANTE {});
    }
    /// Stores a calibration unlike the defaults in every field.
    static void storeOwnCalibration()
    {
        IM01_IMP_STAMPANTE r;
        r.IM01_ID = 1;
        r.IM01_ZOOMX = 1.23456;
        r.IM01_ZOOMY = 0.99;
        r.IM01_OFFSET_LEFT = 2.5;
        r.IM01_OFFSET_TOP = 0.75;
        r.IM01_SCHED_LARGHEZZA = 98.76;
        r.IM01_SCHED_ALTEZZA = 218;
        r.IM01_COL_LARGHEZZA = 74;
        r.IM01_COL_ALTEZZA = 22;
        r.IM01_COL_INI_X = 11;
        r.IM01_COL_INI_Y = 29;
        r.IM01_COL_DIST_Y = 24;
        r.IM01_MARC_LARGHEZZA = 3;
        r.IM01_MARC_ALTEZZA = 1.8;
        r.IM01_MARC_INI_X = 1.5;
        r.IM01_MARC_INI_Y = 1.5;
        r.IM01_MARC_DIST_X = 5;
        r.IM01_MARC_DIST_Y = 3.6;
        // Update_IM01 returns a status message; success is recognised by its closing word.
        ASSERT_TRUE(userDB::Update_IM01(r).endsWith(QStringLiteral("correttamente.")));
    }
    void focus(TextField* field)
    {
        // Focus changes are what set iCurrfocus, so every test moves the focus through here and
        // checks that it arrived.
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
    }
    // The status line after a successful save begins with today's date in this format.
    static QString successPrefix() { return mFunz::LongEuropeanDate(QDate::currentDate(), QStringLiteral("/")); }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> host;
    QLineEdit* other = nullptr;
    contImpStampante* page = nullptr;
};

bool inked(const QImage& image, QPoint p)
{
    // Preview marks are pure black; the slip's own print is red, so black never comes from the
    // artwork.
    return image.pixelColor(p) == QColor(0x00, 0x00, 0x00);
}

// ---- Form and arrangement -------------------------------------------------------------------------

TEST_F(ImpStampanteTest, FormStandsAsDesigned)
{
    // The page fills the host's width but not its full 760-pixel height.
    EXPECT_EQ(page->size(), QSize(1260, 719));
    EXPECT_EQ(page->rct(0)->geometry(), QRect(5, 25, 690, 130));
    EXPECT_EQ(page->rct(3)->geometry(), QRect(5, 445, 690, 190));
    // There are exactly four frames, numbered 0 to 3.
    EXPECT_EQ(page->rct(4), nullptr);
    // Fields and labels are their frame's children, placed as the page's coordinates give them.
    EXPECT_EQ(page->txtZoomX->parentWidget(), page->rct(0));
    EXPECT_EQ(QRect(pagePos(page->txtZoomX), page->txtZoomX->size()), QRect(15, 53, 250, 28));
    EXPECT_EQ(page->txtColDistY->parentWidget(), page->rct(2));
    EXPECT_EQ(pagePos(page->txtColDistY), QPoint(15, 395));
    EXPECT_EQ(page->txtMarcDistY->parentWidget(), page->rct(3));
    EXPECT_EQ(pagePos(page->txtMarcDistY), QPoint(275, 595));
    // Every calibration field starts at "0", right-aligned, until settings are loaded.
    for (TextField* field : page->calibrationFields()) {
        EXPECT_EQ(field->text(), QStringLiteral("0")) << field->objectName().toStdString();
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    EXPECT_EQ(page->lbl(6)->text(), QStringLiteral("Zoom in larghezza (%)"));
    EXPECT_EQ(page->lbl(6)->parentWidget(), page->rct(0));
    EXPECT_EQ(pagePos(page->lbl(6)), QPoint(15, 25));
    EXPECT_EQ(page->lbl(22)->text(), QStringLiteral("Distanza marcatori verticale (mm)"));
    EXPECT_EQ(pagePos(page->lbl(22)), QPoint(275, 567));
    // No labels exist at indices 4 or 24.
    EXPECT_EQ(page->lbl(4), nullptr);
    EXPECT_EQ(page->lbl(24), nullptr);
    EXPECT_EQ(page->lbl(5)->text(), QStringLiteral("Impostazioni di stampa per schedine a 5 colonne"));
    EXPECT_TRUE(page->lbl(5)->font().bold());
    QLabel* help = page->lbl(23);
    // The instructions are plain wrapped text, so their length decides whether they fit the
    // label's height.
    EXPECT_EQ(help->geometry(), QRect(1019, 20, 221, 411));
    EXPECT_TRUE(help->wordWrap());
    EXPECT_EQ(help->textFormat(), Qt::PlainText);
    EXPECT_TRUE(help->text().startsWith(
        QStringLiteral("Creare un nuovo formato di stampa per la stampante con le dimensioni della schedina.\n\n")));
    EXPECT_TRUE(help->text().contains(QStringLiteral("\n- Larghezza: 99 mm\n- Altezza: 220 mm\n")));

    EXPECT_EQ(page->cnvSchedina->geometry(), QRect(707, 20, 300, 660));
    // The backdrop matches the canvas size, so slip pixels map one to one onto canvas pixels.
    EXPECT_EQ(page->cnvSchedina->Backdrop.deviceIndependentSize(), QSizeF(300, 660));
    const struct
    {
        CustButton* button;
        const char* caption;
        QRect rect;
    } buttons[] = {
        { page->cmdSalvaImpStampa, "Salva impostazioni di stampa", QRect(5, 650, 225, 30) },
        { page->cmdStampaDiProva, "Prova di stampa schedina", QRect(242, 650, 220, 30) },
        { page->cmdResetDefault, "Reset parametri di default", QRect(474, 650, 220, 30) },
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->Caption(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->geometry(), b.rect);
    }
    // The status line stays hidden with its placeholder until a save shows a result.
    EXPECT_FALSE(page->lblLog->isVisible());
    EXPECT_EQ(page->lblLog->text(), QStringLiteral("........"));
    EXPECT_EQ(page->lblLog->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->lblLog->geometry(), QRect(5, 679, 689, 28));
}

TEST_F(ImpStampanteTest, OpeningAndRefreshColorPaintTheFrames)
{
    // The opening's colours: black fill, white borders.
    QImage frame = page->rct(1)->grab().toImage();
    // At opening the frames have a white one-pixel border around a black fill.
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(frame.pixelColor(1, 1), QColor(0x00, 0x00, 0x00));

    page->BackColor = QColor(0x4E, 0x9F, 0x43);
    page->BorderColor = QColor(0xC8, 0xE6, 0xC9);
    // RefreshColor repaints all four frames with the page's current BackColor and BorderColor.
    page->RefreshColor();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        frame = page->rct(i)->grab().toImage();
        const int right = frame.width() - 1;
        const int bottom = frame.height() - 1;
        // Corners, edge midpoints and points near the edges check that the whole one-pixel border
        // changed.
        for (QPoint border : { QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                               QPoint(right / 2, 0), QPoint(0, bottom / 2), QPoint(right, 3), QPoint(3, bottom) })
            EXPECT_EQ(frame.pixelColor(border), page->BorderColor) << border.x() << "," << border.y();
        for (QPoint inside : { QPoint(1, 1), QPoint(right - 1, bottom - 1), QPoint(1, bottom - 1) })
            EXPECT_EQ(frame.pixelColor(inside), page->BackColor) << inside.x() << "," << inside.y();
    }
}

TEST_F(ImpStampanteTest, HeightSwitchesBetweenCompactAndFullAt680)
{
    // The fields move with their frames: slip fields, column distance and marker distance sit at
    // 183/375/565 in compact and at 193/395/595 in full. Label 21 is always 28 pixels above its
    // field.
    const auto expectTops = [this](int sched, int colDist, int marcDist) {
        EXPECT_EQ(pagePos(page->txtSchedLarg).y(), sched);
        EXPECT_EQ(pagePos(page->txtSchedAlt).y(), sched);
        EXPECT_EQ(pagePos(page->txtColDistY).y(), colDist);
        EXPECT_EQ(pagePos(page->txtMarcDistX).y(), marcDist);
        EXPECT_EQ(pagePos(page->lbl(21)).y(), marcDist - 28);
        // Neither the status line nor the picture moves.
        EXPECT_EQ(page->lblLog->geometry(), QRect(5, 679, 689 + page->width() - 1260, 28));
        EXPECT_EQ(page->cnvSchedina->geometry(), QRect(707, 20, 300, 660));
    };
    // Two rounds check that the switch works in both directions and more than once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        page->resize(1260, 680);
        EXPECT_EQ(page->rct(0)->geometry(), QRect(5, 25, 690, 125));
        EXPECT_EQ(page->rct(1)->geometry(), QRect(5, 155, 690, 65));
        EXPECT_EQ(page->rct(3)->geometry(), QRect(5, 415, 690, 185));
        EXPECT_EQ(page->cmdSalvaImpStampa->geometry(), QRect(1019, 485, 210, 30));
        EXPECT_EQ(page->cmdStampaDiProva->geometry(), QRect(1019, 525, 210, 30));
        EXPECT_EQ(page->cmdResetDefault->geometry(), QRect(1019, 565, 210, 30));
        expectTops(183, 375, 565);

        page->resize(1260, 681);
        EXPECT_EQ(page->rct(1)->geometry(), QRect(5, 165, 690, 70));
        EXPECT_EQ(page->rct(3)->geometry(), QRect(5, 445, 690, 190));
        EXPECT_EQ(page->cmdSalvaImpStampa->geometry(), QRect(5, 650, 225, 30));
        EXPECT_EQ(page->cmdResetDefault->geometry(), QRect(474, 650, 220, 30));
        expectTops(193, 395, 595);
    }
    // Wider: only the instructions and the status line grow.
    page->resize(1400, 681);
    // The instructions start at x = 1019 and stop 20 pixels short of the right edge, so width
    // minus 1039 is their width.
    EXPECT_EQ(page->lbl(23)->width(), 1400 - 1039);
    EXPECT_EQ(page->rct(2)->width(), 690);
    expectTops(193, 395, 595);
}

TEST_F(ImpStampanteTest, ANarrowPageKeepsEveryControlInsideAndTheInstructionsWhole)
{
    // Sizes span the full narrowing (1100), partial narrowing (1180, 1228), none (1260) and wider;
    // the heights span both arrangements.
    for (const QSize size : { QSize(1100, 605), QSize(1100, 680), QSize(1100, 719), QSize(1180, 640),
                              QSize(1228, 719), QSize(1260, 719), QSize(1366, 640) }) {
        SCOPED_TRACE(std::to_string(size.width()) + 'x' + std::to_string(size.height()));
        page->resize(size);
        QLabel* help = page->lbl(23);
        const std::pair<const char*, QWidget*> controls[] = {
            { "rct0", page->rct(0) },
            { "rct1", page->rct(1) },
            { "rct2", page->rct(2) },
            { "rct3", page->rct(3) },
            { "cnvSchedina", page->cnvSchedina },
            { "instructions", help },
            { "cmdSalvaImpStampa", page->cmdSalvaImpStampa },
            { "cmdStampaDiProva", page->cmdStampaDiProva },
            { "cmdResetDefault", page->cmdResetDefault },
        };
        const QRect pageRect = page->rect();
        for (const auto& [name, control] : controls) {
            // Names starting with "cm" are the three buttons, the only controls required to lie
            // wholly inside the page.
            if (name[0] == 'c' && name[1] == 'm') {
                EXPECT_TRUE(pageRect.contains(control->geometry())) << name;
            }
            // The picture may run past a short page's bottom, never past its right edge.
            EXPECT_LE(control->geometry().right(), pageRect.right()) << name;
        }
        // Checks every pair once for overlap, including the buttons against the picture and the
        // instructions.
        for (size_t i = 0; i < std::size(controls); ++i) {
            for (size_t j = i + 1; j < std::size(controls); ++j)
                EXPECT_FALSE(controls[i].second->geometry().intersects(controls[j].second->geometry()))
                    << controls[i].first << " and " << controls[j].first;
        }
        // Every field and its caption inside its frame.
        for (TextField* field : page->calibrationFields())
            EXPECT_TRUE(field->parentWidget()->rect().contains(field->geometry())) << field->objectName().toStdString();
        // The instructions' last line shows.
        EXPECT_GE(help->width(), 221);
        // heightForWidth gives the height the wrapped text needs, so staying within the label's
        // height means no line is cut off.
        EXPECT_LE(help->heightForWidth(help->width()), help->height());
    }
    // At the narrowest page the picture stands right of the narrowed frames.
    page->resize(1100, 719);
    // At 1100 the full 160-pixel narrowing applies. The frames shrink to 530, and the picture,
    // instructions and buttons all shift 160 pixels left of their places at 1260.
    EXPECT_EQ(page->rct(0)->geometry(), QRect(5, 25, 530, 130));
    EXPECT_EQ(page->cnvSchedina->geometry(), QRect(547, 20, 300, 660));
    EXPECT_EQ(page->lbl(23)->geometry(), QRect(859, 20, 221, 411));
    EXPECT_EQ(page->cmdResetDefault->geometry(), QRect(859, 565, 210, 30));
}

// ---- Focus and the slip picture -------------------------------------------------------------------

TEST_F(ImpStampanteTest, FocusCodesFollowTheFieldsInTabOrder)
{
    // No field has had the focus yet; the outside control holds it.
    EXPECT_EQ(page->iCurrfocus, -1);
    const qint64 codes[] = { 0, 0, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12 };
    const char* const order[]
        = { "txtZoomX",   "txtZoomY",    "txtOffsetX",  "txtOffsetY",   "txtSchedLarg", "txtSchedAlt",
            "txtColLarg", "txtColAlt",   "txtColIniX",  "txtColIniY",   "txtColDistY",  "txtMarcLarg",
            "txtMarcAlt", "txtMarcIniX", "txtMarcIniY", "txtMarcDistX", "txtMarcDistY" };
    focus(page->txtZoomX);
    // Tab order follows field order, and each field's focus sets the code it was given, with the
    // repeats where two fields share a mark.
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(order[i]);
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
        EXPECT_EQ(page->iCurrfocus, codes[i]);
    }
    // Typing and a button keep the mark of the last field that had the focus.
    const QImage marked = preview();
    // Typing into the focused field and pressing a button leave the focus and its code alone.
    // Reset fills in new values, yet the picture stays the same because the mark depends on the
    // code, not on values.
    QTest::keyClicks(page->txtMarcDistY, QStringLiteral("7"));
    QTest::mouseClick(page->cmdResetDefault, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), page->txtMarcDistY);
    EXPECT_EQ(page->iCurrfocus, 12);
    EXPECT_EQ(preview(), marked);
}

/// A pixel of the slip's red print (borders, boxes, numbers), not of its cream paper.
bool printed(const QImage& image, QPoint p)
{
    const QColor c = image.pixelColor(p);
    // The red print has red well above green. Cream paper has them close, and black marks have no
    // difference, so neither counts.
    return c.red() - c.green() > 50;
}

/// Steps from a point, one pixel at a time in a direction, to the first printed pixel; -1 when
/// none comes within the limit.
int stepsToPrint(const QImage& image, QPoint from, QPoint step, int limit)
{
    // Starts one step away, so the starting pixel itself never counts.
    for (int n = 1; n <= limit; ++n) {
        if (printed(image, from + n * step))
            return n;
    }
    // No print within the limit.
    return -1;
}

/// The centre of a dot stroke as the page draws it: the pen covers the pixels right of and below
/// the point.
QPoint dotCentre(const settingsform::PenStroke& dot)
{
    // Integer half of the pen: pen 4 adds (2, 2) to the line's first point.
    const int half = static_cast<int>(dot.pen) / 2;
    return dot.line.p1().toPoint() + QPoint(half, half);
}

TEST(SlipPicture, TheArtworkStandsWhereTheMarksPointOnIt)
{
    // Reads the picture file directly; no page or database is needed.
    QImage slip(QStringLiteral(TIRVANA_RESOURCES_DIR "/ImgSchedina.png"));
    ASSERT_EQ(slip.size(), QSize(300, 660));
    constexpr double W = 300;
    constexpr double H = 660;

    // The first block's left edge where the "distance from the left edge" mark ends, its top edge
    // where the "distance from the top" mark ends; the borders are printed there.
    const settingsform::PenStroke left = settingsform::previewStrokes(5, W, H).front();
    const settingsform::PenStroke top = settingsform::previewStrokes(6, W, H).front();
    // The square pen extends pen pixels past the line's end, so the mark ends at x2 + pen, and
    // that is where the block's edge should be.
    const int leftEdge = static_cast<int>(left.line.x2() + left.pen);
    const int topEdge = static_cast<int>(top.line.y2() + top.pen);
    for (int y : { topEdge + 20, topEdge + 40, topEdge + 60 })
        EXPECT_TRUE(printed(slip, { leftEdge, y }) || printed(slip, { leftEdge - 1, y })) << "left edge at y " << y;
    for (int x : { 60, 150, 240 })
        EXPECT_TRUE(printed(slip, { x, topEdge }) || printed(slip, { x, topEdge - 1 })) << "top edge at x " << x;
    // Two pixels inside the corner is paper, so the edges found above are thin borders, not a
    // filled area.
    EXPECT_FALSE(printed(slip, { leftEdge + 2, topEdge + 40 }));

    // The horizontal pitch's dots fall between two boxes of the first row: paper under each dot's
    // centre, a box's border a few pixels to its left and to its right.
    const std::vector<settingsform::PenStroke> across = settingsform::previewStrokes(11, W, H);
    ASSERT_EQ(across.size(), 14u);
    for (const settingsform::PenStroke& dot : across) {
        const QPoint c = dotCentre(dot);
        SCOPED_TRACE(std::to_string(c.x()) + ',' + std::to_string(c.y()));
        EXPECT_FALSE(printed(slip, c));
        const int toLeft = stepsToPrint(slip, c, { -1, 0 }, 8);
        const int toRight = stepsToPrint(slip, c, { 1, 0 }, 8);
        EXPECT_GE(toLeft, 1);
        EXPECT_GE(toRight, 1);
        // A dot between two boxes finds print within 8 pixels on both sides and a total gap of at
        // most 10.
        EXPECT_LE(toLeft + toRight, 10); // the gap between two boxes, not a box or the block's margin
    }
    // The vertical pitch's dots fall between two rows of boxes of the first column.
    const std::vector<settingsform::PenStroke> down = settingsform::previewStrokes(12, W, H);
    ASSERT_EQ(down.size(), 5u);
    for (const settingsform::PenStroke& dot : down) {
        const QPoint c = dotCentre(dot);
        SCOPED_TRACE(std::to_string(c.x()) + ',' + std::to_string(c.y()));
        EXPECT_FALSE(printed(slip, c));
        const int above = stepsToPrint(slip, c, { 0, -1 }, 8);
        const int below = stepsToPrint(slip, c, { 0, 1 }, 8);
        EXPECT_GE(above, 1);
        EXPECT_GE(below, 1);
        EXPECT_LE(above + below, 8);
        // Inside the column of boxes: a box's left border a few pixels to the left.
        const int toLeft = stepsToPrint(slip, c + QPoint(0, -above - 1), { -1, 0 }, 6);
        EXPECT_GE(toLeft, 1);
    }
}

TEST_F(ImpStampanteTest, PreviewMarksTheFocusedMeasure)
{
    // Before any field has had the focus: the slip alone.
    QImage image = preview();
    // The preview has the slip's size and is opaque, with no black anywhere until a field is
    // focused.
    ASSERT_EQ(image.size(), QSize(300, 660));
    EXPECT_EQ(image.pixelColor(150, 330).alpha(), 255);
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += inked(image, QPoint(x, y));
    EXPECT_EQ(black, 0);

    // For each field, points that must be black under its mark and nearby points that must stay
    // clear, which pins each mark to the pixel.
    const struct
    {
        TextField* field;
        std::vector<QPoint> inked;
        std::vector<QPoint> clear;
    } cases[] = {
        // Both diagonals (crossing in the middle) and a 20-pixel bracket in each corner, flush
        // with the picture's edges. At y = 100 the diagonals' bands span x = 43..50 and 249..256.
        { page->txtZoomX,
          { { 0, 0 },
            { 25, 5 },
            { 299, 0 },
            { 299, 25 },
            { 299, 659 },
            { 274, 659 },
            { 0, 659 },
            { 150, 330 },
            { 43, 100 },
            { 50, 100 },
            { 249, 100 },
            { 256, 100 } },
          { { 26, 2 },
            { 299, 26 },
            { 150, 300 },
            { 273, 657 },
            { 296, 633 },
            { 41, 100 },
            { 52, 100 },
            { 247, 100 },
            { 258, 100 } } },
        { page->txtSchedLarg,
          { { 0, 30 }, { 299, 35 }, { 0, 25 }, { 5, 40 }, { 299, 40 } },
          { { 150, 29 }, { 150, 36 }, { 6, 24 } } },
        { page->txtOffsetX, { { 0, 0 }, { 5, 659 } }, { { 6, 330 } } },
        { page->txtOffsetY, { { 0, 0 }, { 299, 5 } }, { { 150, 6 } } },
        { page->txtColDistY, { { 20, 84 }, { 22, 159 }, { 255, 120 }, { 250, 84 } }, { { 23, 120 }, { 254, 120 } } },
        { page->txtMarcIniY, { { 27, 84 }, { 30, 87 } }, { { 31, 84 }, { 27, 88 }, { 26, 84 } } },
        { page->txtMarcDistX,
          { { 40, 89 }, { 43, 92 }, { 239, 90 }, { 240, 91 } },
          { { 44, 90 }, { 235, 90 }, { 243, 90 } } },
    };
    // Each focus change redraws the canvas, so the image is grabbed again for every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        focus(c.field);
        image = preview();
        for (QPoint p : c.inked)
            EXPECT_TRUE(inked(image, p)) << p.x() << "," << p.y();
        for (QPoint p : c.clear)
            EXPECT_FALSE(inked(image, p)) << p.x() << "," << p.y();
    }
    // The zoom fields share a mark, and so do the two fields of the first mark's place.
    for (auto [one, other] :
         { std::pair { page->txtZoomX, page->txtZoomY }, std::pair { page->txtMarcIniX, page->txtMarcIniY } }) {
        focus(one);
        const QImage first = preview();
        focus(other);
        EXPECT_EQ(preview(), first) << other->objectName().toStdString();
    }
}

// ---- Load, save, reset and test print -------------------------------------------------------------

TEST_F(ImpStampanteTest, LoadShowsTheStoredValuesWithTheirDecimals)
{
    // The seed's calibration, shown with each column's decimals.
    page->LoadSettings();
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(page->calibrationFields()[i]->text(), QString::fromLatin1(kDefaults[i])) << kDefaults[i];

    storeOwnCalibration();
    page->LoadSettings();
    // Update_IM01 kept 1.23456 as 1.2346 (see ResetWritesTheDefaultsWithoutStoringThem), and it
    // shows as such.
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("1.2346"));
    EXPECT_EQ(page->txtZoomY->text(), QStringLiteral(".9900"));
    // Stored with two decimals, shown with one.
    EXPECT_EQ(page->txtSchedLarg->text(), QStringLiteral("98.8"));
    EXPECT_EQ(page->txtOffsetY->text(), QStringLiteral(".75"));
    EXPECT_EQ(page->txtColAlt->text(), QStringLiteral("22.0"));
    EXPECT_EQ(page->txtMarcDistY->text(), QStringLiteral("3.60"));
    // Loading clears the focus code and leaves the status line hidden.
    EXPECT_EQ(page->iCurrfocus, -1);
    EXPECT_FALSE(page->lblLog->isVisible());

    // Without a stored calibration the fields stay as they are.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("delete from IM01_IMP_STAMPANTE;")));
    page->txtZoomX->setText(QStringLiteral("typed"));
    page->LoadSettings();
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("typed"));
    EXPECT_EQ(page->txtSchedLarg->text(), QStringLiteral("98.8"));
    EXPECT_TRUE(fakes::log().lines().join(QLatin1Char('\n')).contains(QStringLiteral("contImpStampante.LoadSettings")));
}

TEST_F(ImpStampanteTest, SaveStoresTheTextsAsTypedAndShowsTheStatus)
{
    page->LoadSettings();
    // A comma decimal, a leading space with a unit suffix, and a negative value are each read as a
    // number.
    page->txtZoomX->setText(QStringLiteral("1,5"));
    page->txtSchedLarg->setText(QStringLiteral(" 101.239mm"));
    page->txtMarcDistY->setText(QStringLiteral("-2"));
    QTest::mouseClick(page->cmdSalvaImpStampa, Qt::LeftButton);

    EXPECT_TRUE(page->lblLog->isVisible());
    // The status begins with the date and " - ", and ends with the success text.
    EXPECT_TRUE(page->lblLog->text().startsWith(successPrefix() + QStringLiteral(" - ")))
        << page->lblLog->text().toStdString();
    EXPECT_TRUE(page->lblLog->text().endsWith(QStringLiteral(" - Impostazioni salvate correttamente.")));
    const IM01_IMP_STAMPANTE r = stored();
    EXPECT_DOUBLE_EQ(r.IM01_ZOOMX, 1.5);
    // 101.239 is stored as 101.24, so slip sizes are kept at two decimals.
    EXPECT_DOUBLE_EQ(r.IM01_SCHED_LARGHEZZA, 101.24);
    EXPECT_DOUBLE_EQ(r.IM01_MARC_DIST_Y, -2);
    EXPECT_DOUBLE_EQ(r.IM01_ZOOMY, 1.0011);
    EXPECT_DOUBLE_EQ(r.IM01_COL_DIST_Y, 24.5);
    // Saving leaves the field texts as typed instead of reformatting them.
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("1,5"));
    EXPECT_EQ(page->txtSchedLarg->text(), QStringLiteral(" 101.239mm"));
}

TEST_F(ImpStampanteTest, AFieldWithoutANumberIsNamedAndNothingIsStored)
{
    page->LoadSettings();
    page->txtZoomX->setText(QStringLiteral("2"));
    page->txtColAlt->setText(QString());
    page->txtMarcLarg->setText(QStringLiteral("abc"));
    QTest::mouseClick(page->cmdSalvaImpStampa, Qt::LeftButton);

    EXPECT_TRUE(page->lblLog->isVisible());
    // A refusal shows refusalText alone, without the date prefix, and nothing in the record
    // changes, including the valid zoom value.
    EXPECT_EQ(page->lblLog->text(),
              QStringLiteral("Impostazioni non salvate: \"Altezza colonna (mm)\", \"Larghezza marcatore (mm)\" non "
                             "contengono un numero."));
    const IM01_IMP_STAMPANTE r = stored();
    EXPECT_DOUBLE_EQ(r.IM01_ZOOMX, 1.0111);
    EXPECT_DOUBLE_EQ(r.IM01_COL_ALTEZZA, 22.5);
    EXPECT_DOUBLE_EQ(r.IM01_MARC_LARGHEZZA, 2.9);
    EXPECT_EQ(page->txtMarcLarg->text(), QStringLiteral("abc"));
}

TEST_F(ImpStampanteTest, ADatabaseErrorIsShownTrimmedAndKeepsTheStoredValues)
{
    // The trigger aborts every update with a message padded by spaces on both sides.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral(
        "create trigger keep before update on IM01_IMP_STAMPANTE begin select raise(abort, '  bloccato  '); end;")));
    page->LoadSettings();
    page->txtZoomX->setText(QStringLiteral("2"));
    QTest::mouseClick(page->cmdSalvaImpStampa, Qt::LeftButton);

    EXPECT_TRUE(page->lblLog->isVisible());
    // The status shows the error's code and " - ", then the message with its trailing spaces
    // removed and its leading ones kept.
    EXPECT_EQ(page->lblLog->text(), QStringLiteral("19 -   bloccato"));
    EXPECT_DOUBLE_EQ(stored().IM01_ZOOMX, 1.0111);
    // The field keeps the typed text even though nothing was stored.
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("2"));
}

TEST_F(ImpStampanteTest, ResetWritesTheDefaultsWithoutStoringThem)
{
    storeOwnCalibration();
    page->LoadSettings();
    focus(page->txtColAlt);
    // Reset only rewrites the field texts with the defaults. It leaves the database and the status
    // line untouched and keeps the code of the field focused before the click (4).
    QTest::mouseClick(page->cmdResetDefault, Qt::LeftButton);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(page->calibrationFields()[i]->text(), QString::fromLatin1(kDefaults[i])) << kDefaults[i];
    EXPECT_DOUBLE_EQ(stored().IM01_ZOOMX, 1.2346);
    EXPECT_FALSE(page->lblLog->isVisible());
    EXPECT_EQ(page->iCurrfocus, 4);

    // Shown again, the page brings back what is stored.
    page->LoadSettings();
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("1.2346"));
}

TEST_F(ImpStampanteTest, TestPrintStoresFirstAndPrintsWithTheStoredValues)
{
    page->LoadSettings();
    page->txtZoomX->setText(QStringLiteral("1.2"));
    // Clears the print settings so the test can see that the print loaded them from the database.
    mStampa::settings() = printlayout::SlipSettings {};
    // The fake declines the page setup, so the dialog is counted but nothing is printed.
    fakes::printDialogs().queueAnswer(false); // the page setup is declined: nothing prints
    QTest::mouseClick(page->cmdStampaDiProva, Qt::LeftButton);
    EXPECT_EQ(fakes::printDialogs().calls(), 1);
    EXPECT_TRUE(page->lblLog->text().endsWith(QStringLiteral("Impostazioni salvate correttamente.")));
    // The click saves before printing, so the new zoom is stored and then read back for the print.
    EXPECT_DOUBLE_EQ(stored().IM01_ZOOMX, 1.2);
    // The print read the calibration just stored.
    EXPECT_DOUBLE_EQ(mStampa::settings().ZoomX, 1.2);

    // A refused save still prints, with what was stored before.
    page->txtZoomX->setText(QStringLiteral("x"));
    // A marker value the print must overwrite if it reloads the stored calibration.
    mStampa::settings().ZoomX = 9;
    fakes::printDialogs().queueAnswer(false);
    QTest::mouseClick(page->cmdStampaDiProva, Qt::LeftButton);
    EXPECT_EQ(fakes::printDialogs().calls(), 2);
    EXPECT_EQ(page->lblLog->text(),
              QStringLiteral("Impostazioni non salvate: \"Zoom in larghezza (%)\" non contiene un numero."));
    // The refused save stored nothing, yet the print still ran and reloaded the earlier 1.2 over
    // the 9.
    EXPECT_DOUBLE_EQ(mStampa::settings().ZoomX, 1.2);
}

} // namespace
