#pragma once

#include "DrawSignature.h"
#include "StatsWindow.h"

#include <QColor>

#include <optional>
#include <vector>

class Canvas;
class QComboBox;
class QLabel;
class QPainter;

/// The window "Firma Grafica Estrazioni": the draws of the year chosen in `cboAnno` as 3 × 3
/// cells, one column per draw and one row per number, the column under the pointer highlighted.
/// The year's numbers are read once per change of year and every paint draws from them: the
/// archive cannot change while the modal window is open. Made anew at each opening, so every
/// opening starts at the current year with the pointer outside.
class wStatsFirmaGrafica final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsFirmaGrafica)
public:
    explicit wStatsFirmaGrafica(QWidget* parent = nullptr);
    ~wStatsFirmaGrafica() override;

    /// Does nothing: the form's creation has filled the year list.
    void Event_Open() override;
    /// Asks for a repaint of the chart, for the year `cboAnno` shows then.
    void RiDisegnaGrafico();

    QColor ColorBack { 0xFF, 0xFF, 0xFF };
    QColor ColorBorder { 0x33, 0x33, 0x33 };
    QColor ColorPoint { 0x00, 0x00, 0x00 };
    QColor ColorLinee { 0xEE, 0xEE, 0xEE };
    QColor ColorJolly { 0xFF, 0x00, 0x00 };
    QColor ColorSuperStar { 0x00, 0x80, 0xFF };
    /// The pointer is over the chart.
    bool bOver = false;
    /// The pointer's last position over the chart, in its pixels.
    qint64 xMouse = 0;
    qint64 yMouse = 0;
    QColor ColorOver { 0xFF, 0xFF, 0x00 };

    // Controls, in the order of creation ("Chiudi" and "Guida" are the frame's).
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    QLabel* lblAnno = nullptr;
    QComboBox* cboAnno = nullptr;
    Canvas* picRis = nullptr;

    /// How many times the year's draws have been read since the window was made.
    int yearReads() const { return m_yearReads; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void connectForm();
    /// Fills the years, this year first, and selects it.
    void cboAnno_Open();
    void picRis_Paint(QPainter& p);
    void picRis_MouseEnter();
    void picRis_MouseExit();
    void picRis_MouseMove(int x, int y);
    /// The draws of the year shown, read again only when the year has changed.
    const std::vector<drawsignature::DrawNumbers>& yearDraws();

    std::optional<qint64> m_year;
    std::vector<drawsignature::DrawNumbers> m_draws;
    int m_yearReads = 0;
};
