#pragma once
// What opening the database is busy with when that takes long (the lots' balances prepared, or
// another terminal's preparation waited for), told to whoever listens: the start-up screen shows
// it in place of its "connecting" text. Nobody listening, nothing is told.
#include <QString>

#include <functional>

namespace opening_notice {

using Listener = std::function<void(const QString& text)>;

// While it lives, its listener hears every notice.
class Listening {
public:
    explicit Listening(Listener listener);
    ~Listening();
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

void tell(const QString& text);

}  // namespace opening_notice
