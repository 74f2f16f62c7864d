#pragma once

#include "core/data/Modules.h"
#include "platform/stage/Clip.h"

/// The level drop-down, two clips below the menu host. It picks the menu's section, and quits the app.
class level_select : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(LevelSelectBase)

public:
    enum class State { Closed = 1, Open };

protected:
    void frameEntered() override;

private:
    void pick(const Section& section);
};
