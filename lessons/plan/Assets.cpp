/*
 * Orders for pictures and sounds are turned into addresses, and what each address stands for is
 * kept in maps for the later stages. An address is made from a name or from a digest of the
 * content, so equal orders meet at one address and are made once. Sounds of each kind pass through
 * `order`, which keeps the first order for an address. Pronunciations are looked up at the moment
 * of ordering, so they must be given before the words that need them.
 */
#include "lessons/plan/Assets.h"

#include "lessons/voice/Phonemes.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QRegularExpression>

#include <array>

namespace {

// Phonemes are lowered before the check, so "AE1" and "ae1" lead to the same address later. The
// message quotes the phoneme as it was written.
QStringList checked(const QStringList& phonemes, const QString& place)
{
    QStringList result;
    for (const QString& phoneme : phonemes) {
        result.append(phoneme.toLower());
        if (!Phonemes::exists(result.last()))
            throw CourseError(place, QString("there is no sound \"%1\"").arg(phoneme));
    }
    return result;
}

/// The word in lower case, without the punctuation around it.
QString plain(const QString& word)
{
    static const QRegularExpression punctuation(R"(^\W+|\W+$)");
    return word.toLower().remove(punctuation);
}

// Twelve hex digits keep 48 bits of the hash, which makes short file names. Changing the number
// changes each address made from a digest.
QString digest(const QByteArray& content)
{
    constexpr int digits = 12;
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(digits);
}

// The phonemes go into the digest along with the text, as in "cat{k ae t}", so a word said in two
// ways gets two addresses.
QString digest(const QList<SpokenWord>& words)
{
    QString content;
    for (const SpokenWord& word : words)
        content += QString("%1{%2}").arg(word.text, word.phonemes.join(' '));
    return digest(content.toUtf8());
}

} // namespace

Assets::Assets(const QDir& lessons, const QDir& pictureSet)
    : m_pictureSet(pictureSet)
    , m_recordings(lessons.filePath("recordings"))
{
    QDirIterator art(lessons.filePath("art"), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (art.hasNext()) {
        const QFileInfo file = art.nextFileInfo();
        // Pictures are found by base name whatever their folder, so two files of one name in
        // different folders would be ambiguous and are refused.
        if (const QString twin = m_art.value(file.completeBaseName()); !twin.isEmpty())
            throw CourseError(file.filePath(), "has the same name as " + twin);
        m_art.insert(file.completeBaseName(), file.filePath());
    }
}

QString Assets::picture(const QString& name, const QString& place)
{
    QString address = "picture/" + name + ".svg";
    // The file is looked up for the first order alone; a missing picture is thus reported at the
    // first place that asks for it.
    if (!m_pictures.contains(address))
        m_pictures.insert(address, pictureFile(name, place));
    return address;
}

QString Assets::pictureFile(const QString& name, const QString& place) const
{
    // A drawing of the course's own art goes before one of the same name in the picture set. A
    // name with a slash is refused even if such a file exists, because it would reach into
    // folders.
    QString file = m_art.value(name, m_pictureSet.filePath(name + ".svg"));
    if (name.contains('/') || !QFile::exists(file))
        throw CourseError(place, QString("there is no picture \"%1\"").arg(name));
    return file;
}

QString Assets::drawing(const QByteArray& svg)
{
    // The address comes from the content, so drawing the same picture twice adds nothing.
    QString address = "drawing/" + digest(svg) + ".svg";
    m_drawings.insert(address, svg);
    return address;
}

QString Assets::word(const QString& text, const QStringList& phonemes, const QString& place)
{
    const QString name = plain(text);
    if (name.isEmpty())
        throw CourseError(place, QString("\"%1\" is no word").arg(text));
    // Given phonemes win over those set with `pronounce`. If there are neither, the list stays
    // empty and the text alone describes the word.
    const SpokenWord spoken{name,
                            phonemes.isEmpty() ? m_pronunciations.value(name) : checked(phonemes, place)};
    // The recording is found by the plain word, not by the digest, so "Cat!" and "cat" with
    // different phonemes share one recording if there is one.
    return order("word/" + digest({spoken}), {Take::Kind::Word, {spoken}, recording("words/" + name)}, place);
}

QString Assets::pureSound(const QStringList& phonemes, const QString& place)
{
    QStringList sounds = checked(phonemes, place);
    if (sounds.isEmpty())
        throw CourseError(place, "a sound needs a phoneme");
    // The phonemes are checked as written and then reduced by `bare`, so the name is made from the
    // reduced forms. Joined by "-", k and s give sound/k-s.opus.
    std::ranges::transform(sounds, sounds.begin(), Phonemes::bare);
    const QString name = sounds.join('-');
    return order("sound/" + name, {Take::Kind::PureSound, {{name, sounds}}, recording("sounds/" + name)},
                 place);
}

QString Assets::letterName(QChar letter, const QString& place)
{
    // One entry for each letter from a to z, in that order, since the letter's distance from "a"
    // is the index.
    static constexpr std::array names{"ey",
                                      "b iy",
                                      "s iy",
                                      "d iy",
                                      "iy",
                                      "eh f",
                                      "jh iy",
                                      "ey ch",
                                      "ay",
                                      "jh ey",
                                      "k ey",
                                      "eh l",
                                      "eh m",
                                      "eh n",
                                      "ow",
                                      "p iy",
                                      "k y uw",
                                      "aa r",
                                      "eh s",
                                      "t iy",
                                      "y uw",
                                      "v iy",
                                      "d ah1 b ah0 l y uw0",
                                      "eh k s",
                                      "w ay",
                                      "z iy"};
    const QString name = letter.toLower();
    if (name < "a" || name > "z")
        throw CourseError(place, QString("\"%1\" is no letter").arg(letter));
    // The range check above keeps the index within 0 to 25: "C" is lowered to "c", which gives
    // index 2 and "s iy".
    const SpokenWord spoken{name, QString(names.at(name[0].unicode() - 'a')).split(' ')};
    return order("letter/" + name, {Take::Kind::Word, {spoken}, recording("letters/" + name)}, place);
}

QString Assets::speech(const QString& text, const QString& place)
{
    const QList<SpokenWord> words = splitWords(text, place);
    return order("speech/" + digest(words), {Take::Kind::Sentence, words}, place);
}

QJsonObject Assets::sentence(const QString& text, const QString& place)
{
    const QString address = speech(text, place);
    QJsonArray words;
    // The words are read back from the order that `speech` has just stored, so the words shown
    // match those that are said, one for one.
    for (const SpokenWord& word : m_sounds[address].take.words)
        words.append(QJsonObject{{"text", word.text}});
    return {{"sound", address}, {"words", words}};
}

QJsonObject Assets::verse(const QStringList& lines, Tune tune, const QString& place)
{
    QList<SpokenWord> sung;
    QJsonArray shown;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Each line is split twice: here without brackets, for singing, and below with them, for
        // showing. Removing the brackets alone leaves their words in place, so "[the cat]" is sung
        // as "the cat".
        const QList<SpokenWord> words = splitWords(QString(lines[index]).remove('[').remove(']'), place);
        // The tune was passed by value, so the counts go into this verse's own copy. It needs at
        // least as many lines as the verse.
        tune.lines[index].wordCount = words.size();
        sung += words;
        for (SpokenWord& word : splitWords(lines[index], place))
            shown.append(QJsonObject{{"text", word.text.remove('~')}, {"line", index}});
    }
    // The tune's name joins the digest as one more word, so the same verse sung to two tunes gets
    // two addresses. It is not added to the words that are sung.
    const QString stem = "song/" + digest(sung + QList<SpokenWord>{{tune.name}});
    return {{"sound", order(stem, {Take::Kind::Song, sung, {}, tune}, place)}, {"words", shown}};
}

