#pragma once
// One instance per form, created (loaded) when first touched. Unloading destroys the widget;
// what a form publishes for its callers (an answer, a typed value) lives in static members and
// so outlives it, as callers read a dialog's answer right after it closed. Every form keeps
// its labels' and buttons' texts whole (text_fit.h).
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <utility>

class Forms {
public:
    template <class F>
    static F& get() {
        QPointer<QWidget>& slot = slotFor(typeid(F));
        if (slot.isNull()) {
            F* form = new F();
            slotFor(typeid(F)) = form;
            loaded(form);
        }
        return *static_cast<F*>(slot.data());
    }

    // Loads F made from args: a form that works on what its opener hands it (a run, a place).
    // A loaded F is unloaded first, so that a form left loaded by another opener never acts
    // on that opener's data.
    template <class F, class... Args>
    static F& load(Args&&... args) {
        unload(typeid(F));
        F* form = new F(std::forward<Args>(args)...);
        slotFor(typeid(F)) = form;
        loaded(form);
        return *form;
    }

    template <class F>
    static bool isLoaded() {
        return !slotFor(typeid(F)).isNull();
    }

    // Every loaded form that is an F (of F's class or one derived from it).
    template <class F>
    static QList<F*> loadedAs() {
        QList<F*> out;
        for (QWidget* form : loadedForms())
            if (F* f = qobject_cast<F*>(form)) out << f;
        return out;
    }

    // Unloads: hides the window and destroys it once control is back in the event loop, so a
    // form may unload itself from one of its own handlers.
    template <class F>
    static void unload() {
        unload(typeid(F));
    }
    static void unload(QWidget* form);

    // Tests: unload every form and destroy them at once.
    static void unloadAll();

private:
    static QList<QWidget*> loadedForms();
    static void loaded(QWidget* form);
    static QPointer<QWidget>& slotFor(std::type_index type);
    static void unload(std::type_index type);
};
