/*
 * Draws a random entry of SUB_TXTS into the text whenever the component is enabled; nothing keeps
 * the same praise from coming twice in a row.
 */
#include "UI/LetterComplete.h"

#include <string>

#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/text.h"

void LetterComplete::OnEnable() {
    const int k = GetEngine().Rand().Range(0, static_cast<int>(SUB_TXTS.size()));
    _text->text = std::string(SUB_TXTS[static_cast<std::size_t>(k)]);
}

void LetterComplete::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("SUB_TXTS", SUB_TXTS);
    inspector.Field("_text", _text);
}
