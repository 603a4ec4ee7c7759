#pragma once

#include "SettingsForm.h"

#include <QColor>
#include <QWidget>

#include <array>

class Canvas;
class CustButton;
class FormAnchors;
class QLabel;
class RectFrame;
class TextField;

/// The printer-settings page: the slip calibration in seventeen fields grouped in four frames,
/// the slip picture marking the measure being edited, the buttons that save it, print a test slip
/// and put the defaults back, and the status line of the last save.
///
/// Frames and buttons take the full or the compact arrangement for the page's height; the labels
/// and fields are children of their frames and move with them.
class contImpStampante final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contImpStampante)
public:
    explicit contImpStampante(QWidget* parent = nullptr);
    ~contImpStampante() override;

    /// The frames' border colour, applied by RefreshColor.
    QColor BorderColor { 0xFF, 0xFF, 0xFF };
    /// The frames' fill colour, applied by RefreshColor.
    QColor BackColor { 0x00, 0x00, 0x00 };
    /// The focus code of the calibration field that last received the focus; -1 before any did.
    qint64 iCurrfocus = settingsform::kNoFocus;

    /// The page's opening, run once by the window that holds it: colours the frames, then raises
    /// Open.
    void Event_Open();
    /// Fills every frame with BackColor and draws its borders in BorderColor.
    void RefreshColor();
    /// Writes the stored calibration into the fields, replacing what was typed. Without a stored
    /// calibration the fields stay as they are (logged).
    void LoadSettings();
    /// Stores the fields' values and shows the status in lblLog. A field without a number stores
    /// nothing: lblLog then names it.
    void SaveSettings();
    /// Writes the default calibration into the fields; nothing is stored.
    void ResetDefaultSettings();
    /// Puts frames and buttons into the arrangement for the page's current height.
    void ResizeObjects();

    // ---- Controls, in the order of the calibration fields -----------------------------------------
    TextField* txtZoomX = nullptr;
    TextField* txtZoomY = nullptr;
    TextField* txtOffsetX = nullptr;
    TextField* txtOffsetY = nullptr;
    TextField* txtSchedLarg = nullptr;
    TextField* txtSchedAlt = nullptr;
    TextField* txtColLarg = nullptr;
    TextField* txtColAlt = nullptr;
    TextField* txtColIniX = nullptr;
    TextField* txtColIniY = nullptr;
    TextField* txtColDistY = nullptr;
    TextField* txtMarcLarg = nullptr;
    TextField* txtMarcAlt = nullptr;
    TextField* txtMarcIniX = nullptr;
    TextField* txtMarcIniY = nullptr;
    TextField* txtMarcDistX = nullptr;
    TextField* txtMarcDistY = nullptr;
    Canvas* cnvSchedina = nullptr;
    CustButton* cmdSalvaImpStampa = nullptr;
    CustButton* cmdStampaDiProva = nullptr;
    CustButton* cmdResetDefault = nullptr;
    QLabel* lblLog = nullptr;

    /// The frames rct(0) to rct(3); nullptr for another index.
    RectFrame* rct(qint64 index) const;
    /// The labels lbl(5) to lbl(23); nullptr for another index.
    QLabel* lbl(qint64 index) const;
    /// The seventeen calibration fields in the order of settingsform::calibrationFields().
    const std::array<TextField*, settingsform::kFieldCount>& calibrationFields() const { return m_fields; }

signals:
    /// Raised as the last step of the page's opening.
    void Open();

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Turns a calibration field's focus-in into its focus code.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void buildTabOrder();
    /// The texts of the seventeen fields.
    settingsform::FieldTexts fieldTexts() const;
    void setFieldTexts(const settingsform::FieldTexts& texts);

    /// A calibration field received the focus: its mark replaces the previous one.
    void txt_GotFocus(qint64 focusCode);
    void cnvSchedina_Paint(QPainter& g);
    void cmdSalvaImpStampa_Action();
    void cmdStampaDiProva_Action();
    void cmdResetDefault_Action();

    std::array<RectFrame*, 4> m_rct {};
    /// lbl(5) … lbl(23) at index − 5.
    std::array<QLabel*, 19> m_lbl {};
    std::array<TextField*, settingsform::kFieldCount> m_fields {};
    FormAnchors* m_anchors = nullptr;
};
