#include "Letters_1/Letter_1_Guide.h"

#include "Util/Utils.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

void Show(platform::Image& image, const platform::Sprite* sprite, platform::Vec2 size) {
    image.sprite = sprite;
    image.Object().GetComponent<platform::RectTransform>()->SetSize(size);
}

}  // namespace

void Letter_1_Guide::Start() {
    if (Utils::IsLevelNumberOne()) {
        _subText->text = "Move the number into the outline";
        Show(*_solidImg, _numberSolid, kNumberSolidSize);
        Show(*_outlineImg, _numberOutline, kNumberOutlineSize);
    } else if (Utils::IsLevelShapeOne()) {
        _subText->text = "Move the shape into the outline";
        Show(*_solidImg, _shapeSolid, kShapeSolidSize);
        Show(*_outlineImg, _shapeOutline, kShapeOutlineSize);
    }
}
