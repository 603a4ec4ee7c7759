/*
 * Builds the prize box from two rectangles. The top one holds the prize pool and jackpot lines,
 * each a caption and a value reading 0,00 €. The lower one holds a bold heading row and then one
 * row per winning category, each with a caption, a prize label reading 0,00 and a winners label
 * reading 0. Every caption goes through one helper that stores it in m_lbl under its index and
 * marks it as a caption, so the text setter colours it first.
 */
#include "contRiepilogo.h"

#include "ControlsCommon.h"
#include "FormAnchors.h"
#include "RectFrame.h"

#include <QLabel>

namespace {

constexpr QSize kDesignSize(270, 300);
constexpr Qt::Edges kLeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kLabelHeight = 22;

} // namespace

contRiepilogo::contRiepilogo(QWidget* parent)
    : SummaryBox(parent)
{
    setObjectName(QStringLiteral("contRiepilogo"));
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);
    buildForm();
}

void contRiepilogo::buildForm()
{
    rctMontepremi = addFrame("rctMontepremi");
    m_anchors->place(rctMontepremi, QRect(0, 0, 270, 69), kLeftTopRight);
    // The label is named lbl followed by its index, so its m_lbl slot and its object name always
    // agree.
    const auto caption = [this](RectFrame* frame, qint64 index, const char* text, int left, int top, int width,
                                int size, bool bold, Qt::Alignment alignment) {
        m_lbl[index] = addLabel(frame, QStringLiteral("lbl%1").arg(index), QString::fromUtf8(text),
                                QRect(left, top, width, kLabelHeight), size, bold, alignment);
        markCaption(m_lbl[index]);
    };
    caption(rctMontepremi, 0, "Montepremi:", 10, 7, 90, 14, false, kLeft);
    caption(rctMontepremi, 1, "Jackpot:", 10, 35, 90, 14, false, kLeft);
    const QString zeroEuro = QStringLiteral("0,00 €");
    lblInfoMontepremi = addLabel(rctMontepremi, QStringLiteral("lblInfoMontepremi"), zeroEuro,
                                 QRect(115, 7, 150, kLabelHeight), 14, false, kRight);
    lblInfoJackpot = addLabel(rctMontepremi, QStringLiteral("lblInfoJackpot"), zeroEuro,
                              QRect(115, 36, 150, kLabelHeight), 14, false, kRight);

    rctVicite = addFrame("rctVicite");
    // This rectangle starts two pixels below the first one, which ends at 69. Label places are in
    // box coordinates, so the heading row at 79 sits 8 pixels into this rectangle.
    m_anchors->place(rctVicite, QRect(0, 71, 270, 229), kLeftTopRight);
    caption(rctVicite, 2, "Vincita", 5, 79, 60, 12, true, kCentre);
    caption(rctVicite, 3, "Importo €", 75, 79, 110, 12, true, kRight);
    caption(rctVicite, 4, "N.Vincite", 195, 79, 70, 12, true, kRight);

    struct Category
    {
        const char* caption;
        const char* suffix;
        QLabel** prize;
        QLabel** winners;
    };
    const Category categories[] = {
        { "2", "2", &lblInfoVinc2Imp, &lblInfoVinc2Num },      { "3", "3", &lblInfoVinc3Imp, &lblInfoVinc3Num },
        { "4", "4", &lblInfoVinc4Imp, &lblInfoVinc4Num },      { "5", "5", &lblInfoVinc5Imp, &lblInfoVinc5Num },
        { "5+1", "5p", &lblInfoVinc5pImp, &lblInfoVinc5pNum }, { "6", "6", &lblInfoVinc6Imp, &lblInfoVinc6Num },
    };
    // The category rows start at 110 and step by 30, giving tops 110 to 260 and caption indices 5
    // to 10, after the headings' indices 2 to 4. The last row ends at 282, inside the rectangle's
    // bottom at 300.
    int top = 110;
    qint64 index = 5;
    for (const Category& c : categories) {
        const QString stem = QStringLiteral("lblInfoVinc") + QLatin1String(c.suffix);
        caption(rctVicite, index, c.caption, 5, top, 60, 12, false, kCentre);
        *c.prize = addLabel(rctVicite, stem + QStringLiteral("Imp"), QStringLiteral("0,00"),
                            QRect(75, top, 110, kLabelHeight), 12, false, kRight);
        *c.winners = addLabel(rctVicite, stem + QStringLiteral("Num"), QStringLiteral("0"),
                              QRect(195, top, 70, kLabelHeight), 12, false, kRight);
        top += 30;
        ++index;
    }
}

QLabel* contRiepilogo::lbl(qint64 index) const
{
    return index >= 0 && index < static_cast<qint64>(m_lbl.size()) ? m_lbl[index] : nullptr;
}
