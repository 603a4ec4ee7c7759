#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/// Finds the captions a window cuts off: each visible label, check box, option box, button, pop-up
/// item and grid heading under a widget whose text, in the control's own font, is wider (or, for a
/// wrapped label, taller) than the room the control's painting gives it, and each column of a grid
/// that cannot scroll sideways whose right edge lies past what the grid shows.
namespace captioncheck {

/// One line per clipped caption: the control's object name, its text, the pixels the text needs
/// and the pixels it has. Empty when every caption fits.
QStringList clippedCaptions(const QWidget* root);

} // namespace captioncheck
