/*
 * Sets the guide's two pictures and its line once at start, for the numbers and shapes variants.
 * With letters neither branch runs, and nothing is changed.
 */
#include "Letters_1/Letter_1_Guide.h"

#include "UI/LevelGuide.h"
#include "Util/Utils.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

// Sets the size along with the sprite, since the variants use different layout sizes. The image's
// object must carry a RectTransform.
void Show(platform::Image& image, const platform::Sprite* sprite, platform::Vec2 size) {
    image.sprite = sprite;
    image.Object().GetComponent<platform::RectTransform>()->SetSize(size);
}

}  // namespace

void Letter_1_Guide::Start() {
    // Text and voice take the same SpokenLine, so what is shown and what is said cannot differ.
    const auto say = [this](vocabulary::GuidePhrase phrase) {
        const vocabulary::SpokenLine line = vocabulary::GuideLine(phrase);
        _subText->text = line.Text();
        _levelGuide->line = line;
    };
    if (Utils::IsLevelNumberOne()) {
        say(vocabulary::GuidePhrase::MOVE_THE_NUMBER);
        Show(*_solidImg, _numberSolid, kNumberSolidSize);
        Show(*_outlineImg, _numberOutline, kNumberOutlineSize);
    } else if (Utils::IsLevelShapeOne()) {
        say(vocabulary::GuidePhrase::MOVE_THE_SHAPE);
        Show(*_solidImg, _shapeSolid, kShapeSolidSize);
        Show(*_outlineImg, _shapeOutline, kShapeOutlineSize);
    }
}
