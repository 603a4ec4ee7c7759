/*
 * Sets up the shared FrequencyWindow for pairs of numbers. spec supplies the frame, texts,
 * geometry, grid columns and row-limit control, with the kind Ambi and combinations of 2 numbers.
 * The constructor then adds four import buttons, each bound to one ImportRule through importRows.
 */
#include "wStatsFreqAmbi.h"

#include "CustButton.h"

namespace {

FrequencyWindowSpec spec()
{
    FrequencyWindowSpec s;
    s.frame = { QStringLiteral("wStatsFreqAmbi"),   QStringLiteral("Frequenze Ambi"), QSize(750, 560),
                QStringLiteral("/frequenze-ambi/"), QRect(412, 503, 318, 32),         QRect(640, 10, 100, 32) };
    s.kind = mDB::FrequencyKind::Ambi;
    // Two numbers per combination, which matches the two "Estratto" columns among the four
    // headings.
    s.size = 2;
    s.titleRect = QRect(20, 20, 500, 40);
    s.description
        = QStringLiteral("La Frequenze Ambi è il numero di volte che un ambo è uscito in tutte le estrazioni.\r\n"
                         "Verranno ricercate tutte le combinazioni di Ambi possibili e confrontati con tutte "
                         "le estrazioni dall'inizio ad oggi.");
    s.descriptionRect = QRect(20, 70, 710, 70);
    s.searchCaption = QStringLiteral("Ricerca Ambi");
    s.searchRect = QRect(412, 175, 318, 32);
    s.gridRect = QRect(20, 175, 380, 360);
    // One width per heading, in the same order; together they total 340, inside the grid's 380.
    s.gridWidths = QStringLiteral("90,80,80,90");
    s.headings = { QStringLiteral("Posizione"), QStringLiteral("Estratto 1"), QStringLiteral("Estratto 2"),
                   QStringLiteral("N.Uscite") };
    s.limitCaption = QStringLiteral("Ambi più frequenti da mostrare:");
    s.limitLabelRect = QRect(20, 140, 210, 22);
    s.limitRect = QRect(242, 140, 110, 20);
    return s;
}

} // namespace

wStatsFreqAmbi::wStatsFreqAmbi(QWidget* parent)
    : FrequencyWindow(spec(), parent)
{
    // The buttons are not created in screen order: cmdImporta5, at y 358, is made after
    // cmdImportaAll, at y 402. importButtons lists them in screen order instead.
    cmdImporta = importButton("cmdImporta", QStringLiteral("Importa la coppia di numeri nel sistema"),
                              QRect(412, 270, 318, 32));
    cmdImporta25 = importButton("cmdImporta25", QStringLiteral("Importa le coppie con più di 25 uscite"),
                                QRect(412, 314, 318, 32));
    cmdImportaAll = importButton("cmdImportaAll", QStringLiteral("Importa tutte le coppie di numeri nel sistema"),
                                 QRect(412, 402, 318, 32));
    cmdImporta5 = importButton("cmdImporta5", QStringLiteral("Importa le coppie con meno di 5 uscite"),
                               QRect(412, 358, 318, 32));
    using frequencyrows::ImportRule;
    connect(cmdImporta, &CustButton::Action, this, [this] { importRows(ImportRule::Selected); });
    connect(cmdImporta25, &CustButton::Action, this, [this] { importRows(ImportRule::MoreThan25); });
    connect(cmdImportaAll, &CustButton::Action, this, [this] { importRows(ImportRule::All); });
    connect(cmdImporta5, &CustButton::Action, this, [this] { importRows(ImportRule::LessThan5); });
}

wStatsFreqAmbi::~wStatsFreqAmbi() = default;

std::vector<CustButton*> wStatsFreqAmbi::importButtons() const
{
    // Listed from top to bottom by position (y 270, 314, 358, 402), not in creation order.
    return { cmdImporta, cmdImporta25, cmdImporta5, cmdImportaAll };
}
