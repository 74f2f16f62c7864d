/*
 * Plans a Song lesson for each block in the text files of the songs folder. The tunes are read
 * once and shared by all songs. A song's heading leads to its module, its tune sets how many lines
 * make a verse, and each group of that many lines becomes a verse with the cards to show above it.
 * Mistakes in a song are reported at the line or heading that holds them.
 */
#include "lessons/plan/songs/Songs.h"

#include "core/data/Modules.h"
#include "lessons/plan/songs/Tunes.h"

#include <algorithm>

namespace {

const Module& moduleOf(const QString& path, const Line& heading)
{
    for (const Module& module : Modules::all()) {
        // Unwired items count as well, so a song can be planned for a lesson that is listed only
        // there.
        const QList<LessonItem> items = module.items + module.unwiredItems;
        if (std::ranges::count(items, path, &LessonItem::path))
            return module;
    }
    // There is nothing to return after this, so the function relies on fail never coming back.
    heading.fail("no module has a lesson " + path);
}

/// The line with each "/sh/" turned into letters that stand out, and their phones.
QString withSounds(const Line& line, const Course& course)
{
    QString text;
    // Splitting at the slashes makes every second part a sound. "A /sh/ip" gives "A ", "sh" and
    // "ip"; a line that begins with a slash has an empty first part, which keeps the alternation
    // right.
    for (bool between = false; const QString& part : line.text.split('/')) {
        if (std::exchange(between, !between)) {
            QString letters;
            QStringList phones;
            // Dots part several spellings within one pair of slashes. Their letters join into one
            // bracket, and their phones follow in one brace, parted by spaces.
            for (const Line& written : Line{part, line.place}.split('.')) {
                const Spelling spelling = course.spelling(written);
                if (!spelling.sound)
                    line.fail("silent letters cannot be sung");
                letters += spelling.letters;
                phones += spelling.sound->phones;
            }
            text += QString("[%1]{%2}").arg(letters, phones.join(' '));
        } else {
            text += part;
        }
    }
    return text;
}

/// What the card above the words shows.
QJsonObject faceOf(const Line& name, const Module& module, const Script& script)
{
    // On a letter's module the name "letter" stands for its capital and small form, so S shows
    // "Ss". On other modules it is looked up like any other name.
    if (name.text == "letter" && module.isLetter())
        return {{"text", module.letter + module.letter.toLower()}, {"tile", true}};
    const Word* word = script.course().findWord(name.text);
    // A name that is not in the word list, or whose word has no picture, is itself taken as the
    // picture's name.
    const QString picture = word && !word->picture.isEmpty() ? word->picture : name.text;
    return {{"picture", script.assets().picture(picture, name.place)}};
}

// Takes exactly one verse, a line of the song for each line of the tune. The first column is sung
// and the second names the card, so texts and faces share their indexes.
QJsonObject planVerse(const QList<Line>& lines, const Tune& tune, const Module& module, const Script& script)
{
    QStringList texts;
    QJsonArray faces;
    for (const Line& line : lines) {
        const QList<Line> columns = line.columns(2, 2);
        texts.append(withSounds(columns[0], script.course()));
        faces.append(faceOf(columns[1], module, script));
    }
    return with(script.assets().verse(texts, tune, lines.first().place), {{"faces", faces}});
}

Lesson planSong(const Block& song, const QHash<QString, Tune>& tunes, const Script& script)
{
    song.allowOnly({"tune", "sing"});
    const QString path = song.heading.text + ".swf";
    const Module& module = moduleOf(path, song.heading);
    const Line tuneName = song.one("tune");
    // Looking up an unknown name would quietly give an empty tune, so it is refused first.
    if (!tunes.contains(tuneName.text))
        tuneName.fail(QString("there is no tune \"%1\"").arg(tuneName.text));
    const Tune tune = tunes.value(tuneName.text);

    const QList<Line> lines = song.all("sing");
    const qsizetype verseLength = tune.lines.size();
    // With a tune of 4 lines, 8 lines make two verses and 6 are refused. The loop below depends on
    // this, as it cuts the lines into verses without looking for a short last one.
    if (lines.isEmpty() || lines.size() % verseLength != 0)
        song.heading.fail(QString("the song needs whole verses of %1 lines").arg(verseLength));
    QJsonArray verses;
    for (qsizetype first = 0; first < lines.size(); first += verseLength)
        verses.append(planVerse(lines.mid(first, verseLength), tune, module, script));

    // The beat is given in milliseconds: half a second becomes 500.
    return {path,
            "Song",
            {{"verses", verses},
             {"beat", tune.secondsPerBeat() * 1000},
             {"caption", script.caption("sing")},
             {"instruction", script.instruction("sing")},
             {"farewell", script.remark("farewell")}}};
}

} // namespace

QList<Lesson> planSongs(const Script& script)
{
    const QHash<QString, Tune> tunes = readTunes(script.course().file("tunes.txt"));
    const QDir folder(script.course().file("songs"));
    QList<Lesson> lessons;
    // A file may hold several songs. Without the folder the list of files is empty, and no songs
    // are planned.
    for (const QString& file : folder.entryList({"*.txt"}, QDir::Files)) {
        for (const Block& song : CourseFile::readBlocks(folder.filePath(file)))
            lessons.append(planSong(song, tunes, script));
    }
    return lessons;
}
