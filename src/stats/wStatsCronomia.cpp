/*
 * Implements the two colour tables. ColourTableWindow builds the frame, a white rectangle behind
 * the grid, the texts and the canvas. On each opening, Event_Open empties both dictionaries and
 * calls the subclass's SettaColori, which runs its query, ranks the rows by its Kind and stores
 * the result through keep. The canvas paint builds the 90 cells from the dictionaries alone, so
 * painting never touches the database. wStatsCronomiaFreq and wStatsCronomiaRit differ only in
 * their texts, their query and their Kind.
 */
#include "wStatsCronomia.h"

#include "Canvas.h"
#include "ChartText.h"
#include "RectFrame.h"
#include "SquarePen.h"
#include "mDB.h"

#include <QLabel>
#include <QPainter>

namespace {

// The same row cap is used for both queries.
constexpr qint64 kRowLimit = 999;

} // namespace

ColourTableWindow::ColourTableWindow(const Texts& texts, colourtable::Kind kind, QWidget* parent)
    : StatsWindow({ QString::fromLatin1(texts.objectName), texts.title, QSize(600, 600), texts.helpPath,
                    QRect(20, 548, 200, 32), QRect(490, 10, 100, 32) },
                  parent)
    , m_kind(kind)
{
    // Created before the other controls: Qt stacks later siblings above earlier ones, so the
    // rectangle stays behind the labels and the canvas.
    Rectangle1 = new RectFrame(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setFillColor(QColor(0xFF, 0xFF, 0xFF));
    Rectangle1->setTopLeftColor(QColor(0xFF, 0xFE, 0xFE));
    Rectangle1->setBottomRightColor(QColor(0xFF, 0xFE, 0xFE));
    Rectangle1->setBorderWidth(1);
    Rectangle1->setGeometry(0, 140, 600, 390);
    lblTitle = statsform::label(this, "lblTitle", texts.heading, QRect(20, 20, 350, 40), 24, true);
    lblDescr = statsform::label(this, "lblDescr", texts.description, QRect(20, 70, 560, 70), 14, true);
    picNumeri = new Canvas(this);
    picNumeri->setObjectName(QStringLiteral("picNumeri"));
    picNumeri->setGeometry(100, 155, 400, 360);
    // The paint hook is set in the constructor, and until Event_Open runs the dictionaries are
    // empty, so a paint then shows every cell white.
    picNumeri->Paint = [this](QPainter& p) { picNumeri_Paint(p); };
}

ColourTableWindow::~ColourTableWindow() = default;

void ColourTableWindow::Event_Open()
{
    // Both dictionaries are cleared first, so a query that returns nothing cannot leave the
    // previous opening's ranking on screen.
    dicNumeri.clear();
    dicPos.clear();
    SettaColori();
}

void ColourTableWindow::keep(const colourtable::Ranking& ranking)
{
    // Both dictionaries are replaced as a whole. No repaint is requested here, so the new colours
    // appear at the canvas's next paint.
    dicNumeri = ranking.dicNumeri;
    dicPos = ranking.dicPos;
}

void ColourTableWindow::picNumeri_Paint(QPainter& p)
{
    using namespace colourtable;
    const colourtable::Ranking ranking { dicPos, dicNumeri };
    const QFont numberFont = charttext::font(*picNumeri, kNumberSize, false);
    const QFont smallFont = charttext::font(*picNumeri, smallTextSize(m_kind), false);
    // Numbers 1 to 90 each get a cell. The fill is drawn first and the border over it, and the
    // small text is drawn only when the ranking gave the number one.
    for (int n = 1; n <= 90; ++n) {
        const QPoint origin = cellOrigin(n);
        const Cell look = cell(ranking, n);
        p.fillRect(QRect(origin, QSize(kCell, kCell)), look.fill);
        squarepen::frameRect(p, QRect(origin, QSize(kCell, kCell)), ColorBorder);
        const QString number = QString::number(n);
        const double width = charttext::width(numberFont, number);
        charttext::draw(p, numberFont, ColorTextNum,
                        numberAt(origin, width, charttext::height(numberFont, number, kCell)), number);
        if (!look.smallText.isEmpty()) {
            charttext::draw(p, smallFont, ColorTextNum,
                            smallTextAt(origin, charttext::width(smallFont, look.smallText)), look.smallText);
        }
    }
}

wStatsCronomiaFreq::wStatsCronomiaFreq(QWidget* parent)
    : ColourTableWindow(
        { "wStatsCronomiaFreq", QStringLiteral("Cronomia Frequenze"), QStringLiteral("Tavola Cromatica Frequenze"),
          QStringLiteral("La Tavola Cromatica Frequenze è una rappresentazione grafica a colori della frequenza dei "
                         "90 numeri. Il riquadro sottostante visualizza tutti i 90 numeri in riquadri colorati. I "
                         "valori dei colori vanno dal verde (i più frequenti) al rosso (i meno frequenti)."),
          QStringLiteral("/cronomia-frequenze/") },
        colourtable::Kind::Frequenze,
        parent)
{ }

wStatsCronomiaFreq::~wStatsCronomiaFreq() = default;

void wStatsCronomiaFreq::SettaColori()
{
    // Ranked as Frequenze: each cell's small text is the number's count of outcomes.
    const RecordSetPtr rows = mDB::GetRs_ST03_Frequenti(kRowLimit);
    keep(colourtable::rank(rows.get(), colourtable::Kind::Frequenze));
}

wStatsCronomiaRit::wStatsCronomiaRit(QWidget* parent)
    : ColourTableWindow(
        { "wStatsCronomiaRit", QStringLiteral("Cronomia Ritardi"), QStringLiteral("Tavola Cromatica Ritardi"),
          QStringLiteral("La Tavola Cromatica Ritardi è una rappresentazione grafica a colori dei ritardi dei 90 "
                         "numeri. Il riquadro sottostante visualizza tutti i 90 numeri in riquadri colorati. I "
                         "valori dei colori vanno dal verde (i più ritardatari) al rosso (i meno ritardatari)."),
          QStringLiteral("/cronomia-ritardi/") },
        colourtable::Kind::Ritardi,
        parent)
{ }

wStatsCronomiaRit::~wStatsCronomiaRit() = default;

void wStatsCronomiaRit::SettaColori()
{
    // Ranked as Ritardi: each cell's small text is the date of the number's last draw.
    const RecordSetPtr rows = mDB::GetRs_ST03_Ritardatari(kRowLimit);
    keep(colourtable::rank(rows.get(), colourtable::Kind::Ritardi));
}
