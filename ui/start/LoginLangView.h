#pragma once

#include "platform/stage/Clip.h"

/// The start screen's language chip. A press opens it for good.
class LoginLangView : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(LanguageChipBase)

protected:
    void init() override
    {
        on(Input::Press, "open", [this] { gotoAndStop(2); });
    }
};
