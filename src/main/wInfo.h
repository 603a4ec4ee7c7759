#pragma once

#include <QDialog>

class Canvas;
class CustButton;
class CustImageButton;
class QLabel;
class QPushButton;

/// The About box: logo, name, version line with the build date, the two database versions, the
/// review badge and a close button. Borderless, fixed size, shown modally.
class wInfo final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wInfo)
public:
    /// The open About box, or a new one.
    static wInfo* instance();
    ~wInfo() override;

    QColor cColorBackground { 0x4E, 0x9F, 0x43 };
    static inline const QString kDel = QStringLiteral("del");
    static inline const QString kChiudi = QStringLiteral("Chiudi");

    QWidget* rctBorder = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblBottom = nullptr;
    Canvas* IMG_LOGO = nullptr;
    CustButton* cmdClose = nullptr;
    QPushButton* pushChiudi = nullptr;
    CustImageButton* cmdGameSisal = nullptr;
    QLabel* lblVersDB = nullptr;

    /// The review page of the program's web site.
    static QString reviewAddress();

private slots:
    void cmdClose_Action();
    void pushChiudi_Action();
    void cmdGameSisal_Action();

private:
    wInfo();
    void Event_Open();
    void reject() override;
};
