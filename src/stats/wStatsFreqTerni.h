#pragma once

#include "FrequencyWindow.h"

/// The window "Frequenze Terni": the triples of numbers most often drawn together over the
/// whole archive, with the number of draws that held each, and three buttons that send to the
/// builder the selected triple, the triples listed with more than 5 draws, or every triple
/// listed.
class wStatsFreqTerni final : public FrequencyWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsFreqTerni)
public:
    explicit wStatsFreqTerni(QWidget* parent = nullptr);
    ~wStatsFreqTerni() override;

    CustButton* cmdImportaMag5 = nullptr;

protected:
    std::vector<CustButton*> importButtons() const override;
};
