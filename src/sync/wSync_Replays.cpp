// The two replays on the window's canvas: the newest draw, ball by ball, and a saved system's
// verification against it. What each tick shows and says comes from replayscript; this file
// reads the databases, drives the timers and buttons, speaks and paints.

#include "wSync.h"

#include "Canvas.h"
#include "ControlsCommon.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "ListGrid.h"
#include "ReplayScript.h"
#include "Seams.h"
#include "mDB.h"
#include "mFunz.h"
#include "userDB.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <iterator>
#include <optional>

namespace {

/// How many saved systems the pop-up lists.
constexpr qint64 kListedSystems = 3000;
/// The pop-up's item data beside its caption.
constexpr int kSystemIdRole = Qt::UserRole;
// Holds the system's SS01_NUMERI text beside its id, so SimulaVerificaSistema can pass the chosen
// numbers to verificationCounts without reading the system row again.
constexpr int kChosenNumbersRole = Qt::UserRole + 1;

/// The newest draw of the archive; none when the archive is empty or cannot be read.
std::optional<replayscript::Draw> newestDraw()
{
    // Only row 0 of the set is read. A null set and an empty one both give no draw, so the callers
    // log and stop instead of replaying zeros.
    const RecordSetPtr rs = mDB::GetRs_ESXX(1);
    if (!rs || rs->RecordCount() == 0)
        return std::nullopt;
    replayscript::Draw draw;
    // The field name follows the index: k = 0 reads ES01_NUM1 and k = 5 reads ES01_NUM6.
    for (size_t k = 0; k < draw.numbers.size(); ++k)
        draw.numbers[k] = rs->int64(0, QStringLiteral("ES01_NUM%1").arg(k + 1));
    draw.jolly = rs->int64(0, QStringLiteral("ES01_NUMJ"));
    draw.superStar = rs->int64(0, QStringLiteral("ES01_NUMSS"));
    return draw;
}

/// The draw the window's replays hold.
replayscript::Draw lastDraw(const wSync& w)
{
    // Ticks and paints rebuild the reveals from these held fields, so both see the same draw
    // without going back to the database.
    return { { w.LastNum1, w.LastNum2, w.LastNum3, w.LastNum4, w.LastNum5, w.LastNum6 }, w.LastNumJ, w.LastNumSS };
}

// Keeps the draw in the window's fields in the order lastDraw reads them back: numbers[0] goes to
// LastNum1, through numbers[5] to LastNum6.
void holdDraw(wSync& w, const replayscript::Draw& draw)
{
    w.LastNum1 = draw.numbers[0];
    w.LastNum2 = draw.numbers[1];
    w.LastNum3 = draw.numbers[2];
    w.LastNum4 = draw.numbers[3];
    w.LastNum5 = draw.numbers[4];
    w.LastNum6 = draw.numbers[5];
    w.LastNumJ = draw.jolly;
    w.LastNumSS = draw.superStar;
}

/// The verification counts the window holds.
replayscript::Counts countsOf(const wSync& w)
{
    // Mirrors the assignments in SimulaVerificaSistema. The 5+1 count is kept apart from byHits,
    // which runs from 0 to 6 hits.
    replayscript::Counts counts;
    counts.total = w.LastPuntiTotali;
    counts.byHits
        = { w.LastPunti0, w.LastPunti1, w.LastPunti2, w.LastPunti3, w.LastPunti4, w.LastPunti5, w.LastPunti6 };
    counts.fivePlusOne = w.LastPunti5p;
    return counts;
}

/// Shows the canvas in the area it shares with the log.
void showCanvas(wSync& window)
{
    // Hides the log and its caption so that only the canvas fills the shared area.
    window.lstInfo->setVisible(false);
    window.lblLog->setVisible(false);
    window.picReal->setEnabled(true);
    window.picReal->setVisible(true);
}

// Copies the flags in the order of the pointers. tick compares them with its reveals in that
// order, and write stores tick.said back through the same pointers, so the vector's order is what
// ties each flag to its reveal.
std::vector<bool> read(const std::vector<bool*>& flags)
{
    std::vector<bool> values;
    for (const bool* flag : flags)
        values.push_back(*flag);
    return values;
}

void write(const std::vector<bool*>& flags, const std::vector<bool>& values)
{
    for (size_t k = 0; k < flags.size(); ++k)
        *flags[k] = values[k];
}

// Each text goes to the speech seam in the order tick returned them.
void speak(const QStringList& texts)
{
    for (const QString& text : texts)
        seams::speech().say(text);
}

QFont paintFont(qint64 size)
{
    return controls::makeFont(QStringLiteral("Open Sans"), size, true, false);
}

/// A text's width in the painter's font.
double textWidth(const QPainter& g, const QString& text)
{
    return QFontMetricsF(g.font()).horizontalAdvance(text);
}

// The painter's fixed colours.
const QColor kWhite(0xFF, 0xFF, 0xFF);
// Each Shade colour is a slightly darker variant of its base colour; the canvas uses it for a
// ball's ring or a cell's border.
const QColor kBallText(0x19, 0x19, 0x19);
const QColor kBlue(0x0F, 0x7F, 0xFE), kBlueShade(0x0E, 0x6E, 0xED);
const QColor kGreen(0x82, 0xC7, 0x78), kGreenShade(0x71, 0xB6, 0x67);
const QColor kGold(0xFD, 0xC3, 0x00), kGoldShade(0xEC, 0xB2, 0x00);
const QColor kOrange(0xFC, 0x80, 0x08), kOrangeShade(0xEB, 0x70, 0x07);
const QColor kRed(0xE6, 0x33, 0x38), kRedShade(0xD5, 0x22, 0x27);

} // namespace

