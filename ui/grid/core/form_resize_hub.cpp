/*
 * Shares one form's OnResize among many subscribers through a static map keyed by the form. The
 * first Subscribe for a form saves its handler in a new entry and installs a Dispatcher; each
 * resize then runs the saved handler and the subscribers in order of subscription. Removing the
 * last subscriber erases the entry, so an entry exists only while somebody is subscribed.
 */
#include "ui/grid/core/form_resize_hub.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "framework/forms/form.h"

namespace ui {
namespace {

struct Subscriber {
  TFormResizeHub::TToken token;
  fw::TNotifyEvent handler;
};

struct FormEntry {
  fw::TNotifyEvent formHandler;
  std::vector<Subscriber> subscribers;
};

std::map<const fw::TCustomForm*, FormEntry>& Entries() {
  static std::map<const fw::TCustomForm*, FormEntry> entries;
  return entries;
}

// One counter serves all forms.
TFormResizeHub::TToken nextToken = 1;

// The handler the hub puts into the form's OnResize; a type of its own so the hub can tell it is still there.
struct Dispatcher {
  // Used only as the map key, never dereferenced here.
  const fw::TCustomForm* form;
  void operator()(fw::TObject* Sender) const {
    auto found = Entries().find(form);
    if (found == Entries().end()) return;
    // A copy, because the handler may cause the entry that stores it to be erased while it runs.
    const fw::TNotifyEvent own = found->second.formHandler;
    if (own) own(Sender);
    // A handler may free a grid (and so unsubscribe it): each token is looked up again before its call.
    std::vector<TFormResizeHub::TToken> tokens;
    // A snapshot: with tokens 1, 2 and 3, if the handler of 1 unsubscribes 2, then 2 is skipped
    // and 3 still runs. One added during the pass waits for the next resize.
    for (const Subscriber& s : found->second.subscribers) tokens.push_back(s.token);
    for (TFormResizeHub::TToken token : tokens) {
      found = Entries().find(form);
      if (found == Entries().end()) return;
      auto& subs = found->second.subscribers;
      auto it = std::find_if(subs.begin(), subs.end(), [token](const Subscriber& s) { return s.token == token; });
      if (it == subs.end()) continue;
      const fw::TNotifyEvent handler = it->handler;
      if (handler) handler(Sender);
    }
  }
};

}  // namespace

TFormResizeHub::TToken TFormResizeHub::Subscribe(fw::TCustomForm* Form, fw::TNotifyEvent Handler) {
  auto [entry, added] = Entries().try_emplace(Form);
  if (added) {
    entry->second.formHandler = Form->OnResize;
    Form->OnResize = Dispatcher{Form};
  }
  const TToken token = nextToken++;
  entry->second.subscribers.push_back(Subscriber{token, std::move(Handler)});
  return token;
}

void TFormResizeHub::Unsubscribe(fw::TCustomForm* Form, TToken Token) {
  auto found = Entries().find(Form);
  if (found == Entries().end()) return;
  auto& subs = found->second.subscribers;
  std::erase_if(subs, [Token](const Subscriber& s) { return s.token == Token; });
  if (!subs.empty()) return;
  // Taken out before the erase destroys the entry holding it.
  fw::TNotifyEvent own = std::move(found->second.formHandler);
  Entries().erase(found);
  if (Form->ComponentState().Contains(fw::csDestroying)) return;
  if (Form->OnResize.target<Dispatcher>() != nullptr) Form->OnResize = std::move(own);
}

int TFormResizeHub::SubscriberCount(const fw::TCustomForm* Form) {
  const auto found = Entries().find(Form);
  return found == Entries().end() ? 0 : static_cast<int>(found->second.subscribers.size());
}

}  // namespace ui
