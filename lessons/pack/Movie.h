#pragma once

#include "lessons/pack/Templates.h"
#include "lessons/plan/Assets.h"
#include "lessons/plan/Lesson.h"
#include "lessons/voice/Studio.h"

/// Finished sounds, by address.
using Tracks = QMap<QString, Track>;

/// A planned lesson on its way to becoming a movie.
class Movie {
public:
    /// Finds the lesson's templates and assets, and orders those that the templates name.
    Movie(const Lesson& lesson, const Templates& templates, Assets& assets);

    const QString& path() const { return m_lesson.path; }
    /// The addresses of the sounds that it holds.
    const QSet<QString>& sounds() const { return m_sounds; }

    /// All its files, by name.
    QMap<QString, QByteArray> files(const Tracks& tracks) const;

private:
    Lesson m_lesson;
    QMap<QString, QByteArray> m_templates;
    QMap<QString, QString> m_pictures;
    QMap<QString, QByteArray> m_drawings;
    QSet<QString> m_sounds;
};
