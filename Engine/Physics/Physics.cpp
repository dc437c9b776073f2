#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Physics/Trigger.h"

namespace Engine {
namespace {

struct Contact {
    bool operator==(const Contact&) const = default;

    Ref<Trigger> Probe;
    Ref<Trigger> Other;
};

struct World {
    std::vector<Trigger*> Triggers;
    std::vector<Contact> Contacts;
    std::vector<Contact> PreviousContacts;
    bool IsStepping = false;
    /// The triggers' shapes in the world during a step, kept from step to step for their capacity.
    std::vector<Trigger::Capsule> Shapes;
};

using Handle = void (ITriggerHandler::*)(Trigger&);

void Tell(Trigger& trigger, Trigger& other, Handle handle) {
    const Object& object = trigger.GetObject();
    // By index: a handler may add behaviours.
    for (size_t i = 0; i < object.Behaviours().size(); ++i) {
        if (auto* handler = dynamic_cast<ITriggerHandler*>(object.Behaviours()[i].get())) {
            Guard([&] { (handler->*handle)(other); });
        }
    }
}

void TellBoth(const Contact& contact, Handle handle) {
    Tell(*contact.Probe, *contact.Other, handle);
    Tell(*contact.Other, *contact.Probe, handle);
}

void FindContacts(const std::vector<Trigger*>& triggers, std::vector<Trigger::Capsule>& shapes,
                  std::vector<Contact>& contacts) {
    // Nothing is told of a contact until all are found, so each shape is worked out once.
    shapes.clear();
    if (std::ranges::none_of(triggers, &Trigger::IsProbe)) return;
    for (const Trigger* trigger : triggers) shapes.push_back(trigger->WorldShape());

    for (size_t i = 0; i < triggers.size(); ++i) {
        if (!triggers[i]->IsProbe()) continue;
        for (size_t j = 0; j < triggers.size(); ++j) {
            const bool isAlreadyTested = j <= i && triggers[j]->IsProbe();
            if (!isAlreadyTested && shapes[i].Overlaps(shapes[j])) contacts.push_back({triggers[i], triggers[j]});
        }
    }
}

bool IsAmong(const Contact& contact, const std::vector<Contact>& contacts) {
    return std::ranges::find(contacts, contact) != contacts.end();
}

} // namespace

void Physics::Add(Trigger& trigger) { Immortal<World>().Triggers.push_back(&trigger); }

void Physics::Remove(Trigger& trigger) {
    World& world = Immortal<World>();
    std::erase(world.Triggers, &trigger);
    if (world.IsStepping) return;
    // Between steps, the contacts are those that were told of. They end now, while both sides can still be told:
    // a trigger that is on its way out would be gone by the next step, and its partner would never hear of it.
    for (Contact& contact : world.Contacts) {
        const bool isEnded = contact.Probe.Get() == &trigger || contact.Other.Get() == &trigger;
        if (isEnded && contact.Probe && contact.Other)
            TellBoth(std::exchange(contact, {}), &ITriggerHandler::OnTriggerExit);
    }
}

void Physics::Step() {
    auto& [triggers, contacts, previous, isStepping, shapes] = Immortal<World>();
    isStepping = true;
    previous.swap(contacts);
    contacts.clear();
    FindContacts(triggers, shapes, contacts);

    for (const Contact& contact : previous) {
        if (contact.Probe && contact.Other && !IsAmong(contact, contacts)) {
            TellBoth(contact, &ITriggerHandler::OnTriggerExit);
        }
    }
    for (Contact& contact : contacts) {
        if (IsAmong(contact, previous)) continue;
        // An earlier contact of this step may have switched one of them off; then they never met.
        if (contact.Probe->IsRunning() && contact.Other->IsRunning()) {
            TellBoth(contact, &ITriggerHandler::OnTriggerEnter);
        } else {
            contact = {};
        }
    }
    isStepping = false;
}

} // namespace Engine
