#pragma once

#include "ui/account/Flow.h"

#include <QString>

/// The page on which a teacher who has just registered names up to five classes.
class ClassesFlow : public Flow {
public:
    using Flow::Flow;

    /// Shows the page, without rows.
    void initBtn_addclass(const QString& email, const QString& teacherId);

private:
    AccountCard& card() const;

    void onAddclassClick();
    void closeme();
    void onSubmitclassClick();

    QString m_schoolemail;
    QString m_schoolid;
    int m_classcount = 0;
};
