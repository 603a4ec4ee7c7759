#include "contStorico.h"

#include "CustButton.h"
#include "FormAnchors.h"
#include "MainWindowLinks.h"
#include "wSync.h"

namespace {

constexpr QSize kDesignSize(1260, 719);

} // namespace

contStorico::contStorico(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntStorico"));
    setAutoFillBackground(false);
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);

    cmdAggiornaEstrazioni = new CustButton(this);
    cmdAggiornaEstrazioni->setObjectName(QStringLiteral("cmdAggiornaEstrazioni"));
    cmdAggiornaEstrazioni->setCaption(QStringLiteral("Scarica estrazioni"));
    m_anchors->place(cmdAggiornaEstrazioni, QRect(1127, 667, 128, 47), Qt::RightEdge | Qt::BottomEdge);
    connect(cmdAggiornaEstrazioni, &CustButton::Action, this, &contStorico::cmdAggiornaEstrazioni_Action);
}

void contStorico::RefreshData()
{
    // The page's grids are not part of the program yet: there is nothing to reload.
}

void contStorico::cmdAggiornaEstrazioni_Action()
{
    wSync window(ParentWindow ? ParentWindow->windowWidget() : nullptr);
    window.ParentWindow = ParentWindow;
    window.setBackgroundColour(ParentWindow ? ParentWindow->mainColour() : QColor(0x4E, 0x9F, 0x43));
    window.bAggiornaStorico = false;
    window.ShowModal();
}
