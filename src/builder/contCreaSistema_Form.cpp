// The number area (board, board commands, pick rows, counters) and the stage panel.

#include "contCreaSistema.h"

#include "CustButton.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "TextField.h"
#include "contCreaSistema_Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

using namespace buildercontrols;

namespace {

// Edge sets for m_anchors->place. kLeftTopRight adds the right edge for the stage panel's wide
// controls, and kTopRight gives right-hand controls the right edge without the left.
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kLeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;

// Progress bars run from 0 to 100 with no percentage text; the caller decides whether each one
// starts enabled.
QProgressBar* makeBar(QWidget* parent, const char* name, bool enabled)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setEnabled(enabled);
    return bar;
}

// Timers get a 300 ms interval and are not started here.
QTimer* makeTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(300);
    return timer;
}

} // namespace

void contCreaSistema::buildNumberArea()
{
    lbl0 = makeLabel(this, "lbl0", QStringLiteral("Seleziona i numeri da giocare"), 14, true);
    m_anchors->place(lbl0, QRect(5, 0, 299, 24), kLeftTop);

    oNumeri = new Numbers90(this);
    oNumeri->setObjectName(QStringLiteral("oNumeri"));
    // One border colour for the normal, selected and disabled states alike.
    oNumeri->ColorBorder = oNumeri->ColorBorderSel = oNumeri->ColorBorderDisable = QColor(0xFF, 0xEC, 0x9F);
    m_anchors->place(oNumeri, QRect(5, 25, 384, 352), kLeftTop);

    // Three rows of three board buttons, each 120 wide, on a pitch of 126 across and 36 down from
    // y 378.
    const struct
    {
        CustButton** button;
        const char* name;
        const char* caption;
        QPoint at;
    } board[] = {
        { &cmdAzzera, "cmdAzzera", "Azzera", { 5, 378 } },
        { &cmdSelTutti, "cmdSelTutti", "Sel. tutti", { 131, 378 } },
        { &cmdInvertiSel, "cmdInvertiSel", "Inverti sel.", { 257, 378 } },
        { &cmdDeselAbilitati, "cmdDeselAbilitati", "Desel. abilitati", { 5, 414 } },
        { &cmdSelAbilitati, "cmdSelAbilitati", "Sel. abilitati", { 131, 414 } },
        { &cmdAbilitaTutti, "cmdAbilitaTutti", "Abilita tutti", { 257, 414 } },
        { &cmdSelGemelli, "cmdSelGemelli", "Sel. gemelli", { 5, 450 } },
        { &cmdNumeriCasuali, "cmdNumeriCasuali", "Numeri casuali", { 131, 450 } },
        { &cmdDisabSel, "cmdDisabSel", "Disabilita sel.", { 257, 450 } },
    };
    for (const auto& b : board) {
        *b.button = makeButton(this, b.name, QString::fromUtf8(b.caption));
        m_anchors->place(*b.button, QRect(b.at, QSize(120, 30)), kLeftTop);
    }

    // One pick row per source: caption, Esegui button, action pop-up and count field, with rows 52
    // pixels apart from y 486. `chosen` indexes pickActions(), so 2 starts on Disabilita and 0 on
    // Seleziona. The algorithm row has no count field and a 182-pixel pop-up.
    const struct
    {
        QLabel** label;
        const char* labelName;
        const char* caption;
        CustButton** button;
        const char* buttonName;
        QComboBox** popup;
        const char* popupName;
        int chosen;
        int popupWidth;
        TextField** field;
        const char* fieldName;
        const char* count;
        int top;
    } picks[] = {
        // The three action pop-ups 4 pixels wider than the form gives them: the system font here
        // draws "Deseleziona" wider.
        { &lblRitardatari, "lblRitardatari", "Numeri più ritardatari", &cmdRitardatari, "cmdRitardatari",
          &cboRitardatari, "cboRitardatari", 2, 114, &txtRitardatari, "txtRitardatari", "30", 486 },
        { &lblFrequenti, "lblFrequenti", "Numeri più frequenti", &cmdFrequenti, "cmdFrequenti", &cboFrequenti,
          "cboFrequenti", 0, 114, &txtFrequenti, "txtFrequenti", "30", 538 },
        { &lblEstrazioni, "lblEstrazioni", "Numeri delle ultime N estrazioni", &cmdEstrazioni, "cmdEstrazioni",
          &cboEstrazioni, "cboEstrazioni", 2, 114, &txtEstrazioni, "txtEstrazioni", "3", 590 },
        { &lblAlgoritmi, "lblAlgoritmi", "Applica algoritmo", &cmdEseguiAlgoritmo, "cmdEseguiAlgoritmo", &cboAlgoritmi,
          "cboAlgoritmi", 2, 182, nullptr, nullptr, nullptr, 642 },
    };
    for (const auto& p : picks) {
        *p.label = makeLabel(this, p.labelName, QString::fromUtf8(p.caption));
        m_anchors->place(*p.label, QRect(5, p.top, 320, 22), kLeftTop);
        *p.button = makeButton(this, p.buttonName, QStringLiteral("Esegui"));
        m_anchors->place(*p.button, QRect(5, p.top + 22, 126, 30), kLeftTop);
        // The algorithm pop-up's design items are replaced by the saved algorithms at start-up.
        *p.popup = makeCombo(this, p.popupName, pickActions(), p.chosen);
        m_anchors->place(*p.popup, QRect(143, p.top + 27, p.popupWidth, 20), kLeftTop);
        // The algorithm row's field members are null in the table, so it gets no count field.
        if (p.field) {
            *p.field = makeField(this, p.fieldName, QString::fromLatin1(p.count), 2, true);
            m_anchors->place(*p.field, QRect(265, p.top + 23, 60, 28), kLeftTop);
        }
    }

    // The three counters get the bottom edge instead of the top. Their starting texts cover the
    // board's 90 numbers: 0 selected, 90 free, 0 disabled.
    const Qt::Edges leftBottom = Qt::LeftEdge | Qt::BottomEdge;
    lblNumSel = makeLabel(this, "lblNumSel", QStringLiteral("Numeri selezionati: 0"));
    m_anchors->place(lblNumSel, QRect(410, 694, 170, 22), leftBottom);
    lblNumDesel = makeLabel(this, "lblNumDesel", QStringLiteral("Numeri liberi: 90"));
    m_anchors->place(lblNumDesel, QRect(590, 694, 140, 22), leftBottom);
    lblNumDis = makeLabel(this, "lblNumDis", QStringLiteral("Numeri disabilitati: 0"));
    m_anchors->place(lblNumDis, QRect(750, 694, 170, 22), leftBottom);
}

