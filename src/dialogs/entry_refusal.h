#pragma once
// How the screens refuse what an operator typed or a scanner read before it is saved: the
// message dialog says why, and nothing is saved.
#include <QString>

namespace entered {

// Shows the refusal in the message dialog; returns once the operator has confirmed it.
void showRefusal(const QString& refusal);

}  // namespace entered
