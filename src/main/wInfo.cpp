/*
 * Builds the About box at fixed positions in its constructor, then lets Event_Open paint the
 * background and fill the version line and the two database versions from AppVersion and both
 * databases. instance() keeps at most one box alive: s_open is a QPointer, and WA_DeleteOnClose
 * deletes the box when it closes, so the next call builds a fresh one. Each way out (Esc, the
 * hidden cancel button and the review badge) ends in cmdClose->Push(). Only cmdClose's Action
 * closes the box itself, with done(Accepted).
 */
#include "wInfo.h"

#include "AppVersion.h"
#include "Canvas.h"
#include "CustButton.h"
#include "Pictures.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "mDB.h"
#include "mFunz.h"
#include "userDB.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// A QPointer turns null once the box is deleted on close, which is what lets instance() tell an
// open box from a gone one.
QPointer<wInfo> s_open;

// Makes a near-white child label at a fixed rectangle. The size is applied as a pixel size, and
// vertical centring is always added to the alignment the caller gives.
QLabel* label(QWidget* parent, const char* name, const QString& text, int points, QRect rect, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    // The version lines hold text from the databases: never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setObjectName(QString::fromLatin1(name));
    QFont font = l->font();
    // A pixel size keeps the text inside the fixed label rectangles whatever the screen's logical
    // DPI.
    font.setPixelSize(points);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFE, 0xFE));
    l->setPalette(palette);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(rect);
    return l;
}

} // namespace

wInfo* wInfo::instance()
{
    if (!s_open)
        s_open = new wInfo();
    return s_open;
}

wInfo::wInfo()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("wInfo"));
    // Closing deletes the box, and that deletion resets s_open.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(580, 350);

    rctBorder = new QWidget(this);
    rctBorder->setObjectName(QStringLiteral("rctBorder"));
    // A starting rectangle only: Event_Open stretches the frame over the whole box.
    rctBorder->setGeometry(0, 297, 22, 20);
    rctBorder->setStyleSheet(QStringLiteral("#rctBorder { border: 1px solid #000000; }"));

    Label1 = label(this, "Label1", QStringLiteral("Tirvana"), 32, QRect(160, 10, 200, 40), Qt::AlignLeft);
    lblVersion = label(this, "lblVersion", QStringLiteral("Ver X.YY"), 20, QRect(165, 55, 280, 25), Qt::AlignLeft);
    lblBottom = label(this, "lblBottom", QStringLiteral("Sistemi per lo ZorudIdozudor"), 14, QRect(10, 325, 450, 20),
                      Qt::AlignLeft);

    IMG_LOGO = new Canvas(this);
    IMG_LOGO->setObjectName(QStringLiteral("IMG_LOGO"));
    IMG_LOGO->setGeometry(10, 10, 128, 128);
    // Without the icon the canvas is left with no backdrop, and the box still opens.
    if (const QIcon* logo = Pictures::imgLogo128())
        IMG_LOGO->Backdrop = logo->pixmap(QSize(128, 128), devicePixelRatioF());

    cmdClose = new CustButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setCaption(kChiudi);
    cmdClose->setGeometry(10, 292, 170, 30);
    connect(cmdClose, &CustButton::Action, this, &wInfo::cmdClose_Action);

    pushChiudi = new QPushButton(kChiudi, this);
    pushChiudi->setObjectName(QStringLiteral("pushChiudi"));
    // Placed at negative coordinates so it is never visible. Turning off auto-default keeps Enter
    // from pressing it.
    pushChiudi->setGeometry(-150, -100, 80, 22);
    pushChiudi->setAutoDefault(false);
    connect(pushChiudi, &QPushButton::clicked, this, &wInfo::pushChiudi_Action);

    cmdGameSisal = new CustImageButton(this);
    cmdGameSisal->setObjectName(QStringLiteral("cmdGameSisal"));
    cmdGameSisal->setGeometry(450, 10, 120, 60);
    if (const QIcon* badge = Pictures::img_trustpilot())
        cmdGameSisal->Icon = badge->pixmap(QSize(120, 40), devicePixelRatioF());
    connect(cmdGameSisal, &CustImageButton::Action, this, &wInfo::cmdGameSisal_Action);

    // Placeholder text, replaced by Event_Open with the draw and user database versions.
    lblVersDB = label(this, "lblVersDB", QStringLiteral("(2.00-2.00)"), 14, QRect(480, 325, 90, 20), Qt::AlignHCenter);
    // Runs last, because it writes into lblVersion, lblVersDB and rctBorder, which must already
    // exist.
    Event_Open();
}

wInfo::~wInfo() = default;

void wInfo::Event_Open()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, cColorBackground);
    setPalette(palette);
    lblVersion->setText(QStringLiteral("Ver. ") + AppVersion::VersioneMaxjMin() + QLatin1Char(' ') + kDel
                        + QLatin1Char(' ') + mFunz::LongEuropeanDate(AppVersion::BuildDate(), QStringLiteral("/")));
    lblVersDB->setText(QStringLiteral("(") + mDB::GetDatabaseVersion() + QStringLiteral("-")
                       + userDB::GetDatabaseVersion() + QStringLiteral(")"));
    // The black frame of the borderless box.
    rctBorder->setGeometry(0, 0, width(), height());
    // Sent behind the labels, logo and buttons so the frame drawn over the whole box does not
    // cover them.
    rctBorder->lower();
}

QString wInfo::reviewAddress()
{
    // Only the host part of the web site address is used, without scheme or path, after the review
    // address and "/evaluate/".
    return QStringLiteral(TIRVANA_REVIEW_URL) + QStringLiteral("/evaluate/")
        + QUrl(QStringLiteral(TIRVANA_WEBSITE_URL)).host();
}

void wInfo::cmdClose_Action()
{
    // As with close(), done() deletes the box here because WA_DeleteOnClose is set.
    done(QDialog::Accepted);
}

void wInfo::pushChiudi_Action()
{
    cmdClose->Push();
}

// Overridden so that Esc does not close the box directly but goes the same way as a click on the
// close button.
void wInfo::reject()
{
    // Esc: the hidden cancel button, which pushes the close button.
    pushChiudi_Action();
}

void wInfo::cmdGameSisal_Action()
{
    // The review page is opened first, and the box then closes as if the close button had been
    // pressed.
    seams::urlOpener().openUrl(QUrl(reviewAddress()));
    cmdClose->Push();
}