void contCreaSistema::buildStagePanel()
{
    cmdElabora = makeButton(this, "cmdElabora", QStringLiteral("Elabora sistema"));
    // cmdElabora takes both the left and right edges and cmdFerma only the right, so the two share
    // the row at y 25.
    m_anchors->place(cmdElabora, QRect(935, 25, 190, 30), kLeftTopRight);
    cmdFerma = makeButton(this, "cmdFerma", QStringLiteral("Ferma"));
    m_anchors->place(cmdFerma, QRect(1137, 25, 118, 30), kTopRight);
    // Nothing runs yet, and every run ends by disabling it.
    cmdFerma->setEnabled(false);

    // The caption above the pop-up and the pop-up the whole width of the panel, where the form
    // gives them one line: the system font here draws the guarantees wider than the pop-up's room.
    lblRiduzione = makeLabel(this, "lblRiduzione", QStringLiteral("Riduzione: "));
    m_anchors->place(lblRiduzione, QRect(935, 56, 320, 21), kLeftTop);
    // Five reductions, from the full system down to G2; index 0, the full system, starts selected.
    cboRiduzione = makeCombo(this, "cboRiduzione",
                             { QStringLiteral("Integrale - Garanzia del 6 con 6 numeri vincenti"),
                               QStringLiteral("G5 - Garanzia del 5 con 6 numeri vincenti"),
                               QStringLiteral("G4 - Garanzia del 4 con 6 numeri vincenti"),
                               QStringLiteral("G3 - Garanzia del 3 con 6 numeri vincenti"),
                               QStringLiteral("G2 - Garanzia del 2 con 6 numeri vincenti") },
                             0);
    m_anchors->place(cboRiduzione, QRect(935, 78, 320, 20), kLeftTopRight);

    // One row per stage, with caption, count and bar. Captions start 45 pixels apart from y 100,
    // and each bar sits below its caption. Only the Matrice bar starts disabled, and it sits 3
    // pixels further left.
    const struct
    {
        QLabel** caption;
        const char* captionName;
        const char* text;
        QLabel** count;
        const char* countName;
        QProgressBar** bar;
        const char* barName;
        int top;
        int barLeft;
        int barTop;
        bool barEnabled;
    } stages[] = {
        { &lblColSistMat, "lblColSistMat", "Matrice", &lblColMatriceNum, "lblColMatriceNum", &prgMat, "prgMat", 100,
          932, 126, false },
        { &lblColSistInt, "lblColSistInt", "Sistema integrale:", &lblColIntegraliNum, "lblColIntegraliNum", &prgInt,
          "prgInt", 145, 935, 170, true },
        { &lblColSistCond, "lblColSistCond", "Sistema condizionato:", &lblColCondizionateNum, "lblColCondizionateNum",
          &prgCond, "prgCond", 190, 935, 215, true },
        { &lblColSistRid, "lblColSistRid", "Sistema ridotto:", &lblColRidottoNum, "lblColRidottoNum", &prgRid, "prgRid",
          235, 935, 260, true },
    };
    for (const auto& s : stages) {
        *s.caption = makeLabel(this, s.captionName, QString::fromUtf8(s.text));
        m_anchors->place(*s.caption, QRect(935, s.top, 215, 28), kLeftTopRight);
        *s.count = makeLabel(this, s.countName, QStringLiteral("0"), 14, false, Qt::AlignCenter);
        m_anchors->place(*s.count, QRect(1155, s.top, 100, 28), kTopRight);
        *s.bar = makeBar(this, s.barName, s.barEnabled);
        m_anchors->place(*s.bar, QRect(s.barLeft, s.barTop, 320, 20), kLeftTopRight);
    }

    cmdVisualRidotto = makeButton(this, "cmdVisualRidotto", QStringLiteral("Visualizza sistema elaborato"));
    m_anchors->place(cmdVisualRidotto, QRect(935, 292, 320, 30), kLeftTopRight);

    grdSistema = new ListGrid(this);
    grdSistema->setObjectName(QStringLiteral("grdSistema"));
    // The only control here given all four edges.
    m_anchors->place(grdSistema, QRect(935, 330, 320, 344),
                     Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    cmdSalvaSistema = makeButton(this, "cmdSalvaSistema", QStringLiteral("Salva sistema"));
    m_anchors->place(cmdSalvaSistema, QRect(935, 684, 320, 30), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

    // Five timers with makeTimer's 300 ms interval; only tmrSalva is changed, to 100 ms.
    tmrMatrice = makeTimer(this, "tmrMatrice");
    tmrIntegrali = makeTimer(this, "tmrIntegrali");
    tmrCondizionate = makeTimer(this, "tmrCondizionate");
    tmrRidotte = makeTimer(this, "tmrRidotte");
    tmrSalva = makeTimer(this, "tmrSalva");
    tmrSalva->setInterval(100);
}