// Reaches every replay control, so it must run after they are created. The final call fills the
// pop-up for the first time.
void wSync::connectReplays()
{
    connect(cmdSimulaEstrazione, &CustButton::Action, this, &wSync::cmdSimulaEstrazione_Action);
    connect(cmdPausaEstraz, &CustButton::Action, this, &wSync::cmdPausaEstraz_Action);
    connect(tmrSimulaEstraz, &QTimer::timeout, this, &wSync::tmrSimulaEstraz_Action);
    connect(cmdSimulaSistema, &CustButton::Action, this, &wSync::cmdSimulaSistema_Action);
    connect(cmdPausaVerSist, &CustButton::Action, this, &wSync::cmdPausaVerSist_Action);
    connect(tmrSimulaVerSist, &QTimer::timeout, this, &wSync::tmrSimulaVerSist_Action);
    cboSistemi_Open();
}

void wSync::cboSistemi_Open()
{
    // Moves the pop-up 4 pixels down from where the form placed it, then fills it.
    cboSistemi->move(cboSistemi->x(), cboSistemi->y() + 4);
    RiempiSistemi();
}

void wSync::RiempiSistemi()
{
    // The chosen id is taken before clear() wipes the items. It stays an invalid QVariant when
    // nothing was chosen.
    const QVariant chosen = cboSistemi->currentIndex() >= 0 ? cboSistemi->currentData(kSystemIdRole) : QVariant();
    // While a synchronisation or a replay runs the buttons are theirs to switch.
    const bool idle = !m_syncRunning && !tmrSimulaEstraz->isActive() && !tmrSimulaVerSist->isActive();
    // Keeps the pop-up from emitting its change signals while clear() and the refill move its
    // current index through passing values.
    const QSignalBlocker blocker(cboSistemi);
    cboSistemi->clear();
    // At most kListedSystems rows are listed. A null set counts as zero rows, which leaves the
    // pop-up empty.
    const RecordSetPtr rs = userDB::GetRs_SS01(kListedSystems);
    const int rows = rs ? rs->RecordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        cboSistemi->addItem(replayscript::systemCaption(
            mDB::ItalianLongDate(rs->value(row, QStringLiteral("SS01_DATA"))),
            rs->text(row, QStringLiteral("SS01_NOME")), rs->int64(row, QStringLiteral("SS01_TOT_NUMERI")),
            rs->int64(row, QStringLiteral("SS01_GARANZIA_DEL")), rs->int64(row, QStringLiteral("SS01_TOT_COLONNE"))));
        // The item just added is the last one.
        const int item = cboSistemi->count() - 1;
        cboSistemi->setItemData(item, rs->int64(row, QStringLiteral("SS01_ID")), kSystemIdRole);
        cboSistemi->setItemData(item, rs->text(row, QStringLiteral("SS01_NUMERI")), kChosenNumbersRole);
    }
    if (rows > 0) {
        // findData gives -1 when the chosen id is no longer listed, and std::max turns that into
        // the first item. For example, if the chosen system was deleted, index 0 becomes current.
        const int kept = chosen.isValid() ? cboSistemi->findData(chosen, kSystemIdRole) : -1;
        cboSistemi->setCurrentIndex(std::max(kept, 0));
    }
    // With no saved systems, the verification buttons are disabled, but only when idle. During a
    // synchronisation or a replay the buttons are left to that activity's switch.
    if (idle) {
        cmdPausaVerSist->setEnabled(rows > 0);
        cmdSimulaSistema->setEnabled(rows > 0);
    }
}

