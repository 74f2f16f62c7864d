#pragma once

#include <QString>

#include <stdexcept>

/// Something that stops the work, told as "subject: problem".
class Failure : public std::runtime_error {
public:
    Failure(const QString& subject, const QString& problem)
        : std::runtime_error((subject + ": " + problem).toStdString())
    {
    }
};
