#pragma once

// A request's action name to the member function that serves it. Each
// service and handler declares its own table; one lookup serves them all, so
// a new action is one row, never a new branch:
//
//   std::span<const BatteryService::Action> BatteryService::actions() {
//       static constexpr Action kActions[] = {{"status", &BatteryService::status}, ...};
//       return kActions;
//   }
//   if (!runAction(*this, actions(), payload.action, payload, sendResponse)) ...

#include <functional>
#include <span>
#include <string_view>
#include <utility>

namespace zuv {

template <class Member>
struct ActionEntry {
    std::string_view name;
    Member member;
};

// Calls the member the table names for `action` (matched exactly) on `owner`;
// false, calling nothing, when the table has no such action.
template <class Owner, class Member, class... Args>
bool runAction(Owner& owner, std::span<const ActionEntry<Member>> table, std::string_view action,
               Args&&... args) {
    for (const auto& entry : table) {
        if (entry.name == action) {
            std::invoke(entry.member, owner, std::forward<Args>(args)...);
            return true;
        }
    }
    return false;
}

}  // namespace zuv
