#pragma once

#include "lessons/plan/CourseFile.h"
#include "lessons/voice/Take.h"

#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QMap>

/// Takes the planners' orders for pictures and sounds and gives each its address within a movie.
///
/// Ordering is cheap: only what a lesson really holds is made, later. An order that cannot be met throws a
/// CourseError at the place given. Phonemes are those of the CMU dictionary, in either case; a vowel may end
/// in its stress.
class Assets {
public:
    struct Order {
        Take take;
        QString place;
    };

    Assets(const QDir& lessons, const QDir& pictureSet);

    /// The SVG of that name from lessons/art/ or any folder below it, or else from the picture set.
    QString picture(const QString& name, const QString& place);

    /// The file that `picture` would take, for a planner that draws with it.
    QString pictureFile(const QString& name, const QString& place) const;

    /// A picture that a planner has drawn.
    QString drawing(const QByteArray& svg);

    /// A word said by itself. Without phonemes it is said as in a sentence.
    QString word(const QString& text, const QStringList& phonemes, const QString& place);

    /// A speech sound without a trailing "uh": {"s"}, {"ae"}, or a few run together, such as {"k", "s"}.
    QString pureSound(const QStringList& phonemes, const QString& place);

    QString letterName(QChar letter, const QString& place);

    /// Running speech, such as an instruction. Braces give a word's phonemes: "Big A{ey}."
    QString speech(const QString& text, const QString& place);

    /// The same as {sound, words: [{text}]}, split at spaces. Wherever that object stands in a lesson's data,
    /// packing adds `start` and `end` (ms) to each word. A planner may add keys of its own to both.
    QJsonObject sentence(const QString& text, const QString& place);

    /// A verse sung to the tune, in the form of a sentence whose words also have their `line`. Square
    /// brackets are shown but not sung, and each "~" holds a word over one more note.
    QJsonObject verse(const QStringList& lines, Tune tune, const QString& place);

    /// "right", "wrong", "tap", "page" or "cheer".
    QString effect(const QString& name, const QString& place);

    /// Says how a word that the voice may not know, such as a name, sounds in all later orders.
    void pronounce(const QString& word, const QStringList& phonemes, const QString& place);

    /// The file of each picture ordered, by address.
    const QMap<QString, QString>& pictures() const { return m_pictures; }
    /// The SVG of each drawing, by address.
    const QMap<QString, QByteArray>& drawings() const { return m_drawings; }
    /// Each sound ordered, by address.
    const QMap<QString, Order>& sounds() const { return m_sounds; }

private:
    QList<SpokenWord> splitWords(const QString& text, const QString& place) const;
    QString recording(const QString& name) const;
    QString order(const QString& stem, const Take& take, const QString& place);

    QDir m_pictureSet;
    QHash<QString, QString> m_art;
    QDir m_recordings;
    QHash<QString, QStringList> m_pronunciations;
    QMap<QString, QString> m_pictures;
    QMap<QString, QByteArray> m_drawings;
    QMap<QString, Order> m_sounds;
};
