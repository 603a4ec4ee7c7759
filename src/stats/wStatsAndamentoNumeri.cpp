/*
 * Charts how often each chosen number came out in each month of a chosen year, one line per
 * number. The constructor builds the controls and fills the year pop-up, and only then connects
 * the signals. Picking numbers in oNum, changing the year, or pressing "Azzera" or "Sel. tutti"
 * all lead to RiDisegnaGrafico, which only schedules a repaint. picRis_Paint then redraws the
 * whole chart from the current picker and year, querying the database once for each selected
 * number on every paint.
 */
#include "wStatsAndamentoNumeri.h"

#include "Canvas.h"
#include "ChartText.h"
#include "CustButton.h"
#include "NumberTrend.h"
#include "Numbers90light.h"
#include "SquarePen.h"
#include "StatsCells.h"
#include "StatsCharts.h"
#include "mDB.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace {

const QString kTitle = QStringLiteral("Andamento dei numeri nel tempo");

} // namespace

wStatsAndamentoNumeri::wStatsAndamentoNumeri(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsAndamentoNumeri"), kTitle, QSize(960, 480),
                    QStringLiteral("/andamento-numeri/"), QRect(20, 428, 200, 32), QRect(850, 10, 100, 32) },
                  parent)
{
    // cboAnno_Open runs before connectForm, so the signals from clearing and filling the combo
    // reach no slot yet.
    buildForm();
    cboAnno_Open();
    connectForm();
}

wStatsAndamentoNumeri::~wStatsAndamentoNumeri() = default;

void wStatsAndamentoNumeri::buildForm()
{
    lblTitle = statsform::label(this, "lblTitle", kTitle, QRect(20, 20, 600, 40), 24, true);
    lblDescr = statsform::label(this, "lblDescr",
                                QStringLiteral("L'andamento dei numeri nel tempo è la statistica di quante volte un "
                                               "numero è uscito in un determinato arco di tempo.\r\n"
                                               "Selezionando i numeri nel riquadro e l'anno di competenza, verrà "
                                               "visualizzato un grafico che riporterà quante volte che quel numero è "
                                               "uscito."),
                                QRect(20, 70, 920, 60), 14, true);
    oNum = new Numbers90light(this);
    oNum->setObjectName(QStringLiteral("oNum"));
    oNum->setGeometry(20, 140, 300, 270);
    lblAnno = statsform::label(this, "lblAnno", QStringLiteral("Anno:"), QRect(330, 140, 50, 22), 14, true);
    cboAnno = new QComboBox(this);
    cboAnno->setObjectName(QStringLiteral("cboAnno"));
    cboAnno->setGeometry(380, 140, 70, 20);
    picRis = new Canvas(this);
    picRis->setObjectName(QStringLiteral("picRis"));
    picRis->setGeometry(330, 175, 610, 230);
    cmdAzzera = statsform::button(this, "cmdAzzera", QStringLiteral("Azzera"), QRect(462, 140, 120, 25),
                                  statsform::ButtonLook::Gold);
    cmdSelTutti = statsform::button(this, "cmdSelTutti", QStringLiteral("Sel. tutti"), QRect(594, 140, 120, 25),
                                    statsform::ButtonLook::Gold);
}

void wStatsAndamentoNumeri::connectForm()
{
    // The chart is drawn only inside this callback; every other slot just asks the canvas to
    // repaint.
    picRis->Paint = [this](QPainter& p) { picRis_Paint(p); };
    connect(oNum, &Numbers90light::Action, this, &wStatsAndamentoNumeri::RiDisegnaGrafico);
    // The int index that currentIndexChanged sends is dropped; the paint reads the combo's current
    // text instead.
    connect(cboAnno, &QComboBox::currentIndexChanged, this, &wStatsAndamentoNumeri::RiDisegnaGrafico);
    connect(cmdAzzera, &CustButton::Action, this, &wStatsAndamentoNumeri::cmdAzzera_Action);
    connect(cmdSelTutti, &CustButton::Action, this, &wStatsAndamentoNumeri::cmdSelTutti_Action);
}

// Empty because the constructor already builds and fills the form, so ShowModal's opening step has
// nothing left to do.
void wStatsAndamentoNumeri::Event_Open() { }

void wStatsAndamentoNumeri::cboAnno_Open()
{
    cboAnno->clear();
    // yearItems lists the newest year first, so index 0 selects the current year.
    cboAnno->addItems(statscharts::yearItems(QDate::currentDate()));
    cboAnno->setCurrentIndex(0);
}

