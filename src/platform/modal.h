#pragma once
// Showing a form modally. In the terminal this runs a local event loop until the form hides
// or is destroyed. Tests switch on scripting and queue actions: the form is shown, the next
// action acts on it (clicks its buttons), and the call returns without any event loop.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace modal {

void show(QWidget& form);

// Shows form modally and returns what it left in answer, which is emptied first: a form closed
// without answering answers nothing.
template <class T>
std::optional<T> answerOf(QWidget& form, std::optional<T>& answer) {
    answer.reset();
    show(form);
    return answer;
}

namespace script {
using Action = std::function<void(QWidget&)>;
void begin();
void end();
bool active();
// The next modal showing runs this action; a form left visible by it is then hidden.
void onNext(Action action);
// The class names (QMetaObject) of the forms shown modally so far.
QStringList shownForms();
}  // namespace script

}  // namespace modal
