/*
 * Builds the "Frequenze Terni" window from a FrequencyWindowSpec given to FrequencyWindow: frame,
 * title, description, search button, limit field and grid with their geometry and texts. The
 * constructor then adds three import buttons, each bound to one import rule of importRows, and
 * importButtons hands the base class that list.
 */
#include "wStatsFreqTerni.h"

#include "CustButton.h"

namespace {

FrequencyWindowSpec spec()
{
    FrequencyWindowSpec s;
    s.frame = { QStringLiteral("wStatsFreqTerni"),   QStringLiteral("Frequenze Terni"), QSize(750, 560),
                QStringLiteral("/frequenze-terni/"), QRect(480, 503, 250, 32),          QRect(640, 10, 100, 32) };
    s.kind = mDB::FrequencyKind::Terni;
    // Three numbers per listed row, matching the three "Estratto" headings between position and
    // count.
    s.size = 3;
    s.titleRect = QRect(20, 20, 608, 40);
    s.description
        = QStringLiteral("La Frequenze Terni è il numero di volte che un terno è uscito in tutte le estrazioni.\r\n"
                         "Verranno ricercate tutte le combinazioni di Terni possibili e confrontati con tutte le "
                         "estrazioni dall'inizio ad oggi.");
    s.descriptionRect = QRect(20, 70, 710, 50);
    s.searchCaption = QStringLiteral("Ricerca Terni");
    s.searchRect = QRect(480, 170, 250, 32);
    s.gridRect = QRect(20, 170, 450, 365);
    // Five widths, one for each of the five headings set below.
    s.gridWidths = QStringLiteral("90,80,80,80,90");
    s.headings = { QStringLiteral("Posizione"), QStringLiteral("Estratto 1"), QStringLiteral("Estratto 2"),
                   QStringLiteral("Estratto 3"), QStringLiteral("N.Uscite") };
    // The caption of the field that sets how many of the most frequent triples are listed.
    s.limitCaption = QStringLiteral("Terni più frequenti da mostrare:");
    s.limitLabelRect = QRect(20, 130, 210, 22);
    s.limitRect = QRect(232, 130, 110, 20);
    return s;
}

} // namespace

wStatsFreqTerni::wStatsFreqTerni(QWidget* parent)
    : FrequencyWindow(spec(), parent)
{
    cmdImporta = importButton("cmdImporta", QStringLiteral("Importa la tripla nel sistema"), QRect(480, 290, 250, 32));
    cmdImportaMag5
        = importButton("cmdImportaMag5", QStringLiteral("Importa triple > 5 uscite"), QRect(480, 334, 250, 32));
    cmdImportaAll
        = importButton("cmdImportaAll", QStringLiteral("Importa tutte le nel sistema"), QRect(480, 378, 250, 32));
    using frequencyrows::ImportRule;
    // The lambdas capture only this. The rule decides which listed rows importRows turns into
    // numbers for the builder.
    connect(cmdImporta, &CustButton::Action, this, [this] { importRows(ImportRule::Selected); });
    connect(cmdImportaMag5, &CustButton::Action, this, [this] { importRows(ImportRule::MoreThan5); });
    connect(cmdImportaAll, &CustButton::Action, this, [this] { importRows(ImportRule::All); });
}

wStatsFreqTerni::~wStatsFreqTerni() = default;

std::vector<CustButton*> wStatsFreqTerni::importButtons() const
{
    // Listed in creation order, from top to bottom.
    return { cmdImporta, cmdImportaMag5, cmdImportaAll };
}
