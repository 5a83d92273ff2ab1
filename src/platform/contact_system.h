// The frame's contact step: begin / continue / end contacts among trigger areas (see trigger_area.h).
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "ref.h"
#include "trigger_area.h"

namespace platform {

class Engine;

class ContactSystem {
public:
    // Finds this frame's overlaps and sends enter, stay and exit calls.
    void Step(Engine& engine);
    // Forgets every contact without calls (scene end).
    void Reset() { contacts_.clear(); }
    std::size_t ContactCount() const { return contacts_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    static void Send(Phase phase, TriggerArea* area, TriggerArea* other);

    using Key = std::pair<std::uint64_t, std::uint64_t>;  // creation indices of the two areas
    struct Contact {
        Ref<TriggerArea> a, b;
    };
    std::map<Key, Contact> contacts_;
};

}  // namespace platform
