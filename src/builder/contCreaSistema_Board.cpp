// The number board: the grid's changes, the board commands, the picks, the saved algorithms,
// the import of numbers from a file, and the counters.

#include "contCreaSistema.h"

#include "BoardModel.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FieldValues.h"
#include "Numbers90.h"
#include "Seams.h"
#include "TextField.h"
#include "mDB.h"
#include "mFunz.h"
#include "userDB.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QVariantMap>

namespace {

/// The longest first line the import reads: 90 numbers with their separators fit many times.
constexpr qint64 kImportLineLimit = 4096;

/// One number column of every row of a record set.
board::Numbers numbersOf(const RecordSetPtr& rows, const QStringList& columns)
{
    // Rows are read in order, and each listed column in turn within a row. The six draw numbers of
    // a row therefore stay together in column order. Duplicates are kept, and a null record set
    // gives an empty list.
    board::Numbers numbers;
    for (int r = 0; rows && r < rows->RecordCount(); ++r) {
        for (const QString& column : columns)
            numbers.push_back(rows->int64(r, column));
    }
    return numbers;
}

// The five mDB queries, in this order, that the saved algorithms' rules read through
// board::applyRule.
board::SourceQueries databaseSources()
{
    return { mDB::GetRs_ST03_RitardatariDaA, mDB::GetRs_ST03_FrequentiDaA, mDB::GetRs_UltimeEstrazioniDaA,
             mDB::GetRs_UltimeEstrazioniPosRitardoDaA, mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA };
}

} // namespace

// Each table entry pairs a button with its member handler and gets one connect. Two buttons may
// share a handler.
void contCreaSistema::connectBoard()
{
    connect(oNumeri, &Numbers90::Action, this, &contCreaSistema::oNumeri_Action);
    const struct
    {
        CustButton* button;
        void (contCreaSistema::*handler)();
    } buttons[] = {
        { cmdAzzera, &contCreaSistema::cmdAzzera_Action },
        { cmdSelTutti, &contCreaSistema::cmdSelTutti_Action },
        { cmdSelAbilitati, &contCreaSistema::cmdSelTutti_Action },
        { cmdDeselAbilitati, &contCreaSistema::cmdDeselAbilitati_Action },
        { cmdInvertiSel, &contCreaSistema::cmdInvertiSel_Action },
        { cmdAbilitaTutti, &contCreaSistema::cmdAbilitaTutti_Action },
        { cmdDisabSel, &contCreaSistema::cmdDisabSel_Action },
        { cmdSelGemelli, &contCreaSistema::cmdSelGemelli_Action },
        { cmdNumeriCasuali, &contCreaSistema::cmdNumeriCasuali_Action },
        { cmdRitardatari, &contCreaSistema::cmdRitardatari_Action },
        { cmdFrequenti, &contCreaSistema::cmdFrequenti_Action },
        { cmdEstrazioni, &contCreaSistema::cmdEstrazioni_Action },
        { cmdEseguiAlgoritmo, &contCreaSistema::cmdEseguiAlgoritmo_Action },
    };
    for (const auto& b : buttons)
        connect(b.button, &CustButton::Action, this, b.handler);
}

// Only numbers whose target state differs from oNumeri->Numeri are touched. A state of 1 selects,
// -1 disables and any other value deselects. Indexes run 1 to 90, so element 0 is never read.
void contCreaSistema::showBoard(const numbergrid::States& states)
{
    // Through the grid's own operations, which repaint it.
    for (qint64 n = 1; n <= 90; ++n) {
        const qint64 state = states[static_cast<size_t>(n)];
        if (state == oNumeri->Numeri[static_cast<size_t>(n)])
            continue;
        if (state == 1)
            oNumeri->SelezionaNumero(n);
        else if (state == -1)
            oNumeri->DisabilitaNumero(n);
        else
            oNumeri->DeselezionaNumero(n);
    }
}

// The counters are rewritten before the dirty flag is set.
void contCreaSistema::oNumeri_Action()
{
    // The grid has stored the new state already.
    AggiornaLabel();
    markChanged();
}

