/*
 * Draws the "Firma Grafica Estrazioni" chart for one year. The constructor fills the year list
 * before connecting the combo, so the initial selection does not trigger a repaint handler. An
 * event filter on the canvas turns pointer enter, leave and move into the state bOver, xMouse and
 * yMouse, and each of these asks for a repaint. Each paint draws the grid, the highlighted column
 * under the pointer and one mark per drawn number. The marks come from yearDraws, which queries
 * the database only when the combo's year differs from the last one read.
 */
#include "wStatsFirmaGrafica.h"

#include "Canvas.h"
#include "SquarePen.h"
#include "StatsCells.h"
#include "StatsCharts.h"
#include "mDB.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString kTitle = QStringLiteral("Firma Grafica Estrazioni");

} // namespace

wStatsFirmaGrafica::wStatsFirmaGrafica(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsFirmaGrafica"), kTitle, QSize(620, 520),
                    QStringLiteral("/firma-grafica-estrazioni/"), QRect(20, 468, 200, 32), QRect(510, 10, 100, 32) },
                  parent)
{
    buildForm();
    cboAnno_Open();
    connectForm();
}

wStatsFirmaGrafica::~wStatsFirmaGrafica() = default;

void wStatsFirmaGrafica::buildForm()
{
    lblTitle = statsform::label(this, "lblTitle", kTitle, QRect(20, 20, 350, 40), 24, false);
    // 8 pixels taller than the form gives it: the system fonts here are wider, and the text takes
    // four lines.
    lblDescr = statsform::label(this, "lblDescr",
                                QStringLiteral("La Firma Grafica Estrazioni è una rappresentazione rettangolare delle "
                                               "estrazioni di un anno.\r\n"
                                               "Selezionando l'anno di competenza, verrà visualizzata una tavola "
                                               "grafica dove in orizzontale vengono rappresentate le estrazioni e "
                                               "verticale i numeri estratti."),
                                QRect(20, 70, 580, 68), 14, true);
    lblAnno = statsform::label(this, "lblAnno", QStringLiteral("Anno:"), QRect(20, 140, 50, 22), 14, false);
    cboAnno = new QComboBox(this);
    cboAnno->setObjectName(QStringLiteral("cboAnno"));
    cboAnno->setGeometry(68, 140, 70, 20);
    picRis = new Canvas(this);
    picRis->setObjectName(QStringLiteral("picRis"));
    picRis->setGeometry(70, 172, 480, 270);
    // With mouse tracking on, the canvas receives move events even when no button is held, so the
    // highlight follows the bare pointer.
    picRis->setMouseTracking(true);
}

void wStatsFirmaGrafica::connectForm()
{
    picRis->Paint = [this](QPainter& p) { picRis_Paint(p); };
    // Events for the canvas pass through this window's eventFilter before the canvas handles them.
    picRis->installEventFilter(this);
    // Connected after cboAnno_Open, so filling the list and selecting the first year calls
    // nothing.
    connect(cboAnno, &QComboBox::currentIndexChanged, this, &wStatsFirmaGrafica::RiDisegnaGrafico);
}

void wStatsFirmaGrafica::Event_Open() { }

void wStatsFirmaGrafica::cboAnno_Open()
{
    cboAnno->clear();
    cboAnno->addItems(statscharts::yearItems(QDate::currentDate()));
    // Index 0 is the current year, which yearItems puts first.
    cboAnno->setCurrentIndex(0);
}

void wStatsFirmaGrafica::RiDisegnaGrafico()
{
    picRis->update();
}

bool wStatsFirmaGrafica::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picRis) {
        switch (event->type()) {
        case QEvent::Enter:
            picRis_MouseEnter();
            break;
        case QEvent::Leave:
            picRis_MouseExit();
            break;
        case QEvent::MouseMove: {
            // The event was sent to the canvas, so the position is already in the canvas's own
            // pixels.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            picRis_MouseMove(at.x(), at.y());
            break;
        }
        default:
            break;
        }
    }
    // The base result is returned, so the pointer events are observed here but not consumed, and
    // the canvas still receives them.
    return StatsWindow::eventFilter(watched, event);
}

void wStatsFirmaGrafica::picRis_MouseEnter()
{
    bOver = true;
    picRis->update();
}

void wStatsFirmaGrafica::picRis_MouseExit()
{
    bOver = false;
    picRis->update();
}

void wStatsFirmaGrafica::picRis_MouseMove(int x, int y)
{
    xMouse = x;
    yMouse = y;
    picRis->update();
}

const std::vector<drawsignature::DrawNumbers>& wStatsFirmaGrafica::yearDraws()
{
    // m_year starts empty, so the first paint always reads. For example, switching the combo from
    // one year to another makes the next paint read again and raise m_yearReads to 2, while
    // pointer moves within the same year reuse m_draws.
    const qint64 year = statscells::wholeValue(cboAnno->currentText());
    if (m_year != year) {
        m_year = year;
        ++m_yearReads;
        const RecordSetPtr rows = mDB::GetRs_ESXX_Anno(year, false);
        m_draws = drawsignature::readDraws(rows.get());
    }
    return m_draws;
}

void wStatsFirmaGrafica::picRis_Paint(QPainter& p)
{
    using namespace drawsignature;
    const int w = picRis->width();
    const int h = picRis->height();
    p.fillRect(QRect(0, 0, w, h), ColorBack);
    squarepen::frameRect(p, QRect(0, 0, w, h), ColorBorder);

    // Grid lines are spaced one cell apart, up to kGridBottom and kGridRight.
    for (int y = 0; y <= kGridBottom; y += kCell)
        squarepen::drawLine(p, QPoint(0, y), QPoint(w, y), 1, 1, ColorLinee);
    for (int x = 0; x <= kGridRight; x += kCell)
        squarepen::drawLine(p, QPoint(x, 0), QPoint(x, h), 1, 1, ColorLinee);

    if (bOver) {
        // The highlight is a line one cell wide at the band under the pointer. It is drawn before
        // the marks so that the numbers stay visible over it.
        const int b = bandLeft(xMouse);
        squarepen::drawLine(p, QPoint(b, 0), QPoint(b, h), kCell, kCell, ColorOver);
    }

    for (const Mark& mark : marks(yearDraws())) {
        const QColor& colour = mark.kind == MarkKind::Number ? ColorPoint
            : mark.kind == MarkKind::Jolly                   ? ColorJolly
                                                             : ColorSuperStar;
        // A line from a point to itself with a kCell-wide pen fills one cell at the mark, in the
        // colour of its kind.
        squarepen::drawLine(p, mark.at, mark.at, kCell, kCell, colour);
    }

    // The border is drawn again last, because the band and the marks along the edges can cover the
    // first frame.
    squarepen::frameRect(p, QRect(0, 0, w, h), ColorBorder);
}
