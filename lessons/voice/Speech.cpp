#include "lessons/voice/Speech.h"

#include "lessons/tools/Failure.h"
#include "lessons/tools/Program.h"
#include "lessons/voice/Phonemes.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// By itself the voice is dull and boomy. With less bass, and played a little faster than it was spoken, it is
// both friendlier and easier to tell apart: "sip" no longer sounds like "ship", nor "man" like "men".
constexpr double brightening = 1.08;
constexpr auto equaliser = "gain -9 bass -12 350 equalizer 750 1q +3 treble +4 4500";

/// The phonemes as the voice wants them: every vowel with its stress, which lies on the first unless given.
QString voicePhones(const QStringList& phonemes)
{
    bool stressed =
        std::ranges::any_of(phonemes, [](const QString& phoneme) { return phoneme.endsWith('1'); });
    QStringList phones;
    for (QString phone : phonemes) {
        if (Phonemes::isVowel(phone) && phone == Phonemes::bare(phone))
            phone += phone != "ax" && !std::exchange(stressed, true) ? '1' : '0';
        phones.append(phone == "ah0" ? "ax0" : phone);
    }
    return phones.join(' ');
}

/// The word, the punctuation that shapes its tune, and its phones.
QStringList voiceArguments(const SpokenWord& word)
{
    static const QRegularExpression parts(R"(^\W*(.*?)(\W*)$)",
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression unspoken("[^.,;:!?]");
    const QRegularExpressionMatch match = parts.match(QString(word.text).replace(u'’', '\''));
    return {match.captured(1), match.captured(2).remove(unspoken), voicePhones(word.phonemes)};
}

} // namespace

Speech Speech::say(const QList<SpokenWord>& words, double stretch, Timing timing, Voice voice)
{
    QStringList arguments{QString::number(stretch * brightening),
                          timing == Timing::Teacher ? "teacher" : "own"};
    if (voice == Voice::Recorded)
        arguments.prepend("--recorded");
    for (const SpokenWord& word : words)
        arguments += voiceArguments(word);
    const QByteArray output =
        Program::run(QCoreApplication::applicationDirPath() + "/phonics-speak", arguments);

    const qsizetype gap = output.indexOf("\n\n");
    const Audio spoken = Audio::fromPcm(QByteArrayView(output).sliced(gap + 2));
    Speech speech{spoken.filtered(QString("%1 speed %2").arg(equaliser).arg(brightening))};
    double start = 0;
    for (const QString& line : QString::fromLatin1(output.first(gap)).split('\n')) {
        const QStringList fields = line.split(' ');
        const Phone phone{
            fields.value(0), {start, fields.value(1).toDouble() / brightening}, fields.value(2).toInt()};
        if (phone.word >= 0)
            speech.phones.append(phone);
        start = phone.span.end;
    }
    if (speech.phones.isEmpty())
        throw Failure(words.first().text, "the voice cannot say this");
    return speech;
}
