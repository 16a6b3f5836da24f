#include "platform/forms.h"

#include "platform/text_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <map>

namespace {
std::map<std::type_index, QPointer<QWidget>>& registry() {
    static std::map<std::type_index, QPointer<QWidget>> forms;
    return forms;
}

void dispose(QWidget* form) {
    if (form == nullptr) return;
    form->hide();
    form->deleteLater();
}
}  // namespace

QList<QWidget*> Forms::loadedForms() {
    QList<QWidget*> out;
    for (const auto& [type, slot] : registry())
        if (!slot.isNull()) out << slot.data();
    return out;
}

void Forms::loaded(QWidget* form) { textfit::keep(form); }

QPointer<QWidget>& Forms::slotFor(std::type_index type) { return registry()[type]; }

void Forms::unload(std::type_index type) {
    QPointer<QWidget>& slot = slotFor(type);
    QWidget* form = slot.data();
    slot.clear();
    dispose(form);
}

void Forms::unload(QWidget* form) {
    for (auto& [type, slot] : registry()) {
        if (slot.data() == form) slot.clear();
    }
    dispose(form);
}

void Forms::unloadAll() {
    for (auto& [type, slot] : registry()) {
        QWidget* form = slot.data();
        slot.clear();
        dispose(form);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
