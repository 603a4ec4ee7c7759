#pragma once

#include "SummaryBox.h"

#include <array>

class FormAnchors;
class QLabel;
class RectFrame;

/// The average box: the average prize per winner of each category over the whole archive. The
/// box only shows what its holder writes into the value labels; it formats nothing and raises no
/// events.
///
/// The four appearance properties start at their defaults without touching the controls: the
/// rectangle stays white with black borders and the labels 191919 until a setter runs.
class contImpMediVinc final : public SummaryBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contImpMediVinc)
public:
    explicit contImpMediVinc(QWidget* parent = nullptr);

    /// The caption labels lbl(11) to lbl(16); nullptr for another index.
    QLabel* lbl(qint64 index) const;

    RectFrame* rctMedie = nullptr;
    QLabel* lblInfoMed2 = nullptr;
    QLabel* lblInfoMed3 = nullptr;
    QLabel* lblInfoMed4 = nullptr;
    QLabel* lblInfoMed5 = nullptr;
    QLabel* lblInfoMed6 = nullptr;
    QLabel* lblInfoMed5p = nullptr;

private:
    void buildForm();

    /// lbl(11) … lbl(16) at index − 11.
    std::array<QLabel*, 6> m_lbl {};
    FormAnchors* m_anchors = nullptr;
};
