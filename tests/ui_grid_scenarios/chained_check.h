// ChainCheck: a scenario's check chained onto an event of the grid: the check sees the event's arguments after
// the sender, then the handler bound before runs with them.
#pragma once

#include <utility>

namespace ui::scenarios {

template <class Event, class Check>
void ChainCheck(Event& event, Check check) {
  event = [check, prior = event](auto* sender, auto&&... args) {
    check(args...);
    if (prior) prior(sender, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace ui::scenarios
