/*
 * Builds a fixed-size modal dialog of labels, three drawn buttons, a 90-number picker and two
 * limit fields, and passes data through the public properties. ShowModalWithin copies the
 * properties into the controls and blocks in exec(). Salva reads the controls back into the
 * properties, while AnnullaSalvataggio leaves them as preset. Escape, the window's close button
 * and "Annulla" all take one path: reject clicks the hidden pushChiudi, which pushes cmdClose,
 * whose Action runs cmdClose_Action and then AnnullaSalvataggio. "Azzera" only resets the
 * controls; the properties change only through Salva.
 */
#include "wGruppiNumeri.h"

#include "contCreaSistema_Controls.h"

#include "ControlsCommon.h"
#include "CustButton.h"
#include "FieldValues.h"
#include "Numbers90light.h"
#include "TextField.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

const QColor kBlack { 0x00, 0x00, 0x00 };
const QColor kWhite { 0xFF, 0xFF, 0xFF };

QFont dialogFont()
{
    return controls::makeFont(QStringLiteral("Open Sans"), 14, false, false);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(dialogFont());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kBlack);
    label->setPalette(colours);
    label->setGeometry(rect);
    return label;
}

CustButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    CustButton* button = buildercontrols::makeButton(parent, name, caption);
    button->setGeometry(rect);
    return button;
}

TextField* makeLimitField(QWidget* parent, const char* name, const QString& text, QRect rect)
{
    auto* field = new TextField(text, 2, parent);
    field->setObjectName(QString::fromLatin1(name));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, kBlack);
    colours.setColor(QPalette::Base, kWhite);
    field->setPalette(colours);
    field->setGeometry(rect);
    return field;
}

} // namespace

wGruppiNumeri::wGruppiNumeri(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("wGruppiNumeri"));
    setWindowTitle(QStringLiteral("Seleziona i numeri"));
    setModal(true);
    // The fixed 340x430 size is what the hand-placed rectangles below are laid out in, the bottom
    // buttons ending at y 410.
    setFixedSize(340, 430);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWhite);
    setPalette(colours);

    lblTitolo
        = makeLabel(this, "lblTitolo", QStringLiteral("Seleziona i numeri per il 1° Gruppo"), QRect(20, 10, 300, 22));
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("Annulla"), QRect(20, 380, 90, 30));
    cmdSalva = makeButton(this, "cmdSalva", QStringLiteral("Salva"), QRect(230, 380, 90, 30));
    // The picker is created after cmdClose, because oNum_Open, called right after, copies that
    // button's background into the colours of all 90 numbers.
    oNum = new Numbers90light(this);
    oNum->setObjectName(QStringLiteral("oNum"));
    oNum->setGeometry(20, 40, 300, 270);
    // The picker has opened with its construction.
    oNum_Open();
    txtMin = makeLimitField(this, "txtMin", QStringLiteral("0"), QRect(40, 340, 120, 30));
    // "1" matches the default of PresenzaMassima, and cmdAzzera_Action puts both fields back to
    // these starting texts.
    txtMax = makeLimitField(this, "txtMax", QStringLiteral("1"), QRect(180, 340, 120, 30));
    lblMin = makeLabel(this, "lblMin", QStringLiteral("Presenza minima"), QRect(40, 315, 120, 22));
    // 6 pixels wider than the form gives it: the system font here draws the caption wider.
    lblMax = makeLabel(this, "lblMax", QStringLiteral("Presenza massima"), QRect(180, 315, 126, 22));
    cmdAzzera = makeButton(this, "cmdAzzera", QStringLiteral("Azzera"), QRect(122, 380, 90, 30));
    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    pushChiudi->setObjectName(QStringLiteral("pushChiudi"));
    // Placed outside the dialog's area, so it is never seen but can still be clicked by reject.
    pushChiudi->setGeometry(-150, -100, 80, 22);
    // Enter presses nothing: the window has no default button.
    pushChiudi->setAutoDefault(false);

    // Only the two fields and the hidden cancel button take the focus.
    setTabOrder(txtMin, txtMax);
    // Each call links one pair, so Tab goes from txtMin to txtMax to pushChiudi.
    setTabOrder(txtMax, pushChiudi);

    // Each Action of a drawn button is routed to its handler; pushChiudi uses the standard clicked
    // signal.
    connect(cmdClose, &CustButton::Action, this, &wGruppiNumeri::cmdClose_Action);
    connect(cmdSalva, &CustButton::Action, this, &wGruppiNumeri::cmdSalva_Action);
    connect(txtMin, &TextField::TextChange, this, &wGruppiNumeri::txtMin_TextChange);
    connect(txtMax, &TextField::TextChange, this, &wGruppiNumeri::txtMax_TextChange);
    connect(cmdAzzera, &CustButton::Action, this, &wGruppiNumeri::cmdAzzera_Action);
    connect(pushChiudi, &QPushButton::clicked, this, &wGruppiNumeri::pushChiudi_Action);
}

