#pragma once

#include "ui/account/Flow.h"

#include <QString>

class QJsonArray;

/// The page on which a student who has just registered finds a teacher's classes and joins one.
class LinkFlow : public Flow {
public:
    using Flow::Flow;

    /// Shows the page, with no class chosen.
    void initBtn_linkteacher(const QString& email);
    void combochangeHandler();

private:
    AccountCard& card() const;

    void searchclass();
    void showAnswer(const QString& text);
    void showClasses(const QJsonArray& classes);
    void onSubmitclassClick2();

    QString m_schoolemail;
    QString m_classidchoose;
};
