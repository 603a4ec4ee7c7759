// The main window and the on-line play window on the real xcb platform with a window manager that
// frames them (a title bar and borders), on a small screen: the frame is what must fit.
#include "CustButton.h"
#include "FormAnchors.h"
#include "MainWindowFixture.h"
#include "wGiocaOnline.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// A window's rectangle on the screen as the X server holds it, border included.
QRect serverRect(xcb_window_t id)
{
    xcb_connection_t* c = connection();
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr),
                                                      &std::free);
    if (!geometry)
        return {};
    const XcbReply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return {};
    const int border = geometry->border_width;
    return QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

/// The window manager's frame around a window: its ancestor just below the root window (the window
/// itself when nothing framed it).
QRect frameRect(WId window)
{
    xcb_connection_t* c = connection();
    auto id = static_cast<xcb_window_t>(window);
    while (true) {
        const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr),
                                                    &std::free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE)
            return serverRect(id);
        id = tree->parent;
    }
}

std::string text(QRect r)
{
    std::ostringstream out;
    out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
    return out.str();
}

/// Shows a window and waits until the window manager has framed it and the frame stands inside the
/// available area, or until the wait ends; the frame's last rectangle.
QRect showFramed(QWidget* window)
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    (void)QTest::qWaitFor(
        [&] {
            const QRect frame = frameRect(window->winId());
            return frame != serverRect(static_cast<xcb_window_t>(window->winId())) && available.contains(frame)
                && window->frameGeometry() == frame;
        },
        10000);
    return frameRect(window->winId());
}

class FramedMainWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_NE(connection(), nullptr);
        MainWindowTest::SetUp();
    }
};

} // namespace

TEST_F(FramedMainWindowTest, TheFramedWindowFitsASmallScreenAndUsesItsHeight)
{
    const QRect frame = showFramed(window);
    const QRect available = window->screen()->availableGeometry();
    // The screen is lower than the design: the case this test is about.
    ASSERT_LT(available.height(), 800);
    const QRect inside = serverRect(static_cast<xcb_window_t>(window->winId()));
    ASSERT_NE(frame, inside) << "the window manager did not frame the window";
    EXPECT_TRUE(available.contains(frame)) << text(frame) << " in " << text(available);
    // The reserve kept before the frame was known is given back: the frame is as tall as the area.
    EXPECT_EQ(frame.top(), available.top()) << text(frame);
    EXPECT_EQ(frame.bottom(), available.bottom()) << text(frame);
    EXPECT_EQ(inside.size().expandedTo(window->minimumSize()), inside.size());
    EXPECT_EQ(window->geometry(), inside);

    // The lowest commands of the pages are on the screen.
    const struct
    {
        int page;
        const char* name;
    } commands[] = {
        { 1, "cmdSalvaSistema" },
        { 2, "cmdVerificaSistema" },
        { 2, "cmdStampaProspetto" },
    };
    for (const auto& command : commands) {
        window->tbPage->setCurrentIndex(command.page);
        auto* button = window->tbPage->widget(command.page)->findChild<QWidget*>(QString::fromLatin1(command.name));
        ASSERT_NE(button, nullptr) << command.name;
        ASSERT_TRUE(button->isVisible()) << command.name;
        const QRect global(button->mapToGlobal(QPoint()), button->size());
        EXPECT_TRUE(inside.contains(global)) << command.name << ' ' << text(global);
    }
}

TEST_F(FramedMainWindowTest, TheFramedPlayWindowFitsASmallScreen)
{
    QPointer<wGiocaOnline> play = new wGiocaOnline(QString());
    const QRect frame = showFramed(play);
    const QRect available = play->screen()->availableGeometry();
    const QRect inside = serverRect(static_cast<xcb_window_t>(play->winId()));
    ASSERT_NE(frame, inside) << "the window manager did not frame the window";
    EXPECT_TRUE(available.contains(frame)) << text(frame) << " in " << text(available);
    const QRect compila(play->cmdCompila->mapToGlobal(QPoint()), play->cmdCompila->size());
    EXPECT_TRUE(play->cmdCompila->isVisible());
    EXPECT_TRUE(inside.contains(compila)) << text(compila);
    delete play;
}
