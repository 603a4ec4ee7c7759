/*
 * Lists numbers with their delay statistics in the order and through the filter chosen by two
 * groups of option boxes. The constructor builds the form, and connectForm wires each box so that
 * a click leaves it alone in its group and reruns Elabora. Elabora turns the boxes' states into
 * order and filter choices through delayforecast and runs the forecast query. It then reads a
 * break point for every returned number with one more query per row, and adds the rows that pass
 * the break-point test. Selecting a row rebuilds the import caption, and the two import buttons
 * send the selected number or all listed numbers to the builder.
 */
#include "wStatsPronNumRit.h"

#include "BuilderImport.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "DelayForecast.h"
#include "ListGrid.h"
#include "RectFrame.h"
#include "StatsGrid.h"
#include "contCheckBox.h"
#include "mDB.h"

#include <QLabel>

namespace {

const QString kTitle = QStringLiteral("Pronostico numeri in base ai ritardi");
/// The filter boxes reach to the right edge of their frame: at 250 pixels the longest caption
/// ("Ritardo attuale >= Punto di Rottura") does not fit in the fonts of Linux desktops.
constexpr int kFilterBoxWidth = 380;

/// A rectangle given in window coordinates, in the coordinates of the frame that holds it.
QRect inside(const QWidget* frame, const QRect& windowRect)
{
    // For example, rct2 at (430, 175) turns the window rectangle (448, 180, 200, 22) into (18, 5,
    // 200, 22) inside the frame.
    return windowRect.translated(-frame->pos());
}

} // namespace

wStatsPronNumRit::wStatsPronNumRit(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsPronNumRit"), kTitle, QSize(870, 700), QStringLiteral("/pronostico-ritardi/"),
                    QRect(20, 648, 200, 32), QRect(760, 10, 100, 32) },
                  parent)
{
    // buildForm must run first, because connectForm connects to the controls it creates.
    buildForm();
    connectForm();
}

wStatsPronNumRit::~wStatsPronNumRit() = default;

void wStatsPronNumRit::buildForm()
{
    using statsform::label;
    using statsform::option;
    // Each frame is made before its children, which are placed inside it through inside().
    rct2 = statsform::frame(this, "rct2", QRect(430, 175, 420, 145));
    lblOrdina
        = label(rct2, "lblOrdina", QStringLiteral("Ordine per:"), inside(rct2, QRect(448, 180, 200, 22)), 14, false);
    optOrdinaRitMedio = option(rct2, "optOrdinaRitMedio", QStringLiteral("Ritardo Medio"),
                               inside(rct2, QRect(643, 205, 180, 20)), false);
    optOrdinaRitAttuale = option(rct2, "optOrdinaRitAttuale", QStringLiteral("Ritardo Attuale"),
                                 inside(rct2, QRect(643, 235, 180, 20)), false);
    optOrdinaRitMassimo = option(rct2, "optOrdinaRitMassimo", QStringLiteral("Ritrdo Massimo"),
                                 inside(rct2, QRect(448, 265, 180, 20)), false);
    // At start, Numero Uscite is the only order box on.
    optOrdinaNumUscite = option(rct2, "optOrdinaNumUscite", QStringLiteral("Numero Uscite"),
                                inside(rct2, QRect(448, 235, 180, 20)), true);
    optOrdinaNumero
        = option(rct2, "optOrdinaNumero", QStringLiteral("Numero"), inside(rct2, QRect(448, 205, 180, 20)), false);

    rct1 = statsform::frame(this, "rct1", QRect(20, 175, 400, 145));
    lblFiltro = label(rct1, "lblFiltro", QStringLiteral("Seleziona un filtro:"), inside(rct1, QRect(30, 180, 200, 22)),
                      14, false);
    optFiltroMassimo = option(rct1, "optFiltroMassimo", QStringLiteral("Ritardo attuale >= Ritardo Massimo"),
                              inside(rct1, QRect(30, 295, kFilterBoxWidth, 20)), false);
    optFiltroMedio = option(rct1, "optFiltroMedio", QStringLiteral("Ritardo attuale >= Ritardo Medio"),
                            inside(rct1, QRect(30, 265, kFilterBoxWidth, 20)), false);
    // At start, the break-point filter is the only filter box on.
    optFiltroRottura = option(rct1, "optFiltroRottura", QStringLiteral("Ritardo attuale >= Punto di Rottura"),
                              inside(rct1, QRect(30, 235, kFilterBoxWidth, 20)), true);
    optFiltroNessuno = option(rct1, "optFiltroNessuno", QStringLiteral("Nessuno"),
                              inside(rct1, QRect(30, 205, kFilterBoxWidth, 20)), false);

    lblTitle = label(this, "lblTitle", kTitle, QRect(20, 20, 608, 40), 24, false);
    lblDescr = label(this, "lblDescr",
                     QStringLiteral("Questa funzione permette di pronosticare i numeri in uscita in base al loro "
                                    "ritardo storico.\r\n"
                                    "Avendo per ogni numero lo storico completo conosciamo: gli intervalli dei ritardi "
                                    "dall'inizio ad oggi; il ritardo attuale; il ritardo massimo; la media dei "
                                    "ritardi; il punto di rottura.\r\n"
                                    "Il punto di rottura è una media ottenuta escludendo tutti i valori inferiori "
                                    "alla media dei ritardi. Se il ritardo attuale è superiore al punto di rottura la "
                                    "probabilità che il numero esca è molto alta."),
                     QRect(20, 70, 830, 100), 14, true);
    // Columns are set here and again by SettaGriglia at each opening.
    grdRis = statsgrid::make(this, "grdRis", QRect(20, 330, 830, 290), delayforecast::widthText());
    statsgrid::setColumns(*grdRis, delayforecast::headings());
    cmdImporta = statsform::button(this, "cmdImporta", QStringLiteral("Importa il numero [0] nel sistema"),
                                   QRect(580, 648, 270, 32), statsform::ButtonLook::Gold);
    // Both import buttons stay disabled until Elabora lists a row.
    cmdImporta->setEnabled(false);
    cmdImportaTutto = statsform::button(this, "cmdImportaTutto", QStringLiteral("Importa tutti in numeri nel sistema"),
                                        QRect(298, 648, 270, 32), statsform::ButtonLook::Gold);
    cmdImportaTutto->setEnabled(false);
}

