// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kd72::ui {

namespace {

// Milliseconds since this process was started, from /proc.
double millisecondsSinceStart()
{
    // Field 22 of /proc/self/stat is the process start time in clock ticks since boot; the loop
    // stops with that field in `field`.
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {}
    const double startTicks = std::stod(field);
    timespec now{};
    // CLOCK_BOOTTIME counts from boot, the same origin as the start time, so the difference is the
    // time since the process started.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    // Ticks become milliseconds by the clock-tick rate: at 100 ticks a second, a start at 250
    // ticks is 2500 ms after boot.
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long residentKilobytes()
{
    // VmRSS is given in kB; 0 is returned when the line is not found.
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter removes itself at once, so only the first paint schedules the report.
            watched->removeEventFilter(this);
            // After the paint event has been handled and flushed.
            QTimer::singleShot(0, [] {
                std::printf("first-paint-ms %.1f\nrss-kb %ld\n", millisecondsSinceStart(), residentKilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // The paint event is never consumed; the window paints as usual.
        return false;
    }
};

}  // namespace

// The filter is a child of the window, so it is deleted with it.
void quitAfterFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaint(&window)); }

}  // namespace kd72::ui
