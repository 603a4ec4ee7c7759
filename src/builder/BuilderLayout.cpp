#include "BuilderLayout.h"

namespace builderlayout {

PageLayout forHeight(int height)
{
    PageLayout layout;
    layout.compactPickRows = height <= 700;
    static const char* const compactCaptions[kPickRows]
        = { "Num. Ritardatari", "Num. Frequenti", "Ultime Estrazioni", "Applica Algoritmo" };
    static const char* const fullCaptions[kPickRows]
        = { "Numeri più ritardatari", "Numeri più frequenti", "Numeri delle ultime N estrazioni", "Applica algoritmo" };
    for (int k = 0; k < kPickRows; ++k) {
        PickRow& row = layout.pickRows[static_cast<size_t>(k)];
        const bool algorithm = k == kPickRows - 1;
        if (layout.compactPickRows) {
            const int top = 490 + 30 * k;
            row.caption = QString::fromUtf8(compactCaptions[k]);
            row.label = QRect(5, top, 120, 22);
            row.button = QRect(131, top - 5, 70, 27);
            // The action pop-ups 7 pixels wider than the form gives them, and the fields as much to
            // the right: the system font here draws "Deseleziona" wider.
            row.popup = QRect(205, top - 4, algorithm ? 170 : 112, 0);
            row.field = algorithm ? QRect() : QRect(322, top - 4, 60, 0);
        } else {
            const int top = 486 + 52 * k;
            row.caption = QString::fromUtf8(fullCaptions[k]);
            row.label = QRect(5, top, 320, 22);
            row.button = QRect(5, top + 22, 126, 30);
            // The action pop-ups 4 pixels wider than the form gives them (see the compact rows).
            row.popup = QRect(143, top + 24, algorithm ? 182 : 114, 0);
            row.field = algorithm ? QRect() : QRect(265, top + 23, 60, 0);
        }
    }
    layout.resetButtonShown = height > 700;
    layout.countersShown = height > 640;
    layout.condGenTop = height <= 615 ? 310 : 320;
    layout.condGruppiTop = height <= 615 ? 540 : 555;
    return layout;
}

Lines linesForHeight(int height)
{
    return { QLine(390, 34, 390, height - 11), QLine(923, 34, 923, height - 11),
             QLine(400, height - 26, 913, height - 26) };
}

} // namespace builderlayout
