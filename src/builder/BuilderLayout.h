#pragma once

#include <QLine>
#include <QRect>
#include <QString>

#include <array>

/// Where the builder page's lower controls stand for a page height: the pick rows close up into
/// one line each on a short page, the reset button, the counters and their line hide, and the
/// condition frames move up. Everything follows from the height alone.
namespace builderlayout {

/// One pick row: its caption, the label, the "Esegui" button, the pop-up (height not included)
/// and the count field (height not included; the algorithm row has none).
struct PickRow
{
    QString caption;
    QRect label;
    QRect button;
    QRect popup;
    QRect field;
};

/// The rows of late numbers, frequent numbers, last draws and algorithm.
constexpr int kPickRows = 4;

struct PageLayout
{
    bool compactPickRows = false;
    std::array<PickRow, kPickRows> pickRows;
    bool resetButtonShown = true;
    bool countersShown = true;
    int condGenTop = 320;
    int condGruppiTop = 555;
};

/// The layout for a page `height` pixels high. A height exactly at a threshold (700, 640, 615)
/// takes the smaller layout. The pop-ups' and fields' heights are not part of it (widths, lefts
/// and tops only: their rectangles have height 0).
PageLayout forHeight(int height);

/// The three separator lines for a page `height` pixels high, in page coordinates: the two
/// vertical ones from y 34 to height - 11 at x 390 and 923, the horizontal one at height - 26
/// from x 400 to 913.
struct Lines
{
    QLine ln1;
    QLine ln2;
    QLine ln3;
};
Lines linesForHeight(int height);

} // namespace builderlayout
