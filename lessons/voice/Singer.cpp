/*
 * Sings words to a tune over its backing and records when each word is heard. Each line's words
 * are grouped into phrases and rehearsed, which tells how many notes they need; then the notes are
 * dealt out, and each phrase is either spoken and reshaped onto its notes or made as a pure sound.
 * The list of word times also counts the words sung so far, so exactly one span must be added for
 * each word, in order, or the next line would start at the wrong word.
 */
#include "lessons/voice/Singer.h"

#include "lessons/tools/Failure.h"
#include "lessons/voice/Instruments.h"
#include "lessons/voice/Phonemes.h"
#include "lessons/voice/PureSound.h"
#include "lessons/voice/Reshape.h"
#include "lessons/voice/Speech.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace {

/// Slow speech has full vowels, which bear stretching better.
constexpr double carefulPace = 1.7;
// Applied to speech already stretched by 1.7, this brings consonants back to about their usual
// length, as 1.7 * 0.6 = 1.02.
constexpr double consonantPace = 0.6;
constexpr double upbeatBeats = 0.5;
constexpr double breathBeats = 0.65;
constexpr double detachedShare = 0.7;
constexpr double voiceLoudness = 0.16;
constexpr double soundLoudness = 0.08;
constexpr double backingLoudness = 0.06;

struct TimedNote {
    Span span;
    int pitch;
};
using Notes = std::span<const TimedNote>;

/// Words that are sung in one breath, or one lone sound.
struct Phrase {
    QList<SpokenWord> words;
    Speech speech;               ///< Empty for a pure sound.
    // Their sum is the number of notes that the phrase takes up.
    QList<qsizetype> noteCounts; ///< For each syllable.
};

/// Lone sounds are kept apart, or "a, a, apple" would be one long vowel.
bool isDetached(const SpokenWord& word)
{
    return word.phonemes.size() == 1 || isSungAsPureSound(word);
}

void rehearse(Phrase& phrase)
{
    if (isSungAsPureSound(phrase.words.first())) {
        // Each "~" holds the sound for one more note: with two of them it takes three.
        phrase.noteCounts = {1 + phrase.words.first().text.count('~')};
        return;
    }
    // The voice would pause at punctuation, and let the last word of a sentence sink to a croak.
    QList<SpokenWord> spoken = phrase.words;
    for (SpokenWord& word : spoken)
        word.text.removeIf([](QChar sign) { return QStringView(u".,;:!?").contains(sign); });
    spoken.last().text += ',';
    // With "too" after it, the last word of the phrase is not the last one spoken. The phones of
    // "too" are dropped next; its audio stays, but lies beyond the last move and so is never
    // heard.
    phrase.speech = Speech::say(spoken + QList<SpokenWord>{{"too"}}, carefulPace);
    phrase.speech.phones.removeIf([&](const Speech::Phone& phone) { return phone.word == spoken.size(); });

    for (qsizetype index = 0; const SpokenWord& word : std::as_const(phrase.words)) {
        const qsizetype syllables =
            std::ranges::count_if(phrase.speech.phones, [&](const Speech::Phone& phone) {
                return phone.word == index && Phonemes::isVowel(phone.name);
            });
        if (syllables == 0)
            throw Failure(word.text, "this cannot be sung");
        phrase.noteCounts += QList<qsizetype>(syllables, 1);
        // The extra notes go to the word's last syllable: two syllables and one "~" give the
        // counts 1 and 2.
        phrase.noteCounts.last() += word.text.count('~');
        ++index;
    }
}

QList<Phrase> rehearsedPhrases(const QList<SpokenWord>& words)
{
    QList<Phrase> phrases;
    for (const SpokenWord& word : words) {
        // A detached word neither joins the phrase before it nor lets the next word join its own,
        // so it is always alone in its phrase.
        if (phrases.isEmpty() || isDetached(word) || isDetached(phrases.last().words.last()))
            phrases.emplaceBack();
        phrases.last().words.append(word);
    }
    std::ranges::for_each(phrases, rehearse);
    return phrases;
}

/// Where each phone goes: a vowel starts on its note, and the consonants before it take from the note before.
QList<Span> placePhones(const Phrase& phrase, Notes notes)
{
    constexpr double largestConsonantShare = 0.55;
    const QList<Speech::Phone>& phones = phrase.speech.phones;
    QList<Span> places(phones.size());
    // Places are filled from the last phone to the first: `next` is the earliest phone placed so
    // far, and `end` is where the phone before it must stop.
    double end = notes.back().span.end;
    qsizetype next = phones.size();
    const auto placeConsonants = [&](double room) {
        qsizetype first = next;
        while (first > 0 && !Phonemes::isVowel(phones[first - 1].name))
            --first;
        double spoken = 0;
        for (qsizetype index = first; index < next; ++index)
            spoken += phones[index].span.length();
        for (; next > first; end = places[next].start) {
            --next;
            // Consonants shrink further when they would overrun their room: 0.4 s of them in a
            // room of 0.165 s are scaled by 0.4125 instead of 0.6. Without consonants the loop
            // does not run, so the division by zero length is never reached.
            places[next] = {end - phones[next].span.length() * std::min(consonantPace, room / spoken), end};
        }
    };
    for (auto count = phrase.noteCounts.rbegin(); count != phrase.noteCounts.rend(); ++count) {
        const double start = notes.last(*count).front().span.start;
        notes = notes.first(notes.size() - *count);
        // These are the consonants after the vowel, up to the next one. They must be placed first,
        // since the vowel gets what is left, at least 45% of the time.
        placeConsonants((end - start) * largestConsonantShare);
        places[--next] = {start, end};
        end = start;
    }
    // The consonants before the first vowel have no note to take from, so they sound up to 0.15 s
    // ahead of the phrase's first note.
    placeConsonants(0.15);
    return places;
}

