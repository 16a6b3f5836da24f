#include "support/displays.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>

namespace testenv {

void simulateDisplays(std::initializer_list<Display> displays) {
    QJsonArray screens;
    int left = 0;
    for (const Display& d : displays) {
        screens.append(QJsonObject{{"name", QString::fromUtf8(d.name)},
                                   {"x", left},
                                   {"y", 0},
                                   {"width", d.width},
                                   {"height", d.height},
                                   {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96},
                                   {"dpr", 1.0}});
        left += d.width;
    }
    // The platform reads the file while the application is made; it lives as long as the test.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("displays.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

QScreen* display(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    qWarning("no simulated display %s", qPrintable(name));
    return nullptr;
}

}  // namespace testenv
