#pragma once

#include <QColor>

/// The look rule of the self-painted controls, without widgets.
namespace controls {

/// The colour of a look: normal, then over, then pressed, then disabled, each later state
/// overriding the earlier ones.
QColor pickColour(const QColor& normal,
                  const QColor& over,
                  const QColor& down,
                  const QColor& disabled,
                  bool isOver,
                  bool isDown,
                  bool enabled);

} // namespace controls
