/*
 * Spreads numbered bands over the calling thread and pooled helpers through one shared atomic
 * counter: whoever finishes early takes the next number.
 */
#include "canvas/baender.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace zw {

int zeichenFaeden() { return std::clamp(QThread::idealThreadCount(), 1, hoechstensZeichenFaeden); }

Baender::Baender() = default;

Baender::~Baender() = default;

void Baender::verteile(int anzahl, int faeden, const std::function<void(int)>& band) {
    std::atomic<int> naechstes{0};
    auto arbeite = [&] {
        for (int i = naechstes.fetch_add(1); i < anzahl; i = naechstes.fetch_add(1)) band(i);
    };
    // The caller works too: 10 bands on 4 threads need 3 helpers, one band needs none.
    const int helfer = std::min(anzahl, faeden) - 1;
    QSemaphore fertig;
    if (helfer > 0) {
        if (!helfer_) {
            helfer_ = std::make_unique<QThreadPool>();
            // Waiting helpers sleep until the next pass instead of waking to retire.
            helfer_->setExpiryTimeout(-1);
        }
        helfer_->setMaxThreadCount(helfer);
        for (int k = 0; k < helfer; ++k)
            helfer_->start([&] {
                arbeite();
                fertig.release();
            });
    }
    arbeite();
    // Helpers hold references to this frame's locals, so it must not return before each has
    // released once.
    fertig.acquire(std::max(0, helfer));
}

}  // namespace zw
