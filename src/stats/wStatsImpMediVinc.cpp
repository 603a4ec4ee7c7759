/*
 * Shows the average prize per winning category in a contImpMediVinc box beside a description. The
 * constructor lays out the title, the box and the text. Event_Open runs the averages query once,
 * formats the values through averageprizes::labelTexts and writes them into the box's six value
 * labels.
 */
#include "wStatsImpMediVinc.h"

#include "AveragePrizes.h"
#include "contImpMediVinc.h"
#include "mDB.h"

#include <QLabel>

namespace {

const QString kTitle = QStringLiteral("Importi Medi per Vincita");

} // namespace

wStatsImpMediVinc::wStatsImpMediVinc(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsImpMediVinc"), kTitle, QSize(650, 300), QStringLiteral("/importi-medi/"),
                    QRect(20, 248, 200, 32), QRect(540, 10, 100, 32) },
                  parent)
{
    // The title on one line and the description a little taller than the form gives them: the
    // system fonts here are wider than the form was drawn with.
    lblTitle = statsform::label(this, "lblTitle", kTitle, QRect(20, 20, 335, 40), 24, false);
    // The box sits to the right of the description, with dark text and a one-pixel dark border on
    // white.
    cntRiep = new contImpMediVinc(this);
    cntRiep->setObjectName(QStringLiteral("cntRiep"));
    cntRiep->setGeometry(360, 62, 270, 202);
    cntRiep->setColorText(QColor(0x19, 0x19, 0x19));
    cntRiep->setColorBorder(QColor(0x19, 0x19, 0x19));
    cntRiep->setColorBack(QColor(0xFF, 0xFF, 0xFF));
    cntRiep->setBorderWith(1);
    lblDescr = statsform::label(this, "lblDescr",
                                QStringLiteral("Questi sono gli Importi Medi per Vincita e fanno riferimento a tutte "
                                               "le estrazioni del ZorudIdozudor fino all'ultima estrazione "
                                               "sincronizzata.\r\n\r\n"
                                               "Per ogni punteggio viene ricalcolata la media ad ogni estrazione. "
                                               "Quando un punteggio non ha vincenti, come a volte accade per il 5+1, "
                                               "il valore zero non viene considerato nella media.\r\n\r\n"),
                                QRect(20, 70, 328, 176), 14, true);
}

wStatsImpMediVinc::~wStatsImpMediVinc() = default;

void wStatsImpMediVinc::Event_Open()
{
    // labelTexts receives the raw pointer, so a null result set reaches it as nullptr. When no
    // texts come back, the labels keep what they already show.
    const RecordSetPtr rows = mDB::GetRs_MediaVincite();
    const auto texts = averageprizes::labelTexts(rows.get());
    if (!texts)
        return;
    // From category 2 up to 6, with 5+1 between 5 and 6. Texts are written by position, so they
    // must come in this order and number at most six.
    QLabel* const labels[] = { cntRiep->lblInfoMed2, cntRiep->lblInfoMed3,  cntRiep->lblInfoMed4,
                               cntRiep->lblInfoMed5, cntRiep->lblInfoMed5p, cntRiep->lblInfoMed6 };
    for (size_t i = 0; i < texts->size(); ++i)
        labels[i]->setText((*texts)[i]);
}
