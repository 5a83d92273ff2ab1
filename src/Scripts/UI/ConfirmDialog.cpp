/*
 * Stores the pressed button's answer in the static result, which Level_UI_Controller's dialog
 * routine sets to NONE beforehand and then polls once a frame.
 */
#include "UI/ConfirmDialog.h"

#include "platform/component_fields.h"
#include "platform/engine.h"

void ConfirmDialog::OnYesBtnPressed() {
    result = YES;
    GetEngine().GetLog().Debug("ON YES!!");
}

void ConfirmDialog::OnCancelBtnPressed() {
    result = CANCEL;
    GetEngine().GetLog().Debug("ON NO!!");
}

void ConfirmDialog::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("NONE", NONE);
    inspector.Field("YES", YES);
    inspector.Field("CANCEL", CANCEL);
    inspector.Field("result", result);
}
