/*
 * Builds the printer-settings page: four frames holding seventeen calibration fields and their
 * labels, the slip picture, three buttons, the instructions and a status line. The settingsform
 * functions supply the arrangements, the texts a load, save or reset writes and the strokes the
 * picture draws. FormAnchors places each control for the design size and later moves it when the
 * page is resized. A field's focus-in, caught by the page's event filter, stores that field's
 * focus code, and the next repaint of the picture draws the marks for that code. Saving goes
 * through userDB, and the test print saves first and then hands over to mStampa.
 */
#include "contImpStampante.h"

#include "Canvas.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FormAnchors.h"
#include "Pictures.h"
#include "RectFrame.h"
#include "TextField.h"
#include "contCreaSistema_Controls.h"
#include "mStampa.h"
#include "userDB.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QResizeEvent>

using buildercontrols::makeButton;
using buildercontrols::makeLabel;
using settingsform::kFieldCount;

namespace {

// The size the page is built at and the size FormAnchors measures every placement against.
constexpr QSize kDesignSize(1260, 719);
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kLeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr QSize kCaptionSize(250, 28);
constexpr QSize kFieldSize(250, 28);
/// QLineEdit's own maximum length: the fields take any text.
constexpr int kAnyLength = 32767;

/// Where a calibration field and its label stand, in page coordinates: the field 28 below its
/// label, both inside a frame.
struct FramePlace
{
    // Index into m_rct of the frame that holds the field and its label.
    int frame;
    // The label's number, used both for its "lbl" object name and for its slot at label − 5 in
    // m_lbl.
    qint64 label;
    int left;
    int labelTop;
};
/// One per calibration field, in the same order.
constexpr FramePlace kPlaces[kFieldCount] = {
    { 0, 6, 15, 25 },   { 0, 7, 275, 25 },   { 0, 10, 15, 86 },   { 0, 11, 275, 86 }, { 1, 8, 15, 165 },
    { 1, 9, 275, 165 }, { 2, 12, 15, 245 },  { 2, 13, 275, 245 }, { 2, 14, 15, 306 }, { 2, 15, 275, 306 },
    { 2, 16, 15, 367 }, { 3, 17, 15, 445 },  { 3, 18, 275, 445 }, { 3, 19, 15, 506 }, { 3, 20, 275, 506 },
    { 3, 21, 15, 567 }, { 3, 22, 275, 567 },
};

// The help text, one line per entry, each followed by a newline, including the empty entries, so
// the text ends with three newlines.
QString instructions()
{
    const char* const lines[] = {
        "Creare un nuovo formato di stampa per la stampante con le dimensioni della schedina.",
        "",
        "Selezionare il nuovo formato creato prima di stampare le schedine.",
        "",
        "In genere le dimensioni della schedina del ZorudIdozudor da 5 colonne sono:",
        "- Larghezza: 99 mm",
        "- Altezza: 220 mm",
        "- Margine sinistro: 0 mm",
        "- Margine destro: 0 mm",
        "- Margine in alto: 0 mm",
        "- Margine in basso: 0 mm",
        "",
        "",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QLatin1Char('\n');
    return text;
}

} // namespace

// The page is resized to the design size before FormAnchors is created, so the anchors start from
// the same size they measure against. The tab order is set after buildForm because it needs all
// seventeen fields to exist.
contImpStampante::contImpStampante(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntImpStampa"));
    // No background of its own: the main window's colour shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);
    buildForm();
    buildTabOrder();
}

contImpStampante::~contImpStampante() = default;

void contImpStampante::buildForm()
{
    // 719 is above kCompactHeight (680), so this is the full arrangement, which places everything
    // at its design position.
    const settingsform::Arrangement design = settingsform::arrangementFor(kDesignSize.height());
    for (int i = 0; i < 4; ++i) {
        m_rct[i] = new RectFrame(this);
        m_rct[i]->setObjectName(QStringLiteral("rct%1").arg(i));
        m_anchors->place(m_rct[i], design.frames[i], kLeftTop);
    }

    TextField** const members[kFieldCount]
        = { &txtZoomX,   &txtZoomY,    &txtOffsetX,  &txtOffsetY,   &txtSchedLarg, &txtSchedAlt,
            &txtColLarg, &txtColAlt,   &txtColIniX,  &txtColIniY,   &txtColDistY,  &txtMarcLarg,
            &txtMarcAlt, &txtMarcIniX, &txtMarcIniY, &txtMarcDistX, &txtMarcDistY };
    for (int i = 0; i < kFieldCount; ++i) {
        const settingsform::CalibrationField& f = settingsform::calibrationFields()[i];
        const FramePlace& at = kPlaces[i];
        RectFrame* frame = m_rct[at.frame];
        // Children of their frame, given in page coordinates.
        const QByteArray labelName = "lbl" + QByteArray::number(at.label);
        QLabel* caption = makeLabel(frame, labelName.constData(), QString::fromUtf8(f.caption));
        // The geometry of a frame's child is relative to that frame, so the frame's page position
        // is subtracted from the label's page position.
        caption->setGeometry(QRect(QPoint(at.left, at.labelTop) - frame->pos(), kCaptionSize));
        m_lbl[at.label - 5] = caption;

        // Every field starts at "0" until a load or a reset writes its texts.
        auto* field = new TextField(QStringLiteral("0"), kAnyLength, frame);
        field->setObjectName(QString::fromLatin1(f.name));
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setGeometry(QRect(QPoint(at.left, at.labelTop + 28) - frame->pos(), kFieldSize));
        *members[i] = field;
        m_fields[i] = field;
    }

    m_lbl[0] = makeLabel(this, "lbl5", QStringLiteral("Impostazioni di stampa per schedine a 5 colonne"), 14, true);
    m_anchors->place(m_lbl[0], QRect(5, 0, 400, 20), kLeftTop);

    cnvSchedina = new Canvas(this);
    cnvSchedina->setObjectName(QStringLiteral("cnvSchedina"));
    // When the slip picture is missing, the canvas stays without a backdrop and only the marks are
    // drawn.
    if (const QIcon* slip = Pictures::ImgSchedina())
        cnvSchedina->Backdrop = slip->pixmap(QSize(300, 660), devicePixelRatioF());
    m_anchors->place(cnvSchedina, QRect(707, 20, 300, 660), kLeftTop);

    cmdSalvaImpStampa = makeButton(this, "cmdSalvaImpStampa", QStringLiteral("Salva impostazioni di stampa"));
    cmdStampaDiProva = makeButton(this, "cmdStampaDiProva", QStringLiteral("Prova di stampa schedina"));
    cmdResetDefault = makeButton(this, "cmdResetDefault", QStringLiteral("Reset parametri di default"));
    CustButton* const buttons[] = { cmdSalvaImpStampa, cmdStampaDiProva, cmdResetDefault };
    for (int i = 0; i < 3; ++i)
        m_anchors->place(buttons[i], design.buttons[i], kLeftTop);

    QLabel* help = makeLabel(this, "lbl23", instructions(), 14, false, Qt::AlignLeft | Qt::AlignTop);
    help->setWordWrap(true);
    m_anchors->place(help, QRect(1019, 20, 221, 411), kLeftTopRight);
    m_lbl[23 - 5] = help;

    lblLog = makeLabel(this, "lblLog", QStringLiteral("........"), 12);
    m_anchors->place(lblLog, QRect(5, 679, 689, 28), kLeftTopRight);
    // Hidden until the first save gives it a status to show.
    lblLog->setVisible(false);

    // Every setting is in place: only now do the controls reach the page's handlers.
    for (TextField* field : m_fields)
        field->installEventFilter(this);
    cnvSchedina->Paint = [this](QPainter& g) { cnvSchedina_Paint(g); };
    connect(cmdSalvaImpStampa, &CustButton::Action, this, &contImpStampante::cmdSalvaImpStampa_Action);
    connect(cmdStampaDiProva, &CustButton::Action, this, &contImpStampante::cmdStampaDiProva_Action);
    connect(cmdResetDefault, &CustButton::Action, this, &contImpStampante::cmdResetDefault_Action);
}

void contImpStampante::buildTabOrder()
{
    // Links each field to the next: 16 links for 17 fields, in calibration order.
    for (int i = 1; i < kFieldCount; ++i)
        QWidget::setTabOrder(m_fields[i - 1], m_fields[i]);
}

RectFrame* contImpStampante::rct(qint64 index) const
{
    // A range check, so callers get nullptr instead of reading outside the array.
    return index >= 0 && index < 4 ? m_rct[index] : nullptr;
}

QLabel* contImpStampante::lbl(qint64 index) const
{
    // Accepts 5 to 23, which map to slots 0 to 18 of the 19-slot array.
    return index >= 5 && index <= 23 ? m_lbl[index - 5] : nullptr;
}

// ---- Opening, colours and arrangement -------------------------------------------------------------

void contImpStampante::Event_Open()
{
    RefreshColor();
    emit Open();
}

void contImpStampante::RefreshColor()
{
    // All four frames get the same colours, so a change to BorderColor or BackColor only shows
    // after this runs again.
    for (RectFrame* frame : m_rct) {
        frame->setFillColor(BackColor);
        frame->setBottomRightColor(BorderColor);
        frame->setTopLeftColor(BorderColor);
    }
}

void contImpStampante::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeObjects();
}