void singPhrase(const Phrase& phrase, Notes notes, Performance& song)
{
    constexpr double glide = 0.03;
    const QList<Speech::Phone>& phones = phrase.speech.phones;
    const QList<Span> places = placePhones(phrase, notes);
    QList<Move> moves;
    for (qsizetype index = 0; index < phones.size(); ++index) {
        // Should the voice have paused after all, the pause goes with the phone before it.
        const double end = index + 1 < phones.size() ? phones[index + 1].span.start : phones[index].span.end;
        moves.append({{phones[index].span.start, end}, places[index].length()});
        if (index == 0 || phones[index].word != phones[index - 1].word)
            song.words.append(places[index]);
        song.words.last().end = places[index].end;
    }

    // Pitch points need times in the original speech. If a phone spoken from 0.2 to 0.4 s is sung
    // from 1 to 1.5 s, then 1.25 s in the song is 0.3 s in the speech.
    const auto spokenTime = [&](double time) {
        const auto place =
            std::find_if(places.begin(), places.end() - 1, [&](Span span) { return time < span.end; });
        const Span from = moves[place - places.begin()].from;
        return std::lerp(from.start, from.end, (time - place->start) / place->length());
    };
    QList<PitchPoint> pitches;
    for (const TimedNote& note : notes) {
        // The pitch holds until 60 ms before the note ends and then glides to the next.
        for (const double time : {note.span.start, note.span.end - 2 * glide})
            pitches.append({spokenTime(time), Instruments::hertz(note.pitch)});
    }
    song.audio.mix(reshape(phrase.speech.audio, moves, pitches).fade(0.005, 0.05).level(voiceLoudness),
                   places.first().start);
}

void makeSound(const SpokenWord& sound, Notes notes, Performance& song)
{
    const Span span{notes.front().span.start, notes.back().span.end};
    const Audio audio = sayPureSound(sound.phonemes);
    // Silence at the front is skipped, so that the sound begins on its note.
    const double start = audio.audible().start;
    song.audio.mix(audio.cut({start, start + span.length()}).fade(0.002, 0.02).level(soundLoudness),
                   span.start);
    song.words.append(span);
}

void singLine(const QList<SpokenWord>& words, const Tune::Line& line, double start, double beat,
              Performance& song)
{
    const QList<Phrase> phrases = rehearsedPhrases(words);
    const auto notesOf = [](const Phrase& phrase) {
        return std::accumulate(phrase.noteCounts.begin(), phrase.noteCounts.end(), qsizetype(0));
    };
    const qsizetype needed =
        std::transform_reduce(phrases.begin(), phrases.end(), qsizetype(0), std::plus(), notesOf);

    std::vector<TimedNote> notes;
    // One syllable too many is sung as an upbeat, half a beat ahead of the line and on its first
    // pitch. The breath at the end of a line is longer, 0.65 beat, which leaves room for it.
    if (needed == line.notes.size() + 1) {
        notes.push_back({{start - upbeatBeats * beat, start}, line.notes.first().pitch});
    } else if (needed != line.notes.size()) {
        QStringList texts;
        std::ranges::transform(words, std::back_inserter(texts), &SpokenWord::text);
        throw Failure('"' + texts.join(' ') + '"',
                      QString("it takes %1 notes, but its tune has %2").arg(needed).arg(line.notes.size()));
    }
    for (const Tune::Note& note : line.notes) {
        notes.push_back({{start, start + note.beats * beat}, note.pitch});
        start = notes.back().span.end;
    }
    // The last note must be longer than the breath: one of two beats is sung for 1.35.
    notes.back().span.end -= breathBeats * beat;

    for (std::span left(notes); const Phrase& phrase : phrases) {
        const std::span own = left.first(notesOf(phrase));
        left = left.subspan(own.size());
        // The span refers to the notes themselves, so this shortens the note that is sung: one
        // from 2 to 3 s now ends at 2.7 s.
        if (Span& last = own.back().span; isDetached(phrase.words.first()))
            last.end = std::lerp(last.start, last.end, detachedShare);
        if (phrase.speech.phones.isEmpty())
            makeSound(phrase.words.first(), own, song);
        else
            singPhrase(phrase, own, song);
    }
}

} // namespace

Performance sing(const QList<SpokenWord>& words, const Tune& tune)
{
    const double beat = tune.secondsPerBeat();
    const double lineSeconds = Tune::Line::beats * beat;
    Tune introduced = tune;
    // The backing plays the last line once as an introduction, which is why the singing starts one
    // line in.
    introduced.lines.prepend(tune.lines.last());

    Performance song{Instruments::backing(introduced).level(backingLoudness)};
    for (double start = lineSeconds; const Tune::Line& line : tune.lines) {
        singLine(words.mid(song.words.size(), line.wordCount), line, start, beat, song);
        start += lineSeconds;
    }
    return song;
}

bool isSungAsPureSound(const SpokenWord& word)
{
    // A word with no phonemes is left to the voice; without the first test, an empty list would
    // count as having no vowel.
    return !word.phonemes.isEmpty() && std::ranges::none_of(word.phonemes, Phonemes::isVowel);
}