QString Assets::effect(const QString& name, const QString& place)
{
    return order("effect/" + name, {Take::Kind::Effect, {{name}}, recording("effects/" + name)}, place);
}

void Assets::pronounce(const QString& word, const QStringList& phonemes, const QString& place)
{
    // The key is the plain form that `word` and `splitWords` look up, so "Sam," and "sam" are one
    // entry. A second call for a word replaces the first, and orders made before it keep what they
    // had.
    m_pronunciations.insert(plain(word), checked(phonemes, place));
}

QList<SpokenWord> Assets::splitWords(const QString& text, const QString& place) const
{
    // A word runs up to a space or a brace, and what follows the closing brace still belongs to
    // it: "A{ey}." gives the text "A." with the phoneme ey. Braces may hold spaces, so "{k ae t}"
    // stays with its word.
    static const QRegularExpression pattern(R"(([^\s{]+)(?:\{([^}]*)\}(\S*))?)");
    QList<SpokenWord> words;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        const QString shown = match.captured(1) + match.captured(3);
        words.append({shown, match.hasCaptured(2)
                                 ? checked(match.captured(2).split(' ', Qt::SkipEmptyParts), place)
                                 : m_pronunciations.value(plain(shown))});
    }
    if (words.isEmpty())
        throw CourseError(place, "there is nothing to say");
    return words;
}

QString Assets::recording(const QString& name) const
{
    // If there are recordings in several formats, the first in this list is taken. An empty result
    // means that there is none.
    for (const char* format : {".wav", ".flac", ".ogg"}) {
        if (m_recordings.exists(name + format))
            return m_recordings.filePath(name + format);
    }
    return {};
}

QString Assets::order(const QString& stem, const Take& take, const QString& place)
{
    QString address = stem + ".opus";
    // A repeated order keeps the first take and the first place, so later trouble with the sound
    // is reported where it was first asked for.
    if (!m_sounds.contains(address))
        m_sounds.insert(address, {take, place});
    return address;
}
