#pragma once

#include <QDialog>

#include <vector>

class CustButton;
class Numbers90light;
class QLabel;
class QPushButton;
class TextField;

/// The number-group dialog: the player chooses the numbers of one user group of the builder among
/// those not disabled, with the least and greatest count of them a column must hold (each kept
/// within 0..6). The caller makes a new dialog for each use, sets the properties, calls
/// ShowModalWithin and reads the result back only when bDaSalvare is true.
class wGruppiNumeri final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wGruppiNumeri)
public:
    explicit wGruppiNumeri(QWidget* parent = nullptr);
    ~wGruppiNumeri() override;

    /// The main window, set by the caller; the dialog does not read it.
    QWidget* wParent = nullptr;
    /// True after "Salva", false after "Annulla" or Escape.
    bool bDaSalvare = false;
    /// In: the group's numbers, shown selected. Out after "Salva": the chosen numbers, ascending.
    std::vector<qint64> Nums;
    /// In: shown in txtMin. Out after "Salva": read back from it.
    qint64 PresenzaMinima = 0;
    /// In: shown in txtMax. Out after "Salva": read back from it.
    qint64 PresenzaMassima = 1;
    /// In: the numbers shown disabled, which cannot be chosen.
    std::vector<qint64> DisNums;

    QLabel* lblTitolo = nullptr;
    CustButton* cmdClose = nullptr;
    CustButton* cmdSalva = nullptr;
    Numbers90light* oNum = nullptr;
    TextField* txtMin = nullptr;
    TextField* txtMax = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblMax = nullptr;
    CustButton* cmdAzzera = nullptr;
    QPushButton* pushChiudi = nullptr;

    /// Centres the dialog on `parent`, loads the properties into the controls and shows the dialog
    /// modally; returns once it has hidden itself. Without a parent the dialog stays where it is.
    void ShowModalWithin(QWidget* parent);
    /// Leaves the properties as they were preset, clears bDaSalvare and hides the dialog.
    void AnnullaSalvataggio();
    /// Stores the fields and the selected numbers in the properties, sets bDaSalvare and hides
    /// the dialog.
    void Salva();

    /// The top-left corner of a window of `size` centred on `parent` (both in screen
    /// coordinates): each coordinate computed in floating point and truncated toward zero, so a
    /// parent at left -1000 and 1261 wide gives -539 for a dialog 340 wide.
    static QPoint centredWithin(const QRect& parent, const QSize& size);

private slots:
    void cmdClose_Action();
    void cmdSalva_Action();
    void txtMin_TextChange();
    void txtMax_TextChange();
    void cmdAzzera_Action();
    void pushChiudi_Action();

private:
    /// The picker's opening: every selected number shows in the buttons' gold.
    void oNum_Open();
    /// Keeps a limit field's value within 0..6.
    static void keepWithinLimits(TextField* field);
    /// Escape and the window's closing: the hidden cancel button.
    void reject() override;
};
