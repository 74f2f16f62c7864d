#pragma once

#include <QList>
#include <QStringList>

#include <stdexcept>

/// A piece of text from a course file, which remembers where it was written.
struct Line {
    QString text;
    QString place; ///< "file:line".

    /// The parts between the separators, without the spaces around them.
    QList<Line> split(QChar separator) const;
    /// The parts between spaces.
    QList<Line> words() const;
    /// The parts between "|", of which there must be from `least` to `most`; missing ones are empty.
    QList<Line> columns(int least, int most) const;

    /// Throws a CourseError that points at this line.
    [[noreturn]] void fail(const QString& problem) const;
};

/// A mistake in the course, worded as "file:line: problem".
class CourseError : public std::runtime_error {
public:
    CourseError(const QString& place, const QString& problem);
};

/// A "[heading]" with the lines under it.
struct Block {
    Line heading;
    QList<Line> lines;

    /// What follows "name:" on each line that starts so.
    QList<Line> all(const QString& name) const;
    /// What follows "name:" on the one line that must start so.
    Line one(const QString& name) const;
    /// The words of all lines that start with "name:".
    QList<Line> words(const QString& name) const;
    /// Fails at the first line that starts with none of these names, which catches slips of the pen.
    void allowOnly(const QStringList& names) const;
};

/// The one format of lessons/course/: UTF-8 lines, of which blank ones and those starting with "#" are
/// skipped.
namespace CourseFile {

QList<Line> readLines(const QString& path);

/// The lines of a file in which each stands under a "[heading]".
QList<Block> readBlocks(const QString& path);

} // namespace CourseFile
