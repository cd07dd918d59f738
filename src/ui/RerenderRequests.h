#pragma once

// Asks whoever shows a view tree to render it again: something a view could
// only show as a placeholder has arrived (a downloaded picture). Requests made
// in one turn of the event loop are answered once, in the next. Main thread only.

#include <functional>
#include <memory>

namespace zuv::ui {

void requestRerender();

// Called for each answered request until the returned token is dropped.
[[nodiscard]] std::shared_ptr<void> observeRerenderRequests(std::function<void()> observer);

}  // namespace zuv::ui
