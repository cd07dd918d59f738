#include "ui/RerenderRequests.h"

#include <vector>

#include <QTimer>

namespace zuv::ui {
namespace {

struct Requests {
    std::vector<std::weak_ptr<std::function<void()>>> observers;
    bool pending = false;
};

Requests& requests() {
    static Requests shared;
    return shared;
}

void answer() {
    Requests& all = requests();
    all.pending = false;
    std::erase_if(all.observers, [](const auto& weak) { return weak.expired(); });
    // A copy: an observer may observe anew or drop its token while called.
    const auto observers = all.observers;
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock()) (*observer)();
    }
}

}  // namespace

void requestRerender() {
    Requests& all = requests();
    if (all.pending) return;
    all.pending = true;
    QTimer::singleShot(0, [] { answer(); });
}

std::shared_ptr<void> observeRerenderRequests(std::function<void()> observer) {
    auto held = std::make_shared<std::function<void()>>(std::move(observer));
    requests().observers.push_back(held);
    return held;
}

}  // namespace zuv::ui
