// TextShadow: on a text object placed just under another text, a darker copy that follows whatever the
// game writes into the other one, so a light colour (yellow) still reads on a white label.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace content {

class TextShadow : public platform::Component {
public:
    // `word` is the text to follow; this object's own Text is the shadow.
    explicit TextShadow(platform::Text& word) : word_(&word) {}

protected:
    void Update() override;

private:
    platform::Ref<platform::Text> word_;
};

}  // namespace content
