#pragma once

#include "ui/records/ReportClip.h"

/// The sliding report panel: its handle opens the current user's report over the main screen, and closes it.
class reportframe : public ReportClip {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReportPanelBase)

public:
    /// The opening comes to rest on `Open`; the closing runs on into `Closed`.
    enum Phase { Closed = 1, Opening = 2, Open = 14, Closing = 15 };
    Q_ENUM(Phase)

protected:
    void init() override;

private:
    void clickme();
};
