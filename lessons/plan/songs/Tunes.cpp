/*
 * Turns the lines of a course file into notes, as pitch numbers with beats, and chords, as three
 * pitches each. readTunes goes through the blocks and hands each "line" to readLine, which reads
 * its two columns with readNote and readChord and checks that the notes fill the line.
 */
#include "lessons/plan/songs/Tunes.h"

#include "lessons/plan/CourseFile.h"

#include <QRegularExpression>

namespace {

constexpr int octave = 12;

/// The semitones from C to a note such as "F#" or "Bb".
int semitones(const QString& name)
{
    // The index in the string is the distance from C, with gaps for the black keys: "F#" gives 5 +
    // 1 = 6. "Cb" gives -1, which callers must allow for.
    return int(QString("C D EF G A B").indexOf(name.front()) + name.count('#') - name.count('b'));
}

Tune::Note readNote(const Line& written)
{
    static const QRegularExpression form(R"(^([A-G][#b]?)(\d)(?::(\d+(?:\.\d+)?))?$)");
    constexpr double shortest = 0.5;
    const QRegularExpressionMatch match = form.match(written.text);
    if (!match.hasMatch())
        written.fail(QString("\"%1\" is no note like C3, F#3 or Bb2:1.5").arg(written.text));
    const double beats = match.hasCaptured(3) ? match.captured(3).toDouble() : 1;
    if (beats < shortest)
        written.fail(QString("\"%1\" is too short to be sung").arg(written.text));
    // C3 is (3 + 1) * 12 = 48. Cb4 comes out as 59, the same as B3.
    return {(match.captured(2).toInt() + 1) * octave + semitones(match.captured(1)), beats};
}

QList<int> readChord(const Line& written)
{
    static const QRegularExpression form("^([A-G][#b]?)(m?)$");
    constexpr int lowestRoot = 53;
    const QRegularExpressionMatch match = form.match(written.text);
    if (!match.hasMatch())
        written.fail(QString("\"%1\" is no chord like C, F#m or Bb").arg(written.text));
    // Moves the root into the octave from 53 to 64: F stays at 53, C becomes 60 and E 64. The
    // octave is added first because the remainder would be negative for a low name such as C.
    const int root = lowestRoot + (semitones(match.captured(1)) + octave - lowestRoot % octave) % octave;
    const int third = match.captured(2).isEmpty() ? 4 : 3;
    constexpr int fifth = 7;
    return {root, root + third, root + fifth};
}

Tune::Line readLine(const Line& written)
{
    const QList<Line> columns = written.columns(2, 2);
    Tune::Line line;
    double beats = 0;
    for (const Line& note : columns[0].words())
        beats += line.notes.emplaceBack(readNote(note)).beats;
    for (const Line& chord : columns[1].words())
        line.chords.append(readChord(chord));
    // Beats may be fractions, so their sum is not compared exactly.
    if (!qFuzzyCompare(beats, Tune::Line::beats))
        written.fail(QString("the line lasts %1 beats, not %2").arg(beats).arg(Tune::Line::beats));
    if (line.chords.isEmpty())
        written.fail("the line needs a chord");
    return line;
}

} // namespace

QHash<QString, Tune> readTunes(const QString& file)
{
    constexpr int slowest = 60;
    constexpr int fastest = 160;
    QHash<QString, Tune> tunes;
    for (const Block& block : CourseFile::readBlocks(file)) {
        block.allowOnly({"tempo", "line"});
        Tune tune{.tempo = block.one("tempo").text.toInt(), .name = block.heading.text};
        // Text that is no number reads as 0 and so fails this check too.
        if (tune.tempo < slowest || tune.tempo > fastest)
            block.one("tempo").fail(QString("expected a tempo from %1 to %2").arg(slowest).arg(fastest));
        for (const Line& line : block.all("line"))
            tune.lines.append(readLine(line));
        if (tune.lines.isEmpty())
            block.heading.fail("the tune needs a line");
        tunes.insert(tune.name, tune);
    }
    return tunes;
}
