#pragma once

#include "platform/stage/Clip.h"

struct SyllabusModel;

/// The syllabus lesson list: it puts the three type tabs on the root and records the study plan.
class loadlesson : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(SyllabusScreenBase)

protected:
    void init() override;

private:
    void showOrigin(const SyllabusModel& syllabus);
    void showPicture(const QString& bitmapName, const QString& file);
    void showBalance(qint64 balance);
};
