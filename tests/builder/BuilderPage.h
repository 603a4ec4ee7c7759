#pragma once

#include "CustButton.h"
#include "Fakes.h"
#include "ModalDialog.h"
#include "NullWindowLinks.h"
#include "contCreaSistema.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

/// The main window as far as the page needs it: something to be attached to, and the window the
/// page's dialogs show within (none unless a test gives one).
class NoWindow final : public NullWindowLinks
{
public:
    NoWindow() = default;
    explicit NoWindow(QWidget* window)
        : m_window(window)
    { }
    QWidget* windowWidget() override { return m_window; }
    void RefreshSistemiSalvati(qint64 id) override { refreshedSystems.push_back(id); }

    /// The identifiers the saved-systems list was asked to select, in order.
    std::vector<qint64> refreshedSystems;

private:
    QWidget* m_window = nullptr;
};

/// The page opened as the main window opens it: its own opening, attached through Open, then
/// the start-up's push of "Azzera condizioni"; shown at its design size.
class BuilderPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = std::make_unique<contCreaSistema>();
        QObject::connect(page.get(), &contCreaSistema::Open, page.get(), [this] { page->setParentWindow(&links); });
        page->Event_Open();
        page->cmdAzzeraCondizioni->Push();
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    /// A control's rectangle in the page's coordinates, also for one inside a frame.
    QRect pageRect(const QWidget* control) const
    {
        return QRect(control->mapTo(page.get(), QPoint()), control->size());
    }
    QWidget* control(const char* name) const { return page->findChild<QWidget*>(QString::fromLatin1(name)); }
    void resizeTo(int height)
    {
        page->resize(1260, height);
        QCoreApplication::processEvents();
    }

    NoWindow links;
    std::unique_ptr<contCreaSistema> page;
};
