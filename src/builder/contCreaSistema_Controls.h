#pragma once

// How the builder page makes its controls: each helper creates the control, names it, applies
// its settings, and leaves the connection of its events to the caller.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class CustButton;
class QComboBox;
class QLabel;
class QWidget;
class TextField;
class contCheckBox;

namespace buildercontrols {

inline const QColor kWhite { 0xFF, 0xFF, 0xFF };

/// A label of the page: "Open Sans" in white on a transparent background, one line, plain text.
QLabel* makeLabel(QWidget* parent,
                  const char* name,
                  const QString& text,
                  int size = 14,
                  bool bold = false,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

/// A command button with the standard gold look.
CustButton* makeButton(QWidget* parent, const char* name, const QString& caption);

/// A condition box: "System" 14, gold tick on white, captions nearly white.
contCheckBox* makeBox(QWidget* parent, const char* name, const QString& caption, bool ticked = false);

/// A value field of at most `characters` characters, created disabled unless said otherwise.
TextField* makeField(QWidget* parent, const char* name, const QString& text, int characters, bool enabled = false);

/// A pop-up menu with its items and the chosen one.
QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items, int chosen);

/// "Seleziona", "Deseleziona", "Disabilita": what a pick does to the numbers it yields.
QStringList pickActions();

} // namespace buildercontrols
