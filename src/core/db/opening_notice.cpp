#include "core/db/opening_notice.h"

namespace opening_notice {
namespace {

Listener& listener() {
    static Listener current;
    return current;
}

}  // namespace

Listening::Listening(Listener listener) { opening_notice::listener() = std::move(listener); }

Listening::~Listening() { listener() = nullptr; }

void tell(const QString& text) {
    if (listener()) listener()(text);
}

}  // namespace opening_notice
