#pragma once
// Controls as the screens' layouts make them: labels hidden until placed, touch buttons without
// keyboard focus, places in twips.
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace screenwidgets {

// A label that stays hidden until the layout places and shows it.
template <class Label>
Label* label(QWidget* form, const char* name);

QPushButton* button(QWidget* form, const char* name, const QString& caption);

// Sets the widget's place, given in twips.
void place(QWidget* widget, const QRect& twips);

}  // namespace screenwidgets

#include <QLabel>

template <class Label>
Label* screenwidgets::label(QWidget* form, const char* name) {
    auto* created = new Label(form);
    created->setObjectName(QLatin1String(name));
    created->setVisible(false);
    return created;
}
