/*
 * Builds the "Andamento dei ritardi per numero" window, which has a number picker, five value
 * boxes and a chart canvas. The constructor lays out the controls, colours the picker and only
 * then wires the signals, so no handler can run on a half-built form. A click in the picker leaves
 * at most the clicked number in a non-free state and calls RiDisegnaGrafico. That method queries
 * the archive for the number, writes each box's value and asks for repaints. The chart's paint
 * reads those box values back through referenceBoxes for its reference lines, so the boxes must be
 * filled before the chart repaints.
 */
#include "wStatsAndamentoRitardi.h"

#include "BoxNumber.h"
#include "Canvas.h"
#include "ChartText.h"
#include "CustButton.h"
#include "DelayTrend.h"
#include "Numbers90light.h"
#include "SquarePen.h"
#include "StatsCells.h"
#include "StatsCharts.h"
#include "mDB.h"

#include <QLabel>
#include <QPainter>

namespace {

const QString kTitle = QStringLiteral("Andamento dei ritardi per numero");

BoxNumber* valueBox(QWidget* parent, const char* name, const QString& label, const QColor& colour, const QRect& rect)
{
    // Every box gets the same fonts, arc and white value area, and starts at "0"; only the label,
    // colour and geometry differ. The colour is both the label background and the border, and the
    // chart later reuses ColorEtichettaBack as the colour of the box's reference line.
    auto* box = new BoxNumber(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->Etichetta = label;
    box->ColorEtichettaBack = colour;
    box->ColorBorder = colour;
    box->ColorEtichettaText = QColor(0xFF, 0xFE, 0xFE);
    box->ColorValoreBack = QColor(0xFF, 0xFE, 0xFE);
    box->ColorValoreText = QColor(0x33, 0x33, 0x33);
    box->TextSizeEtichetta = 20;
    box->TextBoldEtichetta = false;
    box->TextSizeValore = 66;
    box->TextBoldValore = true;
    box->Arco = 8;
    box->Valore = QStringLiteral("0");
    box->setGeometry(rect);
    return box;
}

} // namespace

wStatsAndamentoRitardi::wStatsAndamentoRitardi(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsAndamentoRitardi"), kTitle, QSize(980, 700),
                    QStringLiteral("/andamento-ritardi/"), QRect(20, 648, 200, 32), QRect(870, 10, 100, 32) },
                  parent)
{
    // oNum_Open needs the picker that buildForm creates, and connectForm comes last so that
    // neither the colouring nor any later setup can trigger oNum_Action before the boxes exist.
    buildForm();
    oNum_Open();
    connectForm();
}

wStatsAndamentoRitardi::~wStatsAndamentoRitardi() = default;

void wStatsAndamentoRitardi::buildForm()
{
    lblTitle = statsform::label(this, "lblTitle", kTitle, QRect(20, 20, 620, 40), 24, false);
    lblDescr = statsform::label(
        this, "lblDescr",
        QStringLiteral("Questa funzione permette di visualizzare per ciascun numero l'andamento dei ritardi.\r\n"
                       "Per ogni numero abbiamo lo storico completo e sappiamo ogni quante estrazioni il numero è "
                       "uscito. Possiamo quindi: visualizzare tutti gli intervalli dei ritardi di ciascun numero "
                       "dall'inizio ad oggi; conoscere il ritardo attuale; conoscere il ritardo massimo; avere una "
                       "media dei ritardi; pronosticare un punto di rottura per il prossimo ritardo."),
        QRect(20, 70, 940, 80), 14, true);
    oNum = new Numbers90light(this);
    oNum->setObjectName(QStringLiteral("oNum"));
    oNum->setGeometry(20, 155, 300, 270);
    picRis = new Canvas(this);
    picRis->setObjectName(QStringLiteral("picRis"));
    picRis->setGeometry(20, 432, 940, 204);
    oMedio = valueBox(this, "oMedio", QStringLiteral("Ritardo Medio"), QColor(0x0F, 0x7F, 0xFE),
                      QRect(544, 155, 200, 125));
    oMassimo = valueBox(this, "oMassimo", QStringLiteral("Ritardo Massimo"), QColor(0xCC, 0x66, 0xFE),
                        QRect(332, 155, 200, 125));
    oAttuale = valueBox(this, "oAttuale", QStringLiteral("Ritardo Attuale"), QColor(0x74, 0xB2, 0x43),
                        QRect(544, 292, 200, 125));
    oNumUscite = valueBox(this, "oNumUscite", QStringLiteral("Numero Uscite"), QColor(0x33, 0x33, 0x33),
                          QRect(332, 292, 200, 125));
    oPronostico = valueBox(this, "oPronostico", QStringLiteral("Punto di Rottura"), QColor(0xFC, 0x66, 0x65),
                           QRect(756, 155, 200, 125));
    // From the box above it to the chart and the window's edge, larger than the form gives it: the
    // system fonts here are wider, and the text takes nine lines.
    lblDescr1 = statsform::label(this, "lblDescr1",
                                 QStringLiteral("Il punto di rottura è una media ottenuta escludendo tutti i valori "
                                                "inferiori alla media dei ritardi.\r\n\r\n"
                                                "Se il ritardo attuale è superiore al punto di rottura la probabilità "
                                                "che il numero esca è molto alta."),
                                 QRect(756, 280, 224, 152), 14, true);
}

void wStatsAndamentoRitardi::connectForm()
{
    // The canvas calls Paint whenever it draws. The lambda captures this, and the canvas is a
    // child of the window, so Qt deletes it together with the window.
    picRis->Paint = [this](QPainter& p) { picRis_Paint(p); };
    // The second value of Action is ignored; only the clicked number decides what the window
    // shows.
    connect(oNum, &Numbers90light::Action, this, [this](qint64 number, qint64) { oNum_Action(number); });
}