// The dirty flag is set even when the command leaves every number as it was.
void contCreaSistema::boardCommand(int command)
{
    markChanged();
    // applyCommand works out the whole new board from the current states. showBoard then passes on
    // only the numbers that differ.
    showBoard(board::applyCommand(oNumeri->Numeri, static_cast<board::Command>(command)));
    AggiornaLabel();
}

void contCreaSistema::cmdAzzera_Action()
{
    boardCommand(static_cast<int>(board::Command::Azzera));
}

void contCreaSistema::cmdSelTutti_Action()
{
    boardCommand(static_cast<int>(board::Command::SelTutti));
}

void contCreaSistema::cmdDeselAbilitati_Action()
{
    boardCommand(static_cast<int>(board::Command::DeselAbilitati));
}

void contCreaSistema::cmdInvertiSel_Action()
{
    boardCommand(static_cast<int>(board::Command::InvertiSel));
}

void contCreaSistema::cmdAbilitaTutti_Action()
{
    boardCommand(static_cast<int>(board::Command::AbilitaTutti));
}

void contCreaSistema::cmdDisabSel_Action()
{
    boardCommand(static_cast<int>(board::Command::DisabSel));
}

void contCreaSistema::cmdSelGemelli_Action()
{
    boardCommand(static_cast<int>(board::Command::SelGemelli));
}

void contCreaSistema::cmdNumeriCasuali_Action()
{
    // The random pick gets its draws from mFunz::RandomNumber. Here the board changes before the
    // dirty flag is set, the reverse of boardCommand.
    showBoard(board::randomPick(oNumeri->Numeri, mFunz::RandomNumber));
    markChanged();
    AggiornaLabel();
}

// ---- Picks -------------------------------------------------------------------------------------

void contCreaSistema::applyPick(const QComboBox* action, const std::vector<qint64>& numbers)
{
    // The pop-up's current index is the action applied to every picked number.
    showBoard(board::applyAction(oNumeri->Numeri, numbers, action->currentIndex()));
    AggiornaLabel();
}

void contCreaSistema::cmdRitardatari_Action()
{
    markChanged();
    // The field's whole number is the row count asked of the query.
    const qint64 count = fieldvalues::readWhole(txtRitardatari->text());
    applyPick(cboRitardatari, numbersOf(mDB::GetRs_ST03_Ritardatari(count), { QStringLiteral("ST03_NUMBER") }));
}

void contCreaSistema::cmdFrequenti_Action()
{
    markChanged();
    const qint64 count = fieldvalues::readWhole(txtFrequenti->text());
    applyPick(cboFrequenti, numbersOf(mDB::GetRs_ST03_Frequenti(count), { QStringLiteral("ST03_NUMBER") }));
}

void contCreaSistema::cmdEstrazioni_Action()
{
    markChanged();
    // A negative count reaches the query as it is: no bound, every draw.
    const qint64 count = fieldvalues::readWhole(txtEstrazioni->text());
    // Each draw row gives six numbers, so a number drawn more than once appears that many times in
    // the list.
    applyPick(cboEstrazioni,
              numbersOf(mDB::GetRs_ESXX(count),
                        { QStringLiteral("ES01_NUM1"), QStringLiteral("ES01_NUM2"), QStringLiteral("ES01_NUM3"),
                          QStringLiteral("ES01_NUM4"), QStringLiteral("ES01_NUM5"), QStringLiteral("ES01_NUM6") }));
}

// ---- Saved algorithms --------------------------------------------------------------------------

