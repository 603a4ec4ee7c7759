#pragma once

#include "UserRecords.h"

#include <QColor>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class CustButton;
class FormAnchors;
class LineControl;
class ListGrid;
class MainWindowLinks;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TextField;

namespace algorithmrules {
struct EditorValues;
}

/// The algorithms page of the main window: the saved selection algorithms with the selected
/// one's name and description, and its rules in the order the builder applies them, with the
/// rule editor. Every stored change ends in a reload: of the algorithm list (which refills the
/// builder's algorithm pop-up) or of the rules, selecting the rule worked on.
///
/// Split by concern: contAlgoritmi.cpp (the form, opening, resizing), contAlgoritmi_List.cpp (the
/// algorithm list and the commands on an algorithm), contAlgoritmi_Rules.cpp (the rules grid, the
/// rule editor and the commands on a rule).
class contAlgoritmi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contAlgoritmi)
public:
    explicit contAlgoritmi(QWidget* parent = nullptr);
    ~contAlgoritmi() override;

    /// The main window; the page reaches the builder's algorithm pop-up through it.
    MainWindowLinks* ParentWindow = nullptr;
    QColor BorderColor { 0xFF, 0xFF, 0xFF };
    QColor ColorRowBack { 0xFF, 0xFF, 0xFF };
    QColor ColorRowBackAlt { 0xFF, 0xFB, 0xEC };
    QColor ColorRowBackSel { 0x0F, 0x7F, 0xFE };
    QColor ColorCellText { 0x22, 0x22, 0x22 };
    QColor ColorCellTextSel { 0xFF, 0xFF, 0xFF };

    /// The page's opening, for a window that attaches the page through Open: the rule editor
    /// off, the line placed, then Open raised. The page is already in that state once made.
    void Event_Open();

    /// Rebuilds the algorithm list (at most 3000, by name) and the builder's algorithm pop-up
    /// with the same row tags, and selects the first algorithm in both.
    void RefreshData();
    /// Rebuilds the rules grid with the algorithm's rules (none: columns only) and selects the
    /// row of `rule`'s identifier, or the first row without a rule.
    void RefreshDataRegole(const std::optional<AL01_ALGORITMI>& algorithm, const std::optional<AL02_REGOLE>& rule);

    /// Enables or disables the rule editor: both pop-ups, both range fields and the four buttons
    /// under the rules.
    void AbilitaCampiRegole(bool enabled);
    /// Enables or disables the name, the description and the two commands on an algorithm.
    void AbilitaCampiAlgoritmo(bool enabled);
    /// Empties the name and the description.
    void AzzeraCampiAlgoritmo();
    /// Places the gold separator 10 pixels right of the algorithm grid, from 115 down past the
    /// page's bottom.
    void ResizeLine();

    /// Creates an algorithm under a name asked in the name dialog.
    void NuovoAlgoritmo();
    /// Stores the edited name and description of the selected algorithm.
    void SalvaAlgoritmo();
    /// Deletes the selected algorithm with its rules after a question.
    void EliminaAlgoritmo();
    /// Appends a rule with the defaults to the selected algorithm.
    void NuovaRegola();
    /// Stores what the editor shows into the selected rule.
    void SalvaRegola();
    /// Deletes the selected rule, without a question.
    void EliminaRegola();
    /// Moves the selected rule one place earlier or later, storing the editor's values with it.
    void SpostaRegolaSu();
    void SpostaRegolaGiu();

    /// The members of the label set `lbl` (5, 6, 7, 8, 11, 12); nullptr for another index.
    QLabel* lbl(qint64 index) const;

    // ---- Controls, in the order of creation ---------------------------------------------------------
    QLabel* lbl5 = nullptr;
    ListGrid* grdAlgoritmi = nullptr;
    QLabel* lbl6 = nullptr;
    ListGrid* grdRegole = nullptr;
    QLabel* lbl7 = nullptr;
    QComboBox* cboComando = nullptr;
    QLabel* lbl8 = nullptr;
    QComboBox* cboTipologia = nullptr;
    TextField* txtDal = nullptr;
    TextField* txtAl = nullptr;
    QLabel* lblDal = nullptr;
    QLabel* lblAl = nullptr;
    CustButton* cmdSalvaRegola = nullptr;
    CustButton* cmdEliminaRegola = nullptr;
    CustButton* cmdSu = nullptr;
    CustButton* cmdGiu = nullptr;
    LineControl* ln1 = nullptr;
    TextField* txtNome = nullptr;
    QLabel* lbl11 = nullptr;
    QLabel* lbl12 = nullptr;
    QPlainTextEdit* txtDescrizione = nullptr;
    CustButton* cmdSalvaAgoritmo = nullptr;
    CustButton* cmdEliminaAlgoritmo = nullptr;
    CustButton* cmdNuovoAlgoritmo = nullptr;
    CustButton* cmdNuovaRegola = nullptr;

signals:
    /// Raised as the last step of the page's opening.
    void Open();
    /// Raised after a refresh that listed at least one algorithm.
    void AfterRefreshData();
    /// Raised after a reload of the rules that listed at least one rule.
    void AfterRefreshDataRegole();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void buildTabOrder();
    /// Keeps the three commands on an algorithm apart when the page is too narrow for their
    /// design places.
    void placeAlgorithmCommands();

    void grdAlgoritmi_Open();
    void grdAlgoritmi_Change();
    void grdRegole_Open();
    void grdRegole_Change();
    void cboComando_Open();
    void cboTipologia_Open();
    void cboTipologia_Change();

    /// Both grids paint alike: the selected row in the selection colours, the others alternating.
    bool paintCellBackground(QPainter& g, const QRect& cell, int row, int column, bool selected) const;
    bool paintCellText(bool selected, QColor& colour) const;

    /// The enabled state of the move buttons from the rules grid's selection.
    void applyMoveButtons();
    /// Moves the selected rule by one row in `direction` (-1 earlier, +1 later).
    void moveRule(int direction);

    /// The tag of the selected algorithm row; empty without one.
    QVariantMap selectedAlgorithm() const;
    /// The tag of the selected rule row; empty without one.
    QVariantMap selectedRule() const;
    algorithmrules::EditorValues editorValues() const;
    /// Tells the player that a change was not stored, with the database's cause.
    void tellNotStored(const QString& title, const QString& message) const;

    FormAnchors* m_anchors = nullptr;
};
