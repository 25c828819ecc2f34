#pragma once

// Helpers shared by the window application's tests: an event log, the window's on-screen pixels
// and a private X server for tests that move the pointer or the focus.
#include "EVT/EVT.h"
#include "Game/GLFWApp/GLFWApp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace GLFWAppTest {

using Log = std::vector<std::string>;

// The event as its name and the fields the tests look at.
inline std::string describe(const EVT::I_Event* e) {
    std::string text = EVT::EventStrings::instance().toName(e->type);
    switch (e->type) {
    case EVT::ET_KEY: {
        const auto* key = static_cast<const EVT::Event_Key*>(e);
        text += " " + std::to_string(static_cast<unsigned char>(key->key)) +
                (key->pressed ? " down" : " up") + " mods " + std::to_string(key->modifiers);
        break;
    }
    case EVT::ET_MOUSE: {
        const auto* mouse = static_cast<const EVT::Event_Mouse*>(e);
        text += " " + std::to_string(mouse->x) + "," + std::to_string(mouse->y) + " button " +
                std::to_string(mouse->button) + (mouse->pressed ? " down" : " up");
        break;
    }
    case EVT::ET_SCREEN: {
        const auto* screen = static_cast<const EVT::Event_Screen*>(e);
        text += " " + std::to_string(screen->width) + "x" + std::to_string(screen->height);
        break;
    }
    case EVT::ET_ENTERLEAVE:
        text += static_cast<const EVT::Event_EnterLeave*>(e)->active ? " 1" : " 0";
        break;
    case EVT::ET_CHAR:
        if (const auto* typed = dynamic_cast<const EVT::Event_Char*>(e)) {
            text += " " + std::to_string(typed->codePoint);
        }
        break;
    default:
        break;
    }
    return text;
}

// Logs every event of the given types.
class Recorder : public EVT::I_EventConsumer {
public:
    explicit Recorder(std::initializer_list<int> types = {EVT::ET_SHUTDOWN, EVT::ET_SCREEN,
                                                          EVT::ET_KEY, EVT::ET_MOUSE}) {
        for (int type : types) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~Recorder() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override { log.push_back(describe(event)); }

    Log log;
};

inline std::unique_ptr<Game::GLFWApp> openApp(const std::string& title = "tarvel GLFWApp test",
                                              int width = 128, int height = 96,
                                              unsigned long clearColor = 0x000000FFUL) {
    return std::make_unique<Game::GLFWApp>(title, width, height, false, clearColor, true, nullptr,
                                           nullptr);
}

// The first line a shell command prints, without its line end.
inline std::string firstLine(const std::string& command) {
    std::string line;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, out)) {
            line = buffer;
        }
        pclose(out);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

// The X window whose title is exactly the given one, found the way a user's tools find it.
inline std::string windowId(const std::string& title) {
    return firstLine("xdotool search --name '^" + title + "$' 2>/dev/null");
}

// What the X server shows of a window at (x, y), counted from the top left, as "#RRGGBB".
inline std::string shownPixel(const std::string& windowId, int x, int y) {
    const std::string line =
        firstLine("import -window " + windowId + " -crop 1x1+" + std::to_string(x) + "+" +
                  std::to_string(y) + " -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\\{6\\}'");
    return line;
}

// A private X server for the test's lifetime, so that no other test's windows take the focus
// and no other test moves the pointer. Build it before the window and let it outlive it.
class PrivateDisplay {
public:
    PrivateDisplay() {
        if (const char* display = std::getenv("DISPLAY")) {
            m_oldDisplay = display;
            m_hadDisplay = true;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe for Xvfb";
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // Xvfb goes with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&pfd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~PrivateDisplay() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_hadDisplay) {
            setenv("DISPLAY", m_oldDisplay.c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

private:
    pid_t m_pid = -1;
    std::string m_oldDisplay;
    bool m_hadDisplay = false;
};

} // namespace GLFWAppTest