void wStatsAndamentoNumeri::RiDisegnaGrafico()
{
    // update() only schedules a paint, and Qt merges repeated requests before the next paint
    // happens.
    picRis->update();
}

void wStatsAndamentoNumeri::cmdAzzera_Action()
{
    // Deselects each number one at a time, then asks for a single repaint at the end.
    for (qint64 n = 1; n <= 90; ++n)
        oNum->DeselezionaNumero(n);
    RiDisegnaGrafico();
}

void wStatsAndamentoNumeri::cmdSelTutti_Action()
{
    for (qint64 n = 1; n <= 90; ++n)
        oNum->SelezionaNumero(n);
    RiDisegnaGrafico();
}

void wStatsAndamentoNumeri::picRis_Paint(QPainter& p)
{
    using namespace numbertrend;
    const int w = picRis->width();
    const int h = picRis->height();
    // The year is the selected item's text read as a whole number, and it drives both the title
    // and every database query below.
    const qint64 year = statscells::wholeValue(cboAnno->currentText());
    const QFont plain = charttext::font(*picRis, 12, false);
    const QFont bold = charttext::font(*picRis, 12, true);
    // The layout is computed from the canvas size and the measured width of the "Mesi" label.
    // Every position below comes from it or from the fixed 30-pixel origin of the axes.
    const Layout l = numbertrend::layout(w, h, charttext::width(plain, QStringLiteral("Mesi")));

    // The border is drawn after the fill so the fill cannot cover it.
    p.fillRect(QRect(0, 0, w, h), ColorGrafBack);
    squarepen::frameRect(p, QRect(0, 0, w, h), ColorGrafBorder);

    const QString heading = title(year);
    charttext::draw(p, bold, ColorGrafTextAnno, titleAt(w, charttext::width(bold, heading)), heading);
    const QString uscite = QStringLiteral("Uscite");
    charttext::draw(p, plain, ColorGrafTextAnno, usciteAt(charttext::width(plain, uscite)), uscite);
    charttext::draw(p, plain, ColorGrafTextAnno, mesiAt(l), QStringLiteral("Mesi"));

    // Both axes start from x 30: the vertical one runs from y 30 down to axisY, and the horizontal
    // one runs along axisY to axisEnd.
    squarepen::drawLine(p, QPoint(30, 30), QPoint(30, l.axisY()), 1, 1, ColorGrafLinee);
    squarepen::drawLine(p, QPoint(30, l.axisY()), QPoint(l.axisEnd(), l.axisY()), 1, 1, ColorGrafLinee);

    // Draws twelve light vertical lines, one for each month, each labelled with its month number
    // and placed using the label's measured width and height.
    for (int m = 1; m <= 12; ++m) {
        squarepen::drawLine(p, QPoint(monthX(l, m), 30), QPoint(monthX(l, m), l.axisY()), 1, 1, ColorGrafLineeLight);
        const QString label = QString::number(m);
        const double labelWidth = charttext::width(plain, label);
        charttext::draw(p, plain, ColorGrafTextAnno,
                        monthLabelAt(l, m, labelWidth, charttext::height(plain, label, labelWidth)), label);
    }
    // Draws six light horizontal grid lines across the same span, each labelled with the text
    // gridLabel gives for that line.
    for (int k = 1; k <= 6; ++k) {
        squarepen::drawLine(p, QPoint(30, gridY(l, k)), QPoint(l.axisEnd(), gridY(l, k)), 1, 1, ColorGrafLineeLight);
        const QString label = gridLabel(k);
        charttext::draw(p, plain, ColorGrafTextAnno, gridLabelAt(l, k, charttext::width(plain, label)), label);
    }

    // Unselected numbers are skipped without a query, so with none selected the chart shows only
    // its axes, grid and labels.
    for (qint64 n = 1; n <= 90; ++n) {
        if (oNum->Numeri[static_cast<size_t>(n)] != numbergrid::kSelected)
            continue;
        const RecordSetPtr rows = mDB::GetRs_ESXX_SumAnnoMesi(year, n);
        const auto points = linePoints(l, monthCounts(rows.get()));
        // Each line takes the background colour of the number's cell in oNum, so a line matches
        // how its number looks in the picker.
        const QColor colour = oNum->ColorBackNumeri[static_cast<size_t>(n)];
        // Segments join consecutive points starting from index 1, so n points give n - 1 segments
        // and fewer than two points draw nothing.
        for (size_t m = 1; m < points.size(); ++m)
            squarepen::drawLine(p, points[m - 1], points[m], 2, 2, colour);
    }
}
