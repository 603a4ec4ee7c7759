// Shared main of the test programs that run on the real xcb platform: each process starts its own
// Xvfb server with a small screen (1366 x 768, as on many laptops), runs the application object
// on it with every fake installed, and stops the server at the end. A program built with a window
// manager's name starts that window manager on the server too, and waits until it manages the
// screen before the tests run.
#include "Fakes.h"
#include "GuiFakes.h"

#include "App.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kScreen = "1366x768x24";
constexpr auto kStartTimeLimit = std::chrono::seconds(10);
constexpr auto kStopTimeLimit = std::chrono::seconds(3);

struct Server
{
    pid_t pid = -1;
    std::string display; // ":N", empty when the server did not start
};

/// Waits up to the time limit for a child to end; true when it ended.
bool waitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        const pid_t done = waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void stopXvfb(const Server& server)
{
    if (server.pid <= 0)
        return;
    kill(server.pid, SIGTERM);
    if (!waitForExit(server.pid, kStopTimeLimit)) {
        kill(server.pid, SIGKILL);
        waitForExit(server.pid, kStopTimeLimit);
    }
}

/// Starts Xvfb on a display it picks itself (-displayfd), so that parallel test processes never
/// share one; the server writes the display number to a pipe once it accepts connections.
Server startXvfb()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const pid_t parent = getpid();
    Server server;
    server.pid = fork();
    if (server.pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (server.pid == 0) {
        // The server goes with this process, also when a test crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        const int displayFd = dup(fds[1]); // without close-on-exec: the server writes to it
        const int devNull = open("/dev/null", O_WRONLY);
        if (displayFd < 0 || devNull < 0)
            _exit(1);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(displayFd);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeLimit;
    bool complete = false;
    while (!complete) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p { fds[0], POLLIN, 0 };
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char c = 0;
        const ssize_t n = read(fds[0], &c, 1);
        if (n <= 0)
            break; // the server ended without a display
        if (c == '\n')
            complete = !number.empty();
        else
            number += c;
    }
    close(fds[0]);
    if (!complete) {
        stopXvfb(server);
        return {};
    }
    server.display = ':' + number;
    return server;
}

#ifdef TIRVANA_X11_WINDOW_MANAGER
/// Starts the window manager on the display in DISPLAY; its pid, or -1.
pid_t startWindowManager()
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(1);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    execlp(TIRVANA_X11_WINDOW_MANAGER, TIRVANA_X11_WINDOW_MANAGER, "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
}

/// True once a window manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRuns()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const char* name = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!atom)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, false, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    std::free(atom);
    return runs;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const Server server = startXvfb();
    if (server.display.empty()) {
        std::fprintf(stderr, "x11 tests: Xvfb did not start within %lld s\n",
                     static_cast<long long>(kStartTimeLimit.count()));
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    fakes::prepareHeadlessEnvironment();
    int result = 1;
    {
        App app(argc, argv);
        fakes::installGuiFakes();
#ifdef TIRVANA_X11_WINDOW_MANAGER
        const pid_t manager = startWindowManager();
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeLimit;
        bool managed = false;
        while (manager > 0 && !(managed = windowManagerRuns()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (managed) {
            QGuiApplication::processEvents();
            result = RUN_ALL_TESTS();
        } else {
            std::fprintf(stderr, "x11 tests: %s did not start within %lld s\n", TIRVANA_X11_WINDOW_MANAGER,
                         static_cast<long long>(kStartTimeLimit.count()));
        }
        if (manager > 0) {
            kill(manager, SIGTERM);
            if (!waitForExit(manager, kStopTimeLimit)) {
                kill(manager, SIGKILL);
                waitForExit(manager, kStopTimeLimit);
            }
        }
#else
        result = RUN_ALL_TESTS();
#endif
    }
    stopXvfb(server);
    return result;
}
