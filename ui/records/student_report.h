#pragma once

#include "ui/records/ReportClip.h"

/// Covers the whole stage with the school's report for as long as it exists.
class student_report : public ReportClip {
    Q_OBJECT
    QML_NAMED_ELEMENT(Student_report)

protected:
    void init() override;
};