void contCreaSistema::cmdEseguiAlgoritmo_Action()
{
    // cmdAzzera is pushed before anything else, and the states are copied from oNumeri->Numeri
    // only afterwards.
    markChanged();
    cmdAzzera->Push();
    // The chosen row's tag holds the algorithm's columns; the design's placeholder rows have none.
    const QVariantMap tag = cboAlgoritmi->currentData().toMap();
    if (tag.contains(QStringLiteral("AL01_ID"))) {
        AL01_ALGORITMI algorithm;
        algorithm.AL01_ID = tag.value(QStringLiteral("AL01_ID")).toLongLong();
        algorithm.AL01_DATA = RecordSet::toDate(tag.value(QStringLiteral("AL01_DATA")));
        algorithm.AL01_NOME = tag.value(QStringLiteral("AL01_NOME")).toString();
        algorithm.AL01_DESCR = tag.value(QStringLiteral("AL01_DESCR")).toString();
        // Rules apply in record order, each one to the result of the one before, on a copy of the
        // board. The grid changes once, at showBoard. A row with no AL01_ID skips all of this, and
        // the counters are still refreshed.
        numbergrid::States states = oNumeri->Numeri;
        const board::SourceQueries sources = databaseSources();
        const RecordSetPtr rules = userDB::GetRs_AL02(algorithm);
        for (int r = 0; rules && r < rules->RecordCount(); ++r) {
            states = board::applyRule(
                states, rules->int64(r, QStringLiteral("AL02_TIPO")), rules->int64(r, QStringLiteral("AL02_DAL")),
                rules->int64(r, QStringLiteral("AL02_AL")), rules->int64(r, QStringLiteral("AL02_COMANDO")), sources);
        }
        showBoard(states);
    }
    AggiornaLabel();
}

// ---- Import from a file ------------------------------------------------------------------------

void contCreaSistema::ImportaNumeriCSV()
{
    const QString path = seams::dialogs().openFileName(
        QStringLiteral("Importa numeri da CSV"), QStringLiteral("All File (*);;CSV File (*.csv);;TXT File (*.txt)"));
    // A cancelled dialog gives an empty path. Only the counters are refreshed, and the dirty flag
    // stays as it was.
    if (path.isEmpty()) {
        AggiornaLabel();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mFunz::ShowDialog(QStringLiteral("Importa da CSV"), QStringLiteral("Il file non si può leggere."),
                          path + QStringLiteral("\n") + file.errorString(), false);
        AggiornaLabel();
        return;
    }
    // At most kImportLineLimit bytes of the first line are read. When the line goes on past them,
    // its last piece may be a number cut short ("85" read as 8): it is dropped, and so said.
    QByteArray bytes = file.readLine(kImportLineLimit + 1);
    // readLine with kImportLineLimit + 1 returns at most kImportLineLimit bytes. peek then looks
    // at the next two bytes without consuming them.
    const QByteArray next = file.peek(2);
    // A cut means the read stopped before a newline, the file has more bytes, and those bytes do
    // not start a line end. A line of exactly 4096 bytes followed by "\n" is therefore not a cut.
    const bool cut = !bytes.endsWith('\n') && !file.atEnd() && !next.startsWith('\n') && next != "\r\n";
    // If the next byte is ';', the last piece ended exactly at the limit and is kept. Otherwise
    // everything from the last ';' on is dropped. For example, "…;8" followed by "5;…" loses ";8".
    // With no ';' at all, lastIndexOf gives -1, which is clamped to 0, and the whole line is
    // emptied.
    if (cut && !next.startsWith(';'))
        bytes.truncate(std::max<qsizetype>(0, bytes.lastIndexOf(';')));
    const QString line = QString::fromUtf8(bytes).trimmed();
    for (const QString& piece : line.split(QLatin1Char(';'))) {
        // Pieces whose readNumber is 0 are skipped before any logging, so 0 itself is never passed
        // to the grid.
        const qint64 n = fieldvalues::readWhole(piece);
        if (fieldvalues::readNumber(piece) == 0)
            continue;
        TIRVANA_LOG(QStringLiteral("Numero: ") + piece);
        // The grid refuses (and logs) what is not a number of the board.
        oNumeri->SelezionaNumero(n);
    }
    // The counters and the dirty flag are updated even when no piece was selected. The cut message
    // comes only after them.
    AggiornaLabel();
    markChanged();
    if (cut) {
        TIRVANA_LOG(QStringLiteral("ImportaNumeriCSV - first line longer than %1 bytes - ").arg(kImportLineLimit)
                    + path);
        mFunz::ShowDialog(QStringLiteral("Importa da CSV"), QStringLiteral("La prima riga è troppo lunga."),
                          QStringLiteral("Sono stati letti solo i primi %1 byte della prima riga: l'ultimo "
                                         "numero, interrotto, e il resto della riga non sono stati importati.")
                              .arg(kImportLineLimit),
                          false);
    }
}
