/*
 * Cuts the text of a course file into lines and headed blocks, while each piece keeps the place
 * that it came from. readBlocks builds on readLines, so blank lines and "#" lines are gone before
 * a heading is looked for. The pieces that split, words, columns and the lookups of Block hand out
 * copy the place of their line, so a complaint raised much later through Line::fail still points
 * at the source.
 */
#include "lessons/plan/CourseFile.h"

#include <QFile>

QList<Line> Line::split(QChar separator) const
{
    QList<Line> parts;
    for (const QString& part : text.split(separator))
        parts.append({part.trimmed(), place});
    return parts;
}

QList<Line> Line::words() const
{
    // Splitting an empty text would give one empty part instead of none, and callers count the
    // words. A single space will do as separator because readLines has already collapsed longer
    // runs.
    return text.isEmpty() ? QList<Line>() : split(' ');
}

QList<Line> Line::columns(int least, int most) const
{
    QList<Line> parts = split('|');
    if (parts.size() < least || parts.size() > most) {
        const QString wanted =
            least == most ? QString::number(least) : QString("%1 to %2").arg(least).arg(most);
        fail(QString("expected %1 columns divided by \"|\", not %2").arg(wanted).arg(parts.size()));
    }
    // Pads with empty parts, so that callers may index up to most - 1: "a" with columns(1, 2)
    // gives "a" and "".
    parts.resize(most, {{}, place});
    return parts;
}

void Line::fail(const QString& problem) const
{
    throw CourseError(place, problem);
}

CourseError::CourseError(const QString& place, const QString& problem)
    : std::runtime_error((place + ": " + problem).toStdString())
{
}

QList<Line> Block::all(const QString& name) const
{
    QList<Line> values;
    for (const Line& line : lines) {
        if (line.text.startsWith(name + ':'))
            values.append({line.text.mid(name.size() + 1).trimmed(), line.place});
    }
    return values;
}

Line Block::one(const QString& name) const
{
    const QList<Line> values = all(name);
    if (values.isEmpty())
        heading.fail(QString("[%1] needs a line \"%2:\"").arg(heading.text, name));
    if (values.size() > 1)
        values[1].fail(QString("[%1] already has a line \"%2:\"").arg(heading.text, name));
    return values.first();
}

QList<Line> Block::words(const QString& name) const
{
    QList<Line> found;
    for (const Line& value : all(name))
        found += value.words();
    return found;
}

void Block::allowOnly(const QStringList& names) const
{
    for (const Line& line : lines) {
        // Without a colon, section() returns the whole text, so a bare "words" would pass for a
        // name if the colon were not asked for as well.
        if (!line.text.contains(':') || !names.contains(line.text.section(':', 0, 0)))
            line.fail(QString("expected one of \"%1:\"").arg(names.join(":\", \"")));
    }
}

QList<Line> CourseFile::readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CourseError(path, file.errorString());

    // Some editors start a file with a byte order mark.
    const QString content = QString::fromUtf8(file.readAll()).remove(QChar::ByteOrderMark);
    QList<Line> lines;
    // Skipped lines count too, so that the number matches the one that an editor shows.
    for (int number = 1; const QString& raw : content.split('\n')) {
        const QString text = raw.simplified();
        if (!text.isEmpty() && !text.startsWith('#'))
            lines.append({text, QString("%1:%2").arg(path).arg(number)});
        ++number;
    }
    return lines;
}

QList<Block> CourseFile::readBlocks(const QString& path)
{
    QList<Block> blocks;
    for (const Line& line : readLines(path)) {
        if (line.text.startsWith('[') && line.text.endsWith(']'))
            blocks.append(Block{{line.text.mid(1).chopped(1).trimmed(), line.place}});
        else if (blocks.isEmpty())
            line.fail("expected a [heading] first");
        else
            blocks.last().lines.append(line);
    }
    return blocks;
}
