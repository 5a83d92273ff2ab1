// ConfirmDialog: the yes / cancel answer of the restart dialog, kept process-wide.
#pragma once

#include "platform/component.h"

class ConfirmDialog : public platform::Component {
public:
    static constexpr int NONE = 0;
    static constexpr int YES = 1;
    static constexpr int CANCEL = 2;
    inline static int result = NONE;

    void OnYesBtnPressed();
    void OnCancelBtnPressed();

    void Inspect(platform::Inspector& inspector) const override;
};
