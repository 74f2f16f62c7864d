#pragma once

#include "platform/stage/Clip.h"

/// The root's `closeMC`, which the player brings into view with a movie.
class CloseControl : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(CloseControlBase)

protected:
    void init() override;
};
