#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/physics/physics.h"

namespace Engine {

void ContactSource::OnEnable() {
  ownSerial = ++App().physics().lastSerial;
  startFrame = App().time.frame;
}

bool Contacts::Pair::IsLive() const {
  return first && second && std::pair(first->serial(), second->serial()) == serials;
}

void Contacts::Add(ContactSource& a, ContactSource& b) {
  if (a.serial() > b.serial()) return Add(b, a);
  added.push_back({{a.serial(), b.serial()}, a, b});
}

void Contacts::Commit() {
  std::ranges::sort(added, {}, &Pair::serials);
  // Exits go first: who steps from one zone into the next is never in both.
  QueueMissing(touching, added, /*entered=*/false);
  QueueMissing(added, touching, /*entered=*/true);
  touching.swap(added);
  added.clear();
}

void Contacts::QueueMissing(const std::vector<Pair>& all, const std::vector<Pair>& others, bool entered) {
  for (const Pair& pair : all) {
    if (!std::ranges::binary_search(others, pair.serials, {}, &Pair::serials)) {
      notices.push_back({pair, entered});
    }
  }
}

void Contacts::Deliver() {
  size_t held = 0;
  for (const Notice& notice : notices) {
    if (!notice.pair.IsLive()) continue;
    const ContactSource &first = *notice.pair.first, &second = *notice.pair.second;
    // The second is the newer. A whole update has run only when the frame after its first is over.
    if (App().time.frame < second.startFrame + 2) {
      notices[held++] = notice;
      continue;
    }
    Send(notice, first, second);
    Send(notice, second, first);
  }
  notices.resize(held);
}

void Contacts::Send(const Notice& notice, const ContactSource& to, const ContactSource& other) const {
  const Callback callback = to.trigger || other.trigger
                                ? (notice.entered ? callbacks.triggerEnter : callbacks.triggerExit)
                                : (notice.entered ? callbacks.collisionEnter : callbacks.collisionExit);
  // By index: a handler may add a behaviour.
  for (size_t i = 0; notice.pair.IsLive() && i < to.object().behaviours().size(); ++i) {
    Behaviour& listener = *to.object().behaviours()[i];
    if (listener.IsRunning()) listener.Guarded([&] { (listener.*callback)(other.object()); });
  }
}

}  // namespace Engine
