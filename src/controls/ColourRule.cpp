/*
 * Each later check overwrites the colour, so disabled beats pressed and pressed beats hover; a
 * button both hovered and pressed takes the pressed colour.
 */
#include "ColourRule.h"

namespace controls {

QColor pickColour(const QColor& normal,
                  const QColor& over,
                  const QColor& down,
                  const QColor& disabled,
                  bool isOver,
                  bool isDown,
                  bool enabled)
{
    QColor colour = normal;
    if (isOver)
        colour = over;
    if (isDown)
        colour = down;
    if (!enabled)
        colour = disabled;
    return colour;
}

} // namespace controls
