/*
 * Has Praat stretch speech and bend its pitch: the samples and a script go into a temporary
 * folder, Praat runs on them, and its output is read back and cut to the moves. The points of both
 * tiers are set in the time of the original speech.
 */
#include "lessons/voice/Reshape.h"

#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"

#include <QTemporaryDir>

namespace {

// Praat varies the periods of voiceless sounds at random, and makes a sound at most three times as long.
constexpr auto script = R"(random_initializeWithSeedUnsafelyButPredictably (1)
raw = Read Sound from raw 16-bit Little Endian file: "speech.raw"
Override sampling frequency: %1
manipulation = To Manipulation: 0.01, 60, 250
%3duration = Create DurationTier: "duration", 0, %2
%4
%5selectObject: manipulation, duration
Replace duration tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as raw 16-bit little-endian file: "song.raw"
)";

QString point(double time, double value)
{
    // Fixed notation with six decimals keeps the steps of 0.00001 s that reshape takes.
    return QString("Add point: %1, %2\n").arg(time, 0, 'f').arg(value, 0, 'f');
}

} // namespace

Audio reshape(const Audio& speech, const QList<Move>& moves, const QList<PitchPoint>& pitches)
{
    constexpr double step = 0.00001;
    const double lead = moves.first().from.start;
    double seconds = 0;
    QString durationPoints = point(lead, 1);
    for (const Move& move : moves) {
        const double factor = move.seconds / move.from.length();
        // Praat draws straight lines between points, so two just inside the edges hold the factor
        // level over the whole move: 0.1 s that is to last 0.25 s gets 2.5 at both.
        durationPoints += point(move.from.start + step, factor) + point(move.from.end - step, factor);
        seconds += move.seconds;
    }
    durationPoints += point(moves.last().from.end, 1);

    // Silence after the speech gives the result room, however much it is stretched.
    const Audio padded = Audio(speech).mix({}, speech.seconds() + seconds / 2);
    // Without pitches, the speech keeps the tune that the voice gave it.
    QString pitchTier;
    QString pitchChoice;
    if (!pitches.isEmpty()) {
        pitchTier = QString("pitch = Create PitchTier: \"pitch\", 0, %1\n").arg(padded.seconds());
        // Praat adds a point to the object that is selected, here the tier just created, so the
        // points must follow it directly.
        for (const PitchPoint& pitch : pitches)
            pitchTier += point(pitch.time, pitch.hertz);
        pitchTier += '\n';
        pitchChoice = "selectObject: manipulation, pitch\nReplace pitch tier\n";
    }
    const QTemporaryDir folder;
    Files::writeScratch(folder.filePath("speech.raw"), padded.toPcm());
    const QString program =
        QString(script).arg(Audio::rate).arg(padded.seconds()).arg(pitchTier, durationPoints, pitchChoice);
    Files::writeScratch(folder.filePath("reshape.praat"), program.toUtf8());
    Program::run("praat_nogui",
                 {"--no-pref-files", "--no-plugins", "--run", folder.filePath("reshape.praat")});
    // Up to the lead the factor is 1, so the moves begin at the same time in the result as in the
    // speech.
    return Audio::fromPcm(Files::read(folder.filePath("song.raw"))).cut({lead, lead + seconds});
}