void wStatsPronNumRit::connectForm()
{
    for (contOptionalBox* box : orderBoxes()) {
        // A click on the box already on changes nothing.
        box->BeforeAction = [box] { return box->Value(); };
        // After the click, SelezionaOptOrdina reads the box's new state. Elabora follows at once,
        // so the grid always matches the boxes.
        connect(box, &contOptionalBox::Action, this, [this, box] {
            SelezionaOptOrdina(box);
            Elabora();
        });
    }
    for (contOptionalBox* box : filterBoxes()) {
        box->BeforeAction = [box] { return box->Value(); };
        // Same wiring for the filter group, kept apart from the order group so each group has its
        // own single box on.
        connect(box, &contOptionalBox::Action, this, [this, box] {
            SelezionaOptFiltro(box);
            Elabora();
        });
    }
    // The background painter gets the selected row, the row count and the cell's text. The text
    // painter gets the selected row and whether the grid is active.
    statsgrid::setPainters(
        *grdRis, colours,
        [this](int row, int column) {
            return delayforecast::background(colours, row, column, grdRis->SelectedRow(), grdRis->RowCount(),
                                             grdRis->Cell(row, column));
        },
        [this](int row, int column) {
            return delayforecast::textColour(colours, row, column, grdRis->SelectedRow(), statsgrid::isActive(*grdRis));
        });
    // A change of selection only rebuilds the import caption; the imports read the selection when
    // clicked.
    connect(grdRis, &ListGrid::SelectionChanged, this, &wStatsPronNumRit::grdRis_Change);
    connect(cmdImporta, &CustButton::Action, this, &wStatsPronNumRit::cmdImporta_Action);
    connect(cmdImportaTutto, &CustButton::Action, this, &wStatsPronNumRit::cmdImportaTutto_Action);
}

std::array<contOptionalBox*, 5> wStatsPronNumRit::orderBoxes() const
{
    // Elabora copies each box's state into OrderBoxes at the same index, so this order is what
    // orderFor sees.
    return { optOrdinaNumero, optOrdinaNumUscite, optOrdinaRitMassimo, optOrdinaRitMedio, optOrdinaRitAttuale };
}

std::array<contOptionalBox*, 4> wStatsPronNumRit::filterBoxes() const
{
    return { optFiltroNessuno, optFiltroRottura, optFiltroMedio, optFiltroMassimo };
}

void wStatsPronNumRit::Event_Open()
{
    SettaGriglia();
    Elabora();
}

void wStatsPronNumRit::SettaGriglia()
{
    statsgrid::setColumns(*grdRis, delayforecast::headings());
}

void wStatsPronNumRit::SelezionaOptOrdina(contOptionalBox* box)
{
    // value is the box's state after the click. All boxes are cleared and only this one gets it
    // back. For example, clicking Numero while Numero Uscite is on leaves Numero alone on.
    const bool value = box->Value();
    for (contOptionalBox* each : orderBoxes())
        each->setValue(false);
    box->setValue(value);
}