void contImpStampante::ResizeObjects()
{
    // Uses both the height and the width: a page narrower than the design keeps the buttons in the
    // column at any height.
    const settingsform::Arrangement a = settingsform::arrangementFor(height(), width());
    for (int i = 0; i < 4; ++i)
        m_anchors->move(m_rct[i], a.frames[i]);
    CustButton* const buttons[] = { cmdSalvaImpStampa, cmdStampaDiProva, cmdResetDefault };
    for (int i = 0; i < 3; ++i)
        m_anchors->move(buttons[i], a.buttons[i]);
    // On a narrow page the picture and the instructions move left with the buttons; the
    // instructions keep their width (they stretch only on a page wider than the design).
    const int shift = settingsform::narrowing(width());
    m_anchors->move(cnvSchedina, QRect(707 - shift, 20, 300, 660));
    // The help label's rectangle moves left by the shift and widens by the same amount, so its
    // right side stays at 1240 design pixels.
    m_anchors->move(m_lbl[23 - 5], QRect(1019 - shift, 20, 221 + shift, 411));
}

// ---- The calibration ---------------------------------------------------------------------------------

settingsform::FieldTexts contImpStampante::fieldTexts() const
{
    // Texts are returned in the order of calibrationFields(), which is the order the settingsform
    // readers expect.
    settingsform::FieldTexts texts;
    for (int i = 0; i < kFieldCount; ++i)
        texts[i] = m_fields[i]->text();
    return texts;
}

