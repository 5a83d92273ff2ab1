#include "UI/ConfirmDialog.h"

#include "platform/engine.h"

void ConfirmDialog::OnYesBtnPressed() {
    result = YES;
    GetEngine().GetLog().Debug("ON YES!!");
}

void ConfirmDialog::OnCancelBtnPressed() {
    result = CANCEL;
    GetEngine().GetLog().Debug("ON NO!!");
}
