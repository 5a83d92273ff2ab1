// One row of a narration timing table: where one spoken item lies in its category's narration clip.
#pragma once

namespace vocabulary {

// Seconds from the beginning of the clip. Neighbouring rows may overlap slightly at their edges.
struct NarrationRow {
    double start;
    double end;
};

}  // namespace vocabulary