wGruppiNumeri::~wGruppiNumeri() = default;

QPoint wGruppiNumeri::centredWithin(const QRect& parent, const QSize& size)
{
    // Half the spare room is added to the parent's edge; for a parent at left 0 and 801 wide with
    // a dialog 340 wide this gives 230.5, truncated to 230.
    const double left = parent.left() + (parent.width() - size.width()) / 2.0;
    const double top = parent.top() + (parent.height() - size.height()) / 2.0;
    return QPoint(static_cast<int>(std::trunc(left)), static_cast<int>(std::trunc(top)));
}

void wGruppiNumeri::ShowModalWithin(QWidget* parent)
{
    if (parent) {
        // The dialog's own window flags are passed along, so the new parent keeps it a dialog
        // window and does not make it a child widget.
        if (parentWidget() != parent)
            setParent(parent, windowFlags());
        // The parent's top-left is mapped to the screen, so the area and the dialog's geometry are
        // both in screen coordinates.
        const QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        setGeometry(QRect(centredWithin(area, size()), size()));
    }
    // Through the fields' guard: a preset outside 0..6 shows as "0" or "6".
    txtMin->setText(QString::number(PresenzaMinima));
    txtMax->setText(QString::number(PresenzaMassima));
    for (qint64 n : Nums)
        oNum->SelezionaNumero(n);
    // After the selection: a number in both lists ends disabled.
    for (qint64 n : DisNums)
        oNum->DisabilitaNumero(n);
    // One repaint after all the selections and disablings.
    oNum->update();
    // Blocks until Salva or AnnullaSalvataggio calls done().
    exec();
}

void wGruppiNumeri::AnnullaSalvataggio()
{
    bDaSalvare = false;
    // Ends exec() in ShowModalWithin.
    done(QDialog::Rejected);
}

void wGruppiNumeri::Salva()
{
    PresenzaMinima = fieldvalues::readWhole(txtMin->text());
    PresenzaMassima = fieldvalues::readWhole(txtMax->text());
    // Nums is rebuilt rather than merged, so numbers that were deselected leave it; scanning 1 to
    // 90 keeps it ascending.
    Nums.clear();
    for (qint64 n = 1; n <= 90; ++n) {
        // Only a slot equal to 1 counts as chosen.
        if (oNum->Numeri[static_cast<size_t>(n)] == 1)
            Nums.push_back(n);
    }
    bDaSalvare = true;
    done(QDialog::Accepted);
}

void wGruppiNumeri::cmdClose_Action()
{
    AnnullaSalvataggio();
}

void wGruppiNumeri::cmdSalva_Action()
{
    Salva();
}

void wGruppiNumeri::oNum_Open()
{
    for (size_t n = 1; n <= 90; ++n)
        oNum->ColorBackNumeri[n] = cmdClose->ColorBack;
}

void wGruppiNumeri::keepWithinLimits(TextField* field)
{
    // The field changes only when guardedText gives back a text; with no value the typed text
    // stays. The bound and its replacement "6" are given here.
    if (const std::optional<QString> kept = fieldvalues::guardedText(field->text(), 6, QStringLiteral("6")))
        field->setText(*kept);
}

void wGruppiNumeri::txtMin_TextChange()
{
    keepWithinLimits(txtMin);
}

void wGruppiNumeri::txtMax_TextChange()
{
    keepWithinLimits(txtMax);
}

void wGruppiNumeri::cmdAzzera_Action()
{
    // Each selected number is deselected one at a time, and only slots equal to 1 are touched.
    for (qint64 n = 1; n <= 90; ++n) {
        if (oNum->Numeri[static_cast<size_t>(n)] == 1)
            oNum->DeselezionaNumero(n);
    }
    txtMin->setText(QStringLiteral("0"));
    txtMax->setText(QStringLiteral("1"));
}

void wGruppiNumeri::pushChiudi_Action()
{
    // Push emits Action as a click would, so the hidden button ends the dialog the same way
    // "Annulla" does.
    cmdClose->Push();
}

void wGruppiNumeri::reject()
{
    // Replaces QDialog's own rejection with the hidden button, so bDaSalvare is cleared on every
    // way out that is not "Salva".
    pushChiudi->click();
}
