#include "dialogs/screen_widgets.h"

#include "dialogs/look.h"

#include <QPushButton>

namespace screenwidgets {

QPushButton* button(QWidget* form, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, form);
    created->setObjectName(QLatin1String(name));
    created->setFont(look::gulim(14));
    created->setFocusPolicy(Qt::NoFocus);
    return created;
}

void place(QWidget* widget, const QRect& twips) { widget->setGeometry(look::twips(twips)); }

}  // namespace screenwidgets
