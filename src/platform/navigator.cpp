#include "platform/navigator.h"

#include <map>

namespace navigation {

namespace {

std::map<Screen, Destination>& destinations() {
    static std::map<Screen, Destination> registry;
    return registry;
}

const Destination* destinationOf(Screen screen) {
    const auto it = destinations().find(screen);
    return it == destinations().end() || !it->second.load ? nullptr : &it->second;
}

}  // namespace

void registerScreen(Screen screen, Destination destination) { destinations()[screen] = std::move(destination); }

QWidget* screen(Screen screen) {
    const Destination* destination = destinationOf(screen);
    return destination ? &destination->load() : nullptr;
}

bool open(Screen screen) {
    const Destination* destination = destinationOf(screen);
    if (!destination) return false;
    bringToFront(destination->load());
    if (destination->arrive) destination->arrive();
    return true;
}

bool show(Screen screen) {
    QWidget* window = navigation::screen(screen);
    if (!window) return false;
    bringToFront(*window);
    return true;
}

bool mayEndProgram() {
    for (const auto& [screen, destination] : destinations())
        if (destination.mayEnd && !destination.mayEnd()) return false;
    return true;
}

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace navigation
