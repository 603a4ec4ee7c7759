// The main window on the real xcb platform, read back from the X server of a small screen.
#include "AppVersion.h"
#include "MainWindowFixture.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// A text property of a window as the X server holds it, the bytes the window manager reads;
/// "<none>" when the window has no such property.
std::string textProperty(WId window, const char* name)
{
    xcb_connection_t* c = connection();
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    if (!atom)
        return "<none>";
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, false, static_cast<xcb_window_t>(window), atom->atom,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->type == XCB_NONE)
        return "<none>";
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

/// The window's rectangle on the screen as the X server places it. There is no window manager,
/// so the window is its own frame.
QRect serverRect(WId window)
{
    xcb_connection_t* c = connection();
    const auto id = static_cast<xcb_window_t>(window);
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr),
                                                      &std::free);
    if (!geometry)
        return {};
    const XcbReply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

class X11MainWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_NE(connection(), nullptr);
        MainWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
};

} // namespace

TEST_F(X11MainWindowTest, TheWindowManagerReadsTheTitleAlone)
{
    const std::string title = (QStringLiteral("Tirvana - Ver. ") + AppVersion::VersioneMaxjMin()).toStdString();
    EXPECT_EQ(textProperty(window->winId(), "_NET_WM_NAME"), title);
    EXPECT_EQ(textProperty(window->winId(), "WM_NAME"), title);
}

TEST_F(X11MainWindowTest, OpensInsideASmallScreenWithItsMenuBarShowing)
{
    const QRect available = window->screen()->availableGeometry();
    // The screen is lower than the design: the case this test is about.
    ASSERT_LT(available.height(), 800);
    const QRect placed = serverRect(window->winId());
    EXPECT_TRUE(available.contains(placed))
        << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x' << placed.height();
    EXPECT_EQ(placed.size().expandedTo(window->minimumSizeHint()), placed.size());
    EXPECT_EQ(placed.size().expandedTo(window->minimumSize()), placed.size());
    const QSize form = window->centralWidget()->size();
    EXPECT_EQ(form.expandedTo(window->centralWidget()->minimumSize()), form);
    QMenuBar* bar = window->menuBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->height(), 0);
    EXPECT_TRUE(available.contains(bar->geometry().translated(placed.topLeft())));
}
