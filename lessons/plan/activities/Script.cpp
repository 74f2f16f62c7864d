/*
 * Builds the JSON faces and finds the sounds that rounds are made of, from the course's words, the
 * phrases file and the assets. A face is put together in layers: a picture face or a bare sound,
 * then the text, then members laid over it by with(), where the later value wins. Sounds and
 * pictures are asked for together with the place in the course files that wants them.
 */
#include "lessons/plan/activities/Script.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

Block blockOf(const QString& file, const QString& heading)
{
    for (const Block& block : CourseFile::readBlocks(file)) {
        if (block.heading.text == heading)
            return block;
    }
    throw CourseError(file, QString("there is no [%1]").arg(heading));
}

/// The word with brackets around the letters of these spellings.
QString marked(const Word& word, qsizetype first, qsizetype count)
{
    QString text;
    // Each letter comes with the index of the spelling that owns it, so the letters of one
    // spelling can be marked even if others stand between them.
    for (const auto& [letter, owner] : spellOut(word.spellings))
        text += owner >= first && owner < first + count ? QString("[%1]").arg(letter) : QString(letter);
    // Every letter got brackets of its own, and the inner ones go here: "[s][h]ip" becomes
    // "[sh]ip". Marked letters that are not neighbours keep separate brackets.
    return text.remove("][");
}

} // namespace

qsizetype findPattern(const Word& word, const Pattern& pattern)
{
    // std::search finds an empty pattern at the very start, which would pass for a match at 0.
    if (pattern.isEmpty())
        return -1;
    // The pattern must occur as an unbroken run of spellings, and the first such run counts. The
    // result is an index into the spellings, not into the letters.
    const auto found =
        std::search(word.spellings.begin(), word.spellings.end(), pattern.begin(), pattern.end());
    return found == word.spellings.end() ? -1 : found - word.spellings.begin();
}

// Both headings are looked up here, so a phrases file that lacks one fails before any lesson is
// planned.
Script::Script(const Course& course, Assets& assets)
    : m_course(course)
    , m_assets(assets)
    , m_illustrator(course, assets)
    , m_instructions(blockOf(course.file("phrases.txt"), "instructions"))
    , m_remarks(blockOf(course.file("phrases.txt"), "remarks"))
{
}

QString Script::caption(const QString& instruction) const
{
    // The match is lazy, so it ends at the nearest closing brace. A greedy one would also take
    // away the words between two groups. The braces are dropped only from what is shown, as
    // instruction() passes the text on with them.
    static const QRegularExpression phonemes(R"(\{.*?\})");
    return m_instructions.one(instruction).text.remove(phonemes);
}

QString Script::instruction(const QString& name) const
{
    const Line line = m_instructions.one(name);
    return m_assets.speech(line.text, line.place);
}

QString Script::remark(const QString& name) const
{
    const Line line = m_remarks.one(name);
    return m_assets.speech(line.text, line.place);
}

QJsonArray Script::praise() const
{
    QJsonArray sounds;
    for (const Line& line : m_remarks.all("praise"))
        sounds.append(m_assets.speech(line.text, line.place));
    if (sounds.isEmpty())
        m_remarks.heading.fail("[remarks] needs a line \"praise:\"");
    return sounds;
}

QString Script::sound(const Spelling& spelling) const
{
    // The spelling must have a sound, as it is used here without a test for null.
    return m_assets.pureSound(spelling.sound->phones, spelling.sound->place);
}

QString Script::sound(const Word& word) const
{
    return m_assets.word(word.text, word.phones(), word.place);
}

QJsonObject Script::pictureFace(const Word& word) const
{
    if (word.picture.isEmpty())
        throw CourseError(word.place, QString("\"%1\" needs a picture").arg(word.text));
    return {
        {"picture", m_assets.picture(word.picture, word.place)}, {"name", word.text}, {"sound", sound(word)}};
}

QJsonObject Script::wordFace(const Word& word, const QList<Pattern>& patterns) const
{
    // pictureFace() throws for a word without a picture, so such a word starts from its sound
    // alone and has no "picture" or "name".
    QJsonObject face = word.picture.isEmpty() ? QJsonObject{{"sound", sound(word)}} : pictureFace(word);
    face["text"] = word.text;
    // The first pattern that occurs in the word is marked and the rest are not tried, so their
    // order is their priority. If none occurs, the text stays unmarked.
    for (const Pattern& pattern : patterns) {
        if (const qsizetype first = findPattern(word, pattern); first >= 0)
            return with(face, {{"text", marked(word, first, pattern.size())}});
    }
    return face;
}

QJsonObject Script::textFace(const Line& word) const
{
    // A word that the course does not list has no phones to give, so its sound is asked for with
    // an empty list.
    const Word* known = m_course.findWord(word.text);
    return {{"text", word.text}, {"sound", known ? sound(*known) : m_assets.word(word.text, {}, word.place)}};
}

QJsonObject Script::trickyFace(const Line& word) const
{
    return with(textFace(word), {{"tricky", true}});
}

QJsonObject Script::tileFace(const Spelling& spelling) const
{
    return {{"text", spelling.letters}, {"tile", true}, {"sound", sound(spelling)}};
}

QJsonObject Script::speakerFace(const QString& sound, const QJsonObject& seen) const
{
    // The sound is the one given and not that of the word "Listen". What "seen" holds is kept as a
    // face of its own inside this one.
    return {{"picture", m_assets.picture("icon-speaker", m_instructions.heading.place)},
            {"name", "Listen"},
            {"tile", true},
            {"sound", sound},
            {"seen", seen}};
}

// The object is taken by value, so the caller's face stays as it was and can be the base of
// several others.
QJsonObject with(QJsonObject object, const QJsonObject& members)
{
    for (auto member = members.begin(); member != members.end(); ++member)
        object[member.key()] = member.value();
    return object;
}
