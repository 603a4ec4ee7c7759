#pragma once

#include "SummaryBox.h"

#include <array>

class FormAnchors;
class QLabel;
class RectFrame;

/// The prize box of the draw-archive page: the prize pool and the jackpot of one draw, and for
/// each winning category the prize per winner and the number of winners. The box only shows what
/// its holder writes into the value labels; it formats nothing and raises no events.
///
/// The four appearance properties start at their defaults without touching the controls: the
/// rectangles stay white with black borders and the labels 191919 until a setter runs.
class contRiepilogo final : public SummaryBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contRiepilogo)
public:
    explicit contRiepilogo(QWidget* parent = nullptr);

    /// The caption labels lbl(0) to lbl(10); nullptr for another index.
    QLabel* lbl(qint64 index) const;

    RectFrame* rctMontepremi = nullptr;
    QLabel* lblInfoMontepremi = nullptr;
    QLabel* lblInfoJackpot = nullptr;
    RectFrame* rctVicite = nullptr;
    QLabel* lblInfoVinc2Imp = nullptr;
    QLabel* lblInfoVinc2Num = nullptr;
    QLabel* lblInfoVinc3Imp = nullptr;
    QLabel* lblInfoVinc3Num = nullptr;
    QLabel* lblInfoVinc4Imp = nullptr;
    QLabel* lblInfoVinc4Num = nullptr;
    QLabel* lblInfoVinc5Imp = nullptr;
    QLabel* lblInfoVinc5Num = nullptr;
    QLabel* lblInfoVinc5pImp = nullptr;
    QLabel* lblInfoVinc5pNum = nullptr;
    QLabel* lblInfoVinc6Imp = nullptr;
    QLabel* lblInfoVinc6Num = nullptr;

private:
    void buildForm();

    std::array<QLabel*, 11> m_lbl {};
    FormAnchors* m_anchors = nullptr;
};