void wStatsPronNumRit::SelezionaOptFiltro(contOptionalBox* box)
{
    const bool value = box->Value();
    for (contOptionalBox* each : filterBoxes())
        each->setValue(false);
    box->setValue(value);
}

void wStatsPronNumRit::Elabora()
{
    TIRVANA_LOG(QStringLiteral("wStatsPronNumRit.Elabora"));
    // Old rows go first, so a null or empty result leaves the grid empty and both imports disabled
    // below.
    grdRis->removeAllRows();

    delayforecast::OrderBoxes ordered {};
    const auto orders = orderBoxes();
    // ordered[i] mirrors orderBoxes()[i]; filterFor gets the filter boxes the same way.
    for (size_t i = 0; i < orders.size(); ++i)
        ordered[i] = orders[i]->Value();
    const delayforecast::OrderChoice order = delayforecast::orderFor(ordered);
    // The .text fields are kept only for the log and the public members; the query gets the order
    // and filter values.
    QueryOrder = order.text;
    delayforecast::FilterBoxes filtered {};
    const auto filters = filterBoxes();
    for (size_t i = 0; i < filters.size(); ++i)
        filtered[i] = filters[i]->Value();
    const delayforecast::FilterChoice filter = delayforecast::filterFor(filtered);
    QueryFiltro = filter.text;
    TIRVANA_LOG(QStringLiteral("wStatsPronNumRit.Elabora - Filtro: ") + QueryFiltro);
    TIRVANA_LOG(QStringLiteral("wStatsPronNumRit.Elabora - Order: ") + QueryOrder);

    const RecordSetPtr rows = mDB::GetRsPronosticoRitardi(filter.filter, order.order);
    TIRVANA_LOG(QStringLiteral("--------------------------------------"));
    TIRVANA_LOG(QStringLiteral("iCnt = 0"));
    // A null result set or zero records skips straight to disabling the imports.
    if (rows && rows->RecordCount() > 0) {
        // Every break point is read before any row is shown.
        std::vector<qint64> breakPoints;
        // One break point per record, from its NUMERO and RIT_MEDIO, gathered before the rows are
        // tested.
        breakPoints.reserve(static_cast<size_t>(rows->RecordCount()));
        for (int r = 0; r < rows->RecordCount(); ++r) {
            TIRVANA_LOG(QStringLiteral("iCnt = ") + QString::number(r + 1));
            breakPoints.push_back(mDB::GetRs_ST05_ValoreMedio(rows->int64(r, QStringLiteral("NUMERO")),
                                                              rows->int64(r, QStringLiteral("RIT_MEDIO"))));
        }
        TIRVANA_LOG(QStringLiteral("iCnt = 0"));
        for (int r = 0; r < rows->RecordCount(); ++r) {
            TIRVANA_LOG(QStringLiteral("iCnt = ") + QString::number(r + 1));
            const qint64 breakPoint = breakPoints[static_cast<size_t>(r)];
            // listed decides from whether the break-point box is on, the row's RIT_ATTUALE and its
            // break point. Rejected rows are skipped; rowTexts builds each kept row from its
            // record and its break point.
            if (!delayforecast::listed(optFiltroRottura->Value(), rows->int64(r, QStringLiteral("RIT_ATTUALE")),
                                       breakPoint))
                continue;
            grdRis->addRow(delayforecast::rowTexts(*rows, r, breakPoint));
        }
    }

    // Both buttons follow whether any row passed. The first row is selected so that either import
    // works without a click.
    const bool listedAny = grdRis->RowCount() > 0;
    cmdImporta->setEnabled(listedAny);
    cmdImportaTutto->setEnabled(listedAny);
    if (listedAny)
        grdRis->setSelectedRow(0);
}

void wStatsPronNumRit::grdRis_Change()
{
    const int row = grdRis->SelectedRow();
    // The caption is rebuilt from the selected row index and that row's number cell.
    cmdImporta->setCaption(delayforecast::importCaption(row, grdRis->Cell(row, delayforecast::kNumberColumn)));
}

void wStatsPronNumRit::cmdImporta_Action()
{
    const int row = grdRis->SelectedRow();
    // With no row selected, nothing is sent.
    if (row < 0)
        return;
    statsimport::toBuilder(ParentWindow, statsimport::rowValues(*grdRis, row, { delayforecast::kNumberColumn }),
                           windowTitle());
}

void wStatsPronNumRit::cmdImportaTutto_Action()
{
    // A selected row is needed even though every listed number is sent; Elabora selects row 0
    // whenever it lists rows.
    if (grdRis->SelectedRow() < 0)
        return;
    statsimport::toBuilder(ParentWindow, statsimport::allValues(*grdRis, { delayforecast::kNumberColumn }),
                           windowTitle());
}
