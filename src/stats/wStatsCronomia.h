#pragma once

#include "ColourTable.h"
#include "StatsWindow.h"

#include <QColor>
#include <QHash>

class Canvas;
class QLabel;
class QPainter;

/// What the two colour tables share: the 90 numbers in ten columns by nine rows, each cell
/// filled from green to red by the number's rank, ranked once when the window opens. A number the
/// ranking lacks (an empty or failed table) shows a white cell with its number and no small text.
class ColourTableWindow : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourTableWindow)
public:
    ~ColourTableWindow() override;

    /// Empties both dictionaries, then ranks the numbers (`SettaColori`).
    void Event_Open() override;
    /// Fills `dicPos` and `dicNumeri` from the window's query (row limit 999).
    virtual void SettaColori() = 0;

    QColor ColorBorder { 0xCC, 0xCC, 0xCC };
    QColor ColorTextNum { 0x22, 0x22, 0x22 };
    /// Number (as plain digits) -> the cell's small text.
    QHash<QString, QString> dicNumeri;
    /// Number (as plain digits) -> rank, which decides the cell's colour.
    QHash<QString, qint64> dicPos;

    // Controls, in the order of creation ("Chiudi" and "Guida" are the frame's).
    RectFrame* Rectangle1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    Canvas* picNumeri = nullptr;

protected:
    struct Texts
    {
        const char* objectName;
        QString title;
        QString heading;
        QString description;
        QString helpPath;
    };
    ColourTableWindow(const Texts& texts, colourtable::Kind kind, QWidget* parent);
    /// Keeps a ranking as the window's two dictionaries.
    void keep(const colourtable::Ranking& ranking);

private:
    void picNumeri_Paint(QPainter& p);

    colourtable::Kind m_kind;
};

/// The window "Cronomia Frequenze": the numbers ranked by how often they came out, the most
/// frequent first; each cell's small text is its count.
class wStatsCronomiaFreq final : public ColourTableWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsCronomiaFreq)
public:
    explicit wStatsCronomiaFreq(QWidget* parent = nullptr);
    ~wStatsCronomiaFreq() override;
    void SettaColori() override;
};

/// The window "Cronomia Ritardi": the numbers ranked by their last draw, the longest absent
/// first; each cell's small text is that date.
class wStatsCronomiaRit final : public ColourTableWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsCronomiaRit)
public:
    explicit wStatsCronomiaRit(QWidget* parent = nullptr);
    ~wStatsCronomiaRit() override;
    void SettaColori() override;
};
