#pragma once

#include "platform/stage/Clip.h"

/// A points pop-up, which its close button parks. `pointsMC2` is the same with one more text in its layout.
class pointsMC : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(PointsPopupBase)

protected:
    void init() override;
};