// ---- Draw replay ----------------------------------------------------------------------------------------

void wSync::cmdSimulaEstrazione_Action()
{
    SimulaEstrazioneReale();
}

void wSync::SimulaEstrazioneReale()
{
    // The draw is read again at each start, so a draw added by a synchronisation in this opening
    // is the one replayed.
    const std::optional<replayscript::Draw> draw = newestDraw();
    if (!draw) {
        TIRVANA_LOG(QStringLiteral("Simula estrazione reale: nessuna estrazione in archivio"));
        return;
    }
    holdDraw(*this, *draw);
    iTipoSimulazione = replayscript::kDrawReplay;
    // Only the eight flags the draw ticks use are cleared here. bParlato0 and bParlato5p belong to
    // the verification replay alone.
    bParlatoTotVincenti = bParlato1 = bParlato2 = bParlato3 = bParlato4 = bParlato5 = bParlato6 = bParlatoJ = bParlatoSS
        = false;
    // Starts from step 0, so the first tick works on step 1. The paint that update() asks for sees
    // step 0, with every ball still unrevealed.
    iSimula = 0;
    AbilitaPulsantiEstrazione(false);
    showCanvas(*this);
    tmrSimulaEstraz->start();
    picReal->update();
}

void wSync::tmrSimulaEstraz_Action()
{
    ++iSimula;
    const std::vector<bool*> flags { &bParlato1, &bParlato2, &bParlato3, &bParlato4,
                                     &bParlato5, &bParlato6, &bParlatoJ, &bParlatoSS };
    // tick gets the reveals, the step, the spoken flags and the last step, and returns the updated
    // flags, the texts to say and whether the replay is over.
    const replayscript::Tick tick = replayscript::tick(replayscript::drawReveals(lastDraw(*this)), iSimula, read(flags),
                                                       replayscript::drawReplayEnd(iPausaSec));
    write(flags, tick.said);
    speak(tick.say);
    picReal->update();
    // On the last step the timer stops and the buttons come back, the same state a pause leaves.
    if (tick.ended) {
        tmrSimulaEstraz->stop();
        AbilitaPulsantiEstrazione(true);
    }
}

// A single button both pauses and resumes. While the timer runs it stops it; otherwise
// replayscript::mayResume decides, from the replay kind, the kind last started, the held draw and
// the step, whether there is anything left to resume.
void wSync::cmdPausaEstraz_Action()
{
    if (tmrSimulaEstraz->isActive()) {
        tmrSimulaEstraz->stop();
        AbilitaPulsantiEstrazione(true);
        return;
    }
    if (!replayscript::mayResume(replayscript::kDrawReplay, iTipoSimulazione, lastDraw(*this), iSimula,
                                 replayscript::drawReplayEnd(iPausaSec)))
        return;
    showCanvas(*this);
    tmrSimulaEstraz->start();
    AbilitaPulsantiEstrazione(false);
}

// ---- Verification replay --------------------------------------------------------------------------------

void wSync::cmdSimulaSistema_Action()
{
    // With no system in the pop-up there is nothing to verify.
    if (cboSistemi->currentIndex() < 0)
        return;
    SimulaVerificaSistema();
}

bool wSync::CaricaColonneSistema(qint64 systemId)
{
    // Reads into a local vector so Ridotte keeps its previous columns when the read fails, as the
    // header states.
    std::vector<ClsColonna> read;
    if (!userDB::GetColonne_SS02(systemId, read))
        return false;
    Ridotte = std::move(read);
    return true;
}

