/*
 * Builds the average box: one rectangle filling the box, with six rows, each a bold caption on the
 * left and a value label reading 0,00 on the right, for categories 2, 3, 4, 5, 5+1 and 6 in that
 * order.
 */
#include "contImpMediVinc.h"

#include "ControlsCommon.h"
#include "FormAnchors.h"
#include "RectFrame.h"

#include <QLabel>

namespace {

constexpr QSize kDesignSize(270, 202);
constexpr Qt::Edges kLeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr int kLabelHeight = 22;
// The number of the first caption: the captions are named lbl11 to lbl16 and are stored at that
// number less this one.
constexpr qint64 kFirstCaption = 11;

} // namespace

contImpMediVinc::contImpMediVinc(QWidget* parent)
    : SummaryBox(parent)
{
    setObjectName(QStringLiteral("contImpMediVinc"));
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);
    buildForm();
}

void contImpMediVinc::buildForm()
{
    rctMedie = addFrame("rctMedie");
    m_anchors->place(rctMedie, QRect(QPoint(0, 0), kDesignSize), kLeftTopRight);

    struct Row
    {
        const char* caption;
        const char* suffix;
        QLabel** value;
    };
    const Row rows[] = {
        { "Media Quota 2:", "2", &lblInfoMed2 },     { "Media Quota 3:", "3", &lblInfoMed3 },
        { "Media Quota 4:", "4", &lblInfoMed4 },     { "Media Quota 5:", "5", &lblInfoMed5 },
        { "Media Quota 5+1:", "5p", &lblInfoMed5p }, { "Media Quota 6:", "6", &lblInfoMed6 },
    };
    int top = 5;
    qint64 index = kFirstCaption;
    for (const Row& r : rows) {
        m_lbl[index - kFirstCaption]
            = addLabel(rctMedie, QStringLiteral("lbl%1").arg(index), QString::fromUtf8(r.caption),
                       QRect(5, top, 110, kLabelHeight), 12, true, Qt::AlignLeft | Qt::AlignVCenter);
        markCaption(m_lbl[index - kFirstCaption]);
        *r.value = addLabel(rctMedie, QStringLiteral("lblInfoMed") + QLatin1String(r.suffix), QStringLiteral("0,00"),
                            QRect(135, top, 130, kLabelHeight), 12, false, Qt::AlignRight | Qt::AlignVCenter);
        // The rows are 34 pixels apart starting at 5, so their tops are 5, 39, 73, 107, 141 and
        // 175; the last row ends at 197, inside the 202-pixel box.
        top += 34;
        ++index;
    }
}

QLabel* contImpMediVinc::lbl(qint64 index) const
{
    // Index 11 maps to slot 0 and index 16 to slot 5; any other index gives nullptr.
    const qint64 at = index - kFirstCaption;
    return at >= 0 && at < static_cast<qint64>(m_lbl.size()) ? m_lbl[at] : nullptr;
}
