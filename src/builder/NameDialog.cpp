/*
 * Builds the shared name dialog by hand: a label, the name field, Annulla and Salva buttons, and a
 * cancel button placed off the visible area. Salva confirms through Salva(), Annulla cancels
 * through AnnullaSalvataggio(), and both set bDaSalvare and end exec(). Return released in the
 * field pushes Salva, while Escape and closing the window are turned into a push of Annulla
 * through the hidden button.
 */
#include "NameDialog.h"

#include "contCreaSistema_Controls.h"
#include "wGruppiNumeri.h"

#include "ControlsCommon.h"
#include "CustButton.h"
#include "TextField.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor kBlack { 0x00, 0x00, 0x00 };
const QColor kWhite { 0xFF, 0xFF, 0xFF };

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

NameDialog::NameDialog(const QString& objectName,
                       const QString& title,
                       const QString& labelText,
                       const QString& fieldText,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(410, 145);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWhite);
    setPalette(colours);

    lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setTextFormat(Qt::PlainText);
    lblNome->setText(labelText);
    lblNome->setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    lblNome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette labelColours = lblNome->palette();
    labelColours.setColor(QPalette::WindowText, kBlack);
    lblNome->setPalette(labelColours);
    lblNome->setGeometry(20, 20, 370, 22);

    cmdClose = buildercontrols::makeButton(this, "cmdClose", QStringLiteral("Annulla"));
    cmdClose->setGeometry(20, 96, 150, 30);

    txtNome = new TextField(fieldText, kMaxNameLength, this);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    txtNome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette fieldColours = txtNome->palette();
    fieldColours.setColor(QPalette::Text, kBlack);
    fieldColours.setColor(QPalette::Base, kWhite);
    txtNome->setPalette(fieldColours);
    txtNome->setGeometry(20, 54, 370, 30);

    cmdSalva = buildercontrols::makeButton(this, "cmdSalva", QStringLiteral("Salva"));
    cmdSalva->setGeometry(240, 96, 150, 30);

    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    pushChiudi->setObjectName(QStringLiteral("pushChiudi"));
    // Outside the dialog's area, so it is never seen yet can still be clicked by reject().
    pushChiudi->setGeometry(-130, -80, 80, 22);
    // Return is the field's: the window has no default button.
    pushChiudi->setAutoDefault(false);

    // Only the field and the hidden cancel button take the focus, so the field has it on opening.
    setTabOrder(txtNome, pushChiudi);

    connect(cmdClose, &CustButton::Action, this, &NameDialog::cmdClose_Action);
    connect(cmdSalva, &CustButton::Action, this, &NameDialog::cmdSalva_Action);
    connect(pushChiudi, &QPushButton::clicked, this, &NameDialog::pushChiudi_Action);
    // The filter sees the field's key events before the field does, which lets a Return release be
    // consumed there.
    txtNome->installEventFilter(this);
}

NameDialog::~NameDialog() = default;

QString NameDialog::confirmedName(const QString& text)
{
    // A 300-character text with a high surrogate at place 255 is cut to 254 characters.
    QString name = text.trimmed().left(kMaxNameLength);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    return name;
}

void NameDialog::ShowModalWithin(QWidget* parent)
{
    if (parent) {
        // Reparents only when the parent differs, and passes the current flags, since setParent
        // without them would drop the dialog's window flags.
        if (parentWidget() != parent)
            setParent(parent, windowFlags());
        // The dialog is a window, so its geometry is global: the parent's area is mapped to screen
        // coordinates first.
        const QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        setGeometry(QRect(wGruppiNumeri::centredWithin(area, size()), size()));
    }
    // Selected so that typing replaces the proposed name.
    txtNome->selectAll();
    txtNome->setFocus();
    // Blocks until done() ends the loop in Salva or AnnullaSalvataggio.
    exec();
}

void NameDialog::AnnullaSalvataggio()
{
    setName(QString());
    bDaSalvare = false;
    done(QDialog::Rejected);
}

void NameDialog::Salva()
{
    setName(confirmedName(txtNome->text()));
    bDaSalvare = true;
    done(QDialog::Accepted);
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNome && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Auto-repeated Return events are ignored, so holding the key confirms once, on the real
        // release.
        if (!key->isAutoRepeat() && isReturn(key->key())) {
            if (event->type() == QEvent::KeyPress)
                mReturnDown = true;
            else if (mReturnDown)
                return txtNome_KeyUp(key->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool NameDialog::txtNome_KeyUp(int key)
{
    if (!isReturn(key))
        return false;
    // Cleared before pushing, so the next confirmation needs a new press in the field.
    mReturnDown = false;
    cmdSalva->Push();
    return true;
}

void NameDialog::cmdClose_Action()
{
    AnnullaSalvataggio();
}

void NameDialog::cmdSalva_Action()
{
    Salva();
}

void NameDialog::pushChiudi_Action()
{
    cmdClose->Push();
}

void NameDialog::reject()
{
    // Escape and closing go through the hidden button instead of QDialog's own reject, ending in a
    // push of cmdClose just as Annulla does.
    pushChiudi->click();
}