void wSync::SimulaVerificaSistema()
{
    // Checked again here because the method is public and can be called without the button.
    const int item = cboSistemi->currentIndex();
    if (item < 0)
        return;
    const std::optional<replayscript::Draw> draw = newestDraw();
    if (!draw) {
        TIRVANA_LOG(QStringLiteral("Simula vincite sistema: nessuna estrazione in archivio"));
        return;
    }
    // A system whose columns cannot be read is not verified as if it had none.
    if (!CaricaColonneSistema(cboSistemi->itemData(item, kSystemIdRole).toLongLong())) {
        mFunz::ShowDialog(QStringLiteral("Verifica sistema"), QStringLiteral("Il sistema non è stato verificato."),
                          QStringLiteral("Le colonne del sistema non si possono leggere dal database dei sistemi."),
                          false);
        return;
    }
    // The draw is held only once the columns have loaded, so a failed load leaves the previous
    // replay's draw and counts untouched.
    holdDraw(*this, *draw);
    // The counts are worked out once, at the start. Ticks and paints read them back from the
    // LastPunti fields through countsOf.
    const replayscript::Counts counts
        = replayscript::verificationCounts(cboSistemi->itemData(item, kChosenNumbersRole).toString(), Ridotte, *draw);
    LastPuntiTotali = counts.total;
    LastPunti0 = counts.byHits[0];
    LastPunti1 = counts.byHits[1];
    LastPunti2 = counts.byHits[2];
    LastPunti3 = counts.byHits[3];
    LastPunti4 = counts.byHits[4];
    LastPunti5 = counts.byHits[5];
    LastPunti5p = counts.fivePlusOne;
    LastPunti6 = counts.byHits[6];
    iTipoSimulazione = replayscript::kVerificationReplay;
    // Clears the flags of the verification replay; the draw-only flags J and SS are left as they
    // are.
    bParlatoTotVincenti = bParlato0 = bParlato1 = bParlato2 = bParlato3 = bParlato4 = bParlato5 = bParlato6 = bParlato5p
        = false;
    iSimula = 0;
    AbilitaPulsantiVerSist(false);
    showCanvas(*this);
    tmrSimulaVerSist->start();
    picReal->update();
}

void wSync::tmrSimulaVerSist_Action()
{
    ++iSimula;
    // Seven flags, in the order of the verification reveals: the total, then 2, 3, 4, 5, 5+1 and 6
    // hits. The counts for 0 and 1 hits have no flag and are never spoken.
    const std::vector<bool*> flags { &bParlatoTotVincenti, &bParlato2,  &bParlato3, &bParlato4,
                                     &bParlato5,           &bParlato5p, &bParlato6 };
    const replayscript::Tick tick
        = replayscript::tick(replayscript::verificationReveals(countsOf(*this), iPausaSec), iSimula, read(flags),
                             replayscript::verificationReplayEnd(iPausaSec));
    write(flags, tick.said);
    speak(tick.say);
    picReal->update();
    if (tick.ended) {
        tmrSimulaVerSist->stop();
        AbilitaPulsantiVerSist(true);
    }
}

void wSync::cmdPausaVerSist_Action()
{
    if (tmrSimulaVerSist->isActive()) {
        tmrSimulaVerSist->stop();
        AbilitaPulsantiVerSist(true);
        return;
    }
    // Same toggle as the draw replay's pause, with the verification kind and its last step.
    if (!replayscript::mayResume(replayscript::kVerificationReplay, iTipoSimulazione, lastDraw(*this), iSimula,
                                 replayscript::verificationReplayEnd(iPausaSec)))
        return;
    showCanvas(*this);
    tmrSimulaVerSist->start();
    AbilitaPulsantiVerSist(false);
}

// ---- The canvas ------------------------------------------------------------------------------------------

