#pragma once

#include <QDialog>

class CustButton;
class QLabel;
class QPushButton;
class TextField;

/// What the two name dialogs share: the player edits a proposed name and confirms it ("Salva" or
/// Return in the field) or cancels ("Annulla" or Escape). The caller makes a new dialog for each
/// question, sets txtNome's text and bDaSalvare false, calls ShowModalWithin and uses the name
/// only when bDaSalvare is true. The dialog stores nothing itself.
class NameDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDialog)
public:
    ~NameDialog() override;

    /// The longest name the field takes and the dialog gives back.
    static constexpr int kMaxNameLength = 255;

    /// True after confirming, false after cancelling.
    bool bDaSalvare = false;

    QLabel* lblNome = nullptr;
    CustButton* cmdClose = nullptr;
    TextField* txtNome = nullptr;
    CustButton* cmdSalva = nullptr;
    QPushButton* pushChiudi = nullptr;

    /// Centres the dialog on `parent`, selects the whole text of txtNome and shows the dialog
    /// modally; returns once it has hidden itself. Without a parent the dialog stays where it is.
    void ShowModalWithin(QWidget* parent);
    /// Empties the name, clears bDaSalvare and hides the dialog.
    void AnnullaSalvataggio();

    /// The name that confirming `text` gives: without leading and trailing white space and cut to
    /// its first 255 characters, never between the two halves of a surrogate pair. Blank text
    /// gives an empty name.
    static QString confirmedName(const QString& text);

protected:
    /// A dialog with the given window title, label text and design text of the field.
    NameDialog(const QString& objectName,
               const QString& title,
               const QString& labelText,
               const QString& fieldText,
               QWidget* parent);

    /// Stores the confirmed name of the field's text, sets bDaSalvare and hides the dialog.
    void Salva();
    /// Keeps `name` in the dialog's own name property.
    virtual void setName(const QString& name) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdClose_Action();
    void cmdSalva_Action();
    void pushChiudi_Action();

private:
    /// Return released in the field presses "Salva".
    bool txtNome_KeyUp(int key);
    /// Escape and the window's closing: the hidden cancel button.
    void reject() override;

    /// A Return press reached the field: only its own release confirms, not the release of a
    /// press that went to the window which opened the dialog.
    bool mReturnDown = false;
};
