#pragma once

#include "lessons/plan/Assets.h"
#include "lessons/plan/Course.h"
#include "lessons/plan/stories/Illustrator.h"

#include <QJsonArray>

/// Graphemes that follow each other in a word and are taught together: a single one, or a blend.
using Pattern = QList<Spelling>;

/// Where in the word the pattern first occurs, as an index among its spellings; -1 when it does not.
qsizetype findPattern(const Word& word, const Pattern& pattern);

/// Turns the course's words, sounds and phrases into what a movie says and into the faces of its cards.
class Script {
public:
    Script(const Course& course, Assets& assets);

    const Course& course() const { return m_course; }
    Assets& assets() const { return m_assets; }
    const Illustrator& illustrator() const { return m_illustrator; }

    /// An instruction of phrases.txt as it is shown, and as it is said.
    QString caption(const QString& instruction) const;
    QString instruction(const QString& name) const;
    QString remark(const QString& name) const;
    QJsonArray praise() const;

    QString sound(const Spelling& spelling) const;
    QString sound(const Word& word) const;

    /// The picture alone, which says its word when tapped.
    QJsonObject pictureFace(const Word& word) const;
    /// The picture, if there is one, over the word, in which the first of these patterns that it has stands
    /// out.
    QJsonObject wordFace(const Word& word, const QList<Pattern>& patterns = {}) const;
    /// Any word in writing, whether or not the word list has it.
    QJsonObject textFace(const Line& word) const;
    /// A word learnt by sight, which bears the mark that tricky words have wherever a child reads them.
    QJsonObject trickyFace(const Line& word) const;
    QJsonObject tileFace(const Spelling& spelling) const;
    /// A loudspeaker that says this sound, and shows `seen` instead on a device that cannot sound it.
    QJsonObject speakerFace(const QString& sound, const QJsonObject& seen) const;

private:
    const Course& m_course;
    Assets& m_assets;
    Illustrator m_illustrator;
    Block m_instructions;
    Block m_remarks;
};

/// The object with these members added or replaced.
QJsonObject with(QJsonObject object, const QJsonObject& members);