void wStatsAndamentoRitardi::Event_Open() { }

std::array<BoxNumber*, 4> wStatsAndamentoRitardi::referenceBoxes() const
{
    // Drawing order matters: where two values are equal, the line drawn later covers the earlier
    // one, so the longest delay is drawn on top.
    return { oAttuale, oMedio, oPronostico, oMassimo };
}

void wStatsAndamentoRitardi::oNum_Open()
{
    // The colour array is indexed by the number itself, so slots 1 to 90 are set and slot 0 is
    // left as it was. Every number gets the same colour, so the history line looks the same
    // whichever number is picked.
    for (size_t i = 1; i <= 90; ++i)
        oNum->ColorBackNumeri[i] = cmdClose->ColorBack;
}

void wStatsAndamentoRitardi::oNum_Action(qint64 number)
{
    // Written straight into the states: the click's own repaint of the picker shows them free.
    for (qint64 i = 1; i <= 90; ++i) {
        // Only the other numbers are forced free; the clicked one keeps the state the picker gave
        // it, so at most one number is left for chartNumber to find.
        if (i != number)
            oNum->Numeri[static_cast<size_t>(i)] = numbergrid::kFree;
    }
    RiDisegnaGrafico();
}

void wStatsAndamentoRitardi::RiDisegnaGrafico()
{
    // The number is taken from the picker states at the moment of the call, not stored by the
    // window; with no number picked, every query below yields 0.
    const qint64 n = statscharts::chartNumber(oNum->Numeri);
    oMedio->Valore = QString::number(mDB::GetRs_ST05_ValoreMedio(n, 0));
    oMedio->RefreshPaint();
    oMassimo->Valore = QString::number(mDB::GetRs_ST05_MaxValore(n));
    oMassimo->RefreshPaint();
    oNumUscite->Valore = QString::number(mDB::GetRs_ST05_TotUscite(n));
    oNumUscite->RefreshPaint();
    // The break point's threshold is read back from oMedio's text, so the average must be written
    // at 180 before this line. The threshold is therefore the average as displayed, taken as a
    // whole value, and lblDescr1 describes the break point as an average that leaves out the
    // delays below it.
    const qint64 threshold = statscells::wholeValue(oMedio->Valore);
    oPronostico->Valore = QString::number(mDB::GetRs_ST05_ValoreMedio(n, threshold));
    oPronostico->RefreshPaint();
    oAttuale->Valore = QString::number(mDB::GetRs_ST05_RitardoAttuale(n));
    oAttuale->RefreshPaint();
    // The chart is asked to repaint last, because its paint draws reference lines from the values
    // just written into the boxes.
    picRis->update();
}

void wStatsAndamentoRitardi::picRis_Paint(QPainter& p)
{
    using namespace delaytrend;
    // The number is computed again from the picker, so a paint between a click and
    // RiDisegnaGrafico still follows the current picks.
    const qint64 n = statscharts::chartNumber(oNum->Numeri);
    const int w = picRis->width();
    const int h = picRis->height();
    const QFont font = charttext::font(*picRis, 12, false);
    const QString estrazioni = QStringLiteral("Estrazioni");
    // The layout reserves room for the width of "Estrazioni", the label at the end of the
    // horizontal axis.
    const Layout l = delaytrend::layout(w, h, charttext::width(font, estrazioni));

    p.fillRect(QRect(0, 0, w, h), ColorGrafBack);
    squarepen::frameRect(p, QRect(0, 0, w, h), ColorGrafBorder);

    const QString ritardo = QStringLiteral("Ritardo");
    charttext::draw(p, font, ColorGrafTextAnno, ritardoAt(charttext::width(font, ritardo)), ritardo);
    charttext::draw(p, font, ColorGrafTextAnno, estrazioniAt(l), estrazioni);

    // The vertical axis runs at x 30 from y 30 down to the horizontal axis, which ends at axisEnd.
    squarepen::drawLine(p, QPoint(30, 30), QPoint(30, l.axisY()), 1, 1, ColorGrafLinee);
    squarepen::drawLine(p, QPoint(30, l.axisY()), QPoint(l.axisEnd(), l.axisY()), 1, 1, ColorGrafLinee);

    // The count of outcomes is queried here again rather than parsed from oNumUscite, and is
    // passed to linePoints together with the delays.
    const qint64 outcomes = mDB::GetRs_ST05_TotUscite(n);

    for (const GridLine& line : gridLines(l)) {
        squarepen::drawLine(p, QPoint(kGridStart, line.y), QPoint(l.axisEnd(), line.y), 1, 1, ColorGrafLineeLight);
        charttext::draw(p, font, ColorGrafTextAnno, gridLabelAt(line, charttext::width(font, line.label)), line.label);
    }

    // The reference lines are 2 pixels thick, each in its box's label colour, and are drawn before
    // the history so that the history line stays on top.
    for (const BoxNumber* box : referenceBoxes()) {
        const int y = valueY(l, statscharts::valueOf(box->Valore));
        squarepen::drawLine(p, QPoint(30, y), QPoint(l.axisEnd(), y), 2, 2, box->ColorEtichettaBack);
    }

    const RecordSetPtr rows = mDB::GetRs_ST05(n);
    const std::vector<QPoint> points = linePoints(l, outcomes, delays(rows.get()));
    const QColor colour = oNum->ColorBackNumeri[static_cast<size_t>(n)];
    // The loop draws one segment between each pair of consecutive points, so a history of zero or
    // one point draws no line at all.
    for (size_t k = 1; k < points.size(); ++k)
        squarepen::drawLine(p, points[k - 1], points[k], 2, 2, colour);
}
