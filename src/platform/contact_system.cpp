/*
 * Compares the area pairs that overlap now with those kept from the previous step. Vanished pairs
 * get their exit calls first, then current pairs get enter or stay, each side in turn. Shapes are
 * measured before any call, so a hook that moves an object affects the next step's overlaps, not
 * this one's.
 */
#include "contact_system.h"

#include <algorithm>
#include <vector>

#include "engine.h"

namespace platform {

// Sends one contact call to every enabled component of `area`'s object while it stays active.
void ContactSystem::Send(Phase phase, TriggerArea* area, TriggerArea* other) {
    // If either area is gone, neither side gets the call, exits included.
    if (!area || !other) return;
    SceneObject& object = area->Object();
    std::vector<Ref<Component>> targets;
    // The targets are gathered before any hook runs, because a hook may change the object's
    // component list during the walk.
    for (const auto& owned : object.Components()) targets.emplace_back(owned.get());
    for (const Ref<Component>& target : targets) {
        if (!target || !target->Enabled() || !object.ActiveInHierarchy()) continue;
        switch (phase) {
            case Phase::Enter:
                target->OnTriggerEnter(*other);
                break;
            case Phase::Stay:
                target->OnTriggerStay(*other);
                break;
            case Phase::Exit:
                target->OnTriggerExit(*other);
                break;
        }
    }
}

void ContactSystem::Step(Engine& engine) {
    std::vector<TriggerArea*> areas;
    for (TriggerArea* area : engine.TriggerAreas()) {
        if (area->IsActiveAndEnabled()) areas.push_back(area);
    }

    std::vector<WorldArea> shapes;
    shapes.reserve(areas.size());
    for (const TriggerArea* area : areas) shapes.push_back(area->InWorld());

    std::map<Key, Contact> now;
    std::vector<Key> begun;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // Starting at i + 1 tests each pair once: four areas make six tests.
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (&areas[i]->Object() == &areas[j]->Object() || !shapes[i].Overlaps(shapes[j])) continue;
            // The key follows list order, so a pair is recognised again only while the engine
            // lists its two areas in the same order.
            const Key key{areas[i]->CreationIndex(), areas[j]->CreationIndex()};
            now.emplace(key, Contact{areas[i], areas[j]});
            if (!contacts_.contains(key)) begun.push_back(key);
        }
    }

    const std::map<Key, Contact> before = std::move(contacts_);
    // Stored before the calls, while the loops below walk local maps, so a hook that calls Reset
    // does not disturb them.
    contacts_ = now;
    // Switched-off areas were left out of `areas`, so their contacts end here too.
    for (const auto& [key, contact] : before) {
        if (now.contains(key)) continue;
        Send(Phase::Exit, contact.a.Get(), contact.b.Get());
        Send(Phase::Exit, contact.b.Get(), contact.a.Get());
    }
    for (const auto& [key, contact] : now) {
        const Phase phase = before.contains(key) ? Phase::Stay : Phase::Enter;
        // A call made earlier in this step may have switched either area off.
        if (!contact.a || !contact.b || !contact.a->IsActiveAndEnabled() || !contact.b->IsActiveAndEnabled())
            continue;
        Send(phase, contact.a.Get(), contact.b.Get());
        if (contact.a && contact.b) Send(phase, contact.b.Get(), contact.a.Get());
    }
}

}  // namespace platform
