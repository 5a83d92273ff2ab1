// LetterComplete: the short praise overlay between items; picks a praise each time it becomes active.
#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"

namespace platform {
class Text;
}

class LetterComplete : public platform::Component {
public:
    static constexpr std::array<std::string_view, 10> SUB_TXTS = {
        "GOOD JOB!", "EXCELLENT!", "HATS OFF!",  "PERFECT!",   "SUPER!",
        "AWESOME!",  "GREAT!",     "FANTASTIC!", "WELL DONE!", "BRILLIANT!",
    };
    platform::Text* _text = nullptr;

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void OnEnable() override;
};
