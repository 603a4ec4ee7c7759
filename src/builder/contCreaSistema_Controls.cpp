/*
 * Factory helpers for the builder page. Each one creates a single control under the given parent,
 * sets its object name, its look and its starting value, and returns it with no signal connected.
 * contCreaSistema's build methods then place the control, keep the pointer in a member and wire
 * its events.
 */
#include "contCreaSistema_Controls.h"

#include "ControlsCommon.h"
#include "CustButton.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace buildercontrols {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int size, bool bold, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so a caption is never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(controls::makeFont(QStringLiteral("Open Sans"), size, bold, false));
    label->setAlignment(alignment);
    // The colour goes through the palette's WindowText role, which QLabel uses for its text.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kWhite);
    label->setPalette(colours);
    return label;
}

CustButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new CustButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    return button;
}

contCheckBox* makeBox(QWidget* parent, const char* name, const QString& caption, bool ticked)
{
    auto* box = new contCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setCaption(caption);
    // The chkGrpNum boxes later replace this gold with their group colours.
    box->ColorCheck = QColor(0xFD, 0xC3, 0x00);
    box->ColorBackCheck = QColor(0xFF, 0xFF, 0xFF);
    box->ColorBorder = QColor(0x66, 0x66, 0x66);
    box->ColorText = QColor(0xFF, 0xFF, 0xFE);
    box->ColorDisabled = QColor(0xC0, 0xC0, 0xC0);
    box->TextFont = QStringLiteral("System");
    box->TextSize = 14;
    box->TextBold = false;
    box->CheckSide = contCheckBox::BoxLeft;
    box->OffsetBorder = 1;
    box->OffsetCheck = 1;
    box->BorderWidth = 2;
    // Set before any handler is connected, so it raises nothing that reaches the page.
    box->setValue(ticked);
    return box;
}

TextField* makeField(QWidget* parent, const char* name, const QString& text, int characters, bool enabled)
{
    auto* field = new TextField(text, characters, parent);
    field->setObjectName(QString::fromLatin1(name));
    // With the default, condition fields start disabled; the pick-row fields pass true.
    field->setEnabled(enabled);
    return field;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items, int chosen)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    // Uses the application's default font instead of the parent's.
    combo->setFont(QApplication::font());
    combo->addItems(items);
    combo->setCurrentIndex(chosen);
    return combo;
}

// The order matters: pick rows choose their action by index, 0 Seleziona, 1 Deseleziona, 2
// Disabilita.
QStringList pickActions()
{
    return { QStringLiteral("Seleziona"), QStringLiteral("Deseleziona"), QStringLiteral("Disabilita") };
}

} // namespace buildercontrols