void wSync::picReal_Paint(QPainter& g)
{
    // Each paint first clears the canvas to the window colour, because it draws everything again.
    g.fillRect(QRectF(0, 0, picReal->width(), picReal->height()), palette().color(QPalette::Window));
    g.setRenderHint(QPainter::Antialiasing);

    if (iTipoSimulazione == replayscript::kDrawReplay) {
        struct Ball
        {
            const char* label;
            QColor fill;
            std::optional<QColor> ring;
            double left;
        };
        // The six numbers sit 90 pixels apart, starting at x = 25. Jolly and S.Star follow after
        // 135-pixel steps, each ball 80 pixels wide. Balls are taken in the order of drawReveals.
        const Ball balls[] = {
            { "N.1", kGold, kGoldShade, 25 },  { "N.2", kGold, kGoldShade, 115 },    { "N.3", kGold, kGoldShade, 205 },
            { "N.4", kGold, kGoldShade, 295 }, { "N.5", kGold, std::nullopt, 385 },  { "N.6", kGold, kGoldShade, 475 },
            { "Jolly", kRed, kRedShade, 610 }, { "S.Star", kBlue, kBlueShade, 745 },
        };
        const std::vector<replayscript::Reveal> reveals = replayscript::drawReveals(lastDraw(*this));
        // With a canvas 300 high, the baseline is 200: the circle spans y 145 to 225, the number
        // is drawn on y 200, and the label on about y 253 (200 + 2*80/3).
        const double baseline = picReal->height() - 100;
        for (size_t k = 0; k < reveals.size(); ++k) {
            const Ball& ball = balls[k];
            const qint64 shown
                = replayscript::revealed(reveals[k], iSimula) ? reveals[k].value : seams::random().bounded(1, 90);
            const QString text = QString::number(shown);
            const QRectF circle(ball.left, baseline - 55, 80, 80);
            g.setPen(Qt::NoPen);
            g.setBrush(ball.fill);
            g.drawEllipse(circle);
            if (ball.ring) {
                g.setPen(*ball.ring);
                g.setBrush(Qt::NoBrush);
                g.drawEllipse(circle);
            }
            g.setPen(kBallText);
            g.setFont(paintFont(44));
            // Centres the text inside the ball's 80-pixel width: text 50 wide starts at left + 15.
            g.drawText(QPointF(ball.left + (80 - textWidth(g, text)) / 2, baseline), text);
            const QString label = QString::fromLatin1(ball.label);
            g.setFont(paintFont(22));
            g.drawText(QPointF(ball.left + (80 - textWidth(g, label)) / 2, baseline + 2 * (80.0 / 3)), label);
        }
        return;
    }

    if (iTipoSimulazione == replayscript::kVerificationReplay) {
        const std::vector<replayscript::Reveal> reveals = replayscript::verificationReveals(countsOf(*this), iPausaSec);
        // Values not yet revealed show a fresh random number at each paint, as the balls do.
        const auto valueText = [&](const replayscript::Reveal& reveal) {
            return QString::number(replayscript::revealed(reveal, iSimula) ? reveal.value
                                                                           : seams::random().bounded(1, 99999));
        };
        g.setPen(QColor(0xFF, 0xFE, 0xFE));
        g.setFont(paintFont(22));
        g.drawText(QPointF(0, 60), QStringLiteral("Numeri vincenti: "));
        g.setPen(kWhite);
        g.setFont(paintFont(50));
        const QString total = valueText(reveals[0]);
        // Centres the total within a 140-pixel column that starts at x = 30.
        g.drawText(QPointF(30 + (140 - textWidth(g, total)) / 2, 130), total);

        struct Cell
        {
            const char* label;
            QPointF box;
            QColor fill;
            QColor border;
        };
        // In the order of the reveals after the total.
        const Cell cells[] = {
            { "2", { 220, 10 }, kBlue, kBlueShade },       { "3", { 220, 100 }, kGreen, kGreenShade },
            { "4", { 440, 10 }, kGold, kGoldShade },       { "5", { 440, 100 }, kOrange, kOrangeShade },
            { "5+1", { 660, 10 }, kOrange, kOrangeShade }, { "6", { 660, 100 }, kRed, kRedShade },
        };
        g.setFont(paintFont(30));
        for (size_t k = 0; k < std::size(cells); ++k) {
            const Cell& cell = cells[k];
            const QRectF box(cell.box, QSizeF(80, 60));
            controls::fillRoundRect(g, box, 10, 10, cell.fill);
            controls::strokeRoundRect(g, box, 10, 10, cell.border);
            g.setPen(kWhite);
            const QString label = QString::fromLatin1(cell.label);
            // "5+1", the only label with more than one character, starts at 16; the single digits
            // start at 31.
            const double labelLeft = label.size() > 1 ? 16 : 31;
            g.drawText(QPointF(box.x() + labelLeft, box.y() + 41), label);
            const QString value = valueText(reveals[k + 1]);
            // The value is centred in the 140 pixels right of its 80-pixel box.
            g.drawText(QPointF(box.x() + 80 + (140 - textWidth(g, value)) / 2, box.y() + 41), value);
        }
    }
}