void contImpStampante::setFieldTexts(const settingsform::FieldTexts& texts)
{
    for (int i = 0; i < kFieldCount; ++i)
        m_fields[i]->setText(texts[i]);
}

void contImpStampante::LoadSettings()
{
    // With no stored record, the fields keep whatever they held, whether typed or from an earlier
    // load.
    const std::optional<IM01_IMP_STAMPANTE> stored = userDB::GetClass_IM01();
    if (!stored) {
        TIRVANA_LOG(QStringLiteral("contImpStampante.LoadSettings - taratura non letta, campi invariati"));
        return;
    }
    setFieldTexts(settingsform::loadedTexts(*stored));
}

void contImpStampante::SaveSettings()
{
    // The record is built from every field, but it is stored only when no field was refused.
    const settingsform::Reading reading = settingsform::readFields(fieldTexts());
    QString status;
    if (reading.refused.isEmpty()) {
        // The database call returns the status text that is shown for a save it performed.
        status = userDB::Update_IM01(reading.record);
    } else {
        status = settingsform::refusalText(reading.refused);
        TIRVANA_LOG(QStringLiteral("contImpStampante.SaveSettings - ") + status);
    }
    // Shown in both cases, trimmed, so surrounding blanks or newlines in the status do not affect
    // the line.
    lblLog->setText(status.trimmed());
    lblLog->setVisible(true);
}

void contImpStampante::ResetDefaultSettings()
{
    // Only the fields change. The stored calibration stays as it was until the next save.
    setFieldTexts(settingsform::defaultTexts());
}

// ---- Handlers ----------------------------------------------------------------------------------------

bool contImpStampante::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The watched object is matched against the fields to find its index. That index picks the
        // focus code from the calibration table, whose order matches m_fields.
        for (int i = 0; i < kFieldCount; ++i) {
            if (m_fields[i] == watched) {
                txt_GotFocus(settingsform::calibrationFields()[i].focusCode);
                break;
            }
        }
    }
    // The base filter lets the event go on, so the field still gets its own focus-in handling.
    return QWidget::eventFilter(watched, event);
}

void contImpStampante::txt_GotFocus(qint64 focusCode)
{
    // The previous mark is not erased separately: the repaint draws only the strokes for the new
    // code.
    iCurrfocus = focusCode;
    // Schedules a repaint. cnvSchedina_Paint then reads iCurrfocus.
    cnvSchedina->update();
}

void contImpStampante::cnvSchedina_Paint(QPainter& g)
{
    const std::vector<settingsform::PenStroke> strokes
        = settingsform::previewStrokes(iCurrfocus, cnvSchedina->width(), cnvSchedina->height());
    // Antialiasing is turned off and there is no pen, so each polygon from strokeArea fills
    // exactly the pixels of its stroke and adds no outline.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x00, 0x00, 0x00));
    for (const settingsform::PenStroke& stroke : strokes)
        g.drawPolygon(QPolygonF(settingsform::strokeArea(stroke)));
}

void contImpStampante::cmdSalvaImpStampa_Action()
{
    SaveSettings();
}

void contImpStampante::cmdStampaDiProva_Action()
{
    // Printing reads the calibration back from the user database: a refused or failed save
    // prints with the values stored before.
    SaveSettings();
    mStampa::AvviaTestDiStampa();
}

void contImpStampante::cmdResetDefault_Action()
{
    ResetDefaultSettings();
}
