/*
 * Copies the followed text into this object's own Text on update, writing only when they differ.
 */
#include "content/text_shadow.h"

#include "platform/scene_object.h"
#include "platform/text.h"

namespace content {

void TextShadow::Update() {
    auto* shadow = Object().GetComponent<platform::Text>();
    if (!shadow || !word_) return;
    if (shadow->text != word_->text) shadow->text = word_->text;
}

}  // namespace content
