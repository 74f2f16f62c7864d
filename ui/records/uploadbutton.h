#pragma once

#include "platform/stage/Clip.h"

/// The button that sends the unsent study plans.
class uploadbutton : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(UploadButtonBase)

public:
    enum class State { Idle = 1 };

protected:
    void init() override;

private:
    void clickme();
};
