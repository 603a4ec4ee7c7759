#pragma once

#include "FrequencyWindow.h"

/// The window "Frequenze Ambi": the pairs of numbers most often drawn together over the whole
/// archive, with the number of draws that held each, and four buttons that send to the builder
/// the selected pair, the pairs listed with more than 25 or fewer than 5 draws, or every pair
/// listed.
class wStatsFreqAmbi final : public FrequencyWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsFreqAmbi)
public:
    explicit wStatsFreqAmbi(QWidget* parent = nullptr);
    ~wStatsFreqAmbi() override;

    CustButton* cmdImporta25 = nullptr;
    CustButton* cmdImporta5 = nullptr;

protected:
    std::vector<CustButton*> importButtons() const override;
};
