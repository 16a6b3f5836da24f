#pragma once
// Controls of the run screens as their layouts make them: context labels hidden until placed,
// touch buttons without keyboard focus, places in twips.
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace runwidgets {

// A context label; it stays hidden until the layout places and shows it.
template <class Label>
Label* label(QWidget* form, const char* name);

QPushButton* button(QWidget* form, const char* name, const QString& caption);

// Sets the widget's place, given in twips.
void place(QWidget* widget, const QRect& twips);

}  // namespace runwidgets

#include <QLabel>

template <class Label>
Label* runwidgets::label(QWidget* form, const char* name) {
    auto* created = new Label(form);
    created->setObjectName(QLatin1String(name));
    created->setVisible(false);
    return created;
}
