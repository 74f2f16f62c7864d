#pragma once

#include "ui/records/ReportClip.h"

/// The report menu: one button unfolds it, and its entry shows the current user's report.
class reportframe2 : public ReportClip {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReportMenuBase)

public:
    enum class State { Closed = 1, Menu, Report };

protected:
    void frameEntered() override;

private:
    void showreport();
    void closereport();
};
