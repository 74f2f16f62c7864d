/*
 * Checks the real course against an outside pronouncing dictionary and against its own teaching
 * order. The course is read and planned once, when the test object is built, and the tests then
 * examine the resulting lessons, whose rounds are JSON. The helpers turn a round into pairs of a
 * right and a wrong card and ask whether the wrong one would be a fair answer too. The last test
 * works the other way round: it plants one mistake in a temporary copy of the course and expects
 * planning to throw an error that names the file and the line.
 */
#include "core/data/Modules.h"
#include "lessons/plan/Plan.h"
#include "lessons/plan/activities/Book.h"
#include "tests/lessons/Dictionary.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Read from the environment before main() starts, so the variable must be set when the process is
// launched.
const QDir lessonsFolder(qEnvironmentVariable("PHONICS_SOURCE_DIR") + "/lessons");

/// Matches each pronunciation that the word's sounds allow.
QRegularExpression allowedPronunciations(const Word& word)
{
    // The pattern grows by one group per sounded spelling. Phones k, ae and t give " (k) (ae) (t)
    // ", which matches the dictionary's " k ae t " in full, spaces included.
    QString pattern;
    for (const Spelling& spelling : word.spellings) {
        // A silent spelling adds no group, so the sounds on either side of it must be neighbours
        // in the dictionary.
        if (!spelling.sound)
            continue;
        // A sound of several phones stays one alternative, as in "(k s|g z)", so its phones are
        // accepted or refused together.
        QStringList variants{spelling.sound->phones.join(' ')};
        for (const QStringList& phones : spelling.sound->also)
            variants.append(phones.join(' '));
        pattern += QString(" (%1)").arg(variants.join('|'));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern + ' '));
}

/// Each right card of a round paired with each wrong one.
QList<std::pair<QJsonValue, QJsonValue>> rivalsIn(const QJsonValue& round)
{
    // Matching rounds have no right or wrong cards as such: two cards are rivals when their "pair"
    // differs. Both orders are listed, so four cards in two pairs give eight rivals, and a check
    // that looks from one card to the other still covers both directions.
    const bool matching = round["kind"] == "MatchRound.qml";
    const QJsonArray faces = round[matching                   ? "cards"
                                   : round["tiles"].isArray() ? "tiles"
                                                              : "choices"]
                                 .toArray();
    // A face is right either by its own flag or because its text is among the round's answers.
    const auto isRight = [&](const QJsonValue& face) {
        return face["right"].toBool() || round["answers"].toArray().contains(face["text"]);
    };
    QList<std::pair<QJsonValue, QJsonValue>> rivals;
    for (const QJsonValue one : faces) {
        for (const QJsonValue other : faces) {
            if (matching ? one["pair"] != other["pair"] : isRight(one) && !isRight(other))
                rivals.append({one, other});
        }
    }
    return rivals;
}

} // namespace

class CourseTest : public QObject {
    Q_OBJECT

    /// The phones of a pure sound as the dictionary would write them; nothing for any other sound.
    QString phonesOf(const QJsonValue& face) const
    {
        // The surrounding spaces in the result make a later search match complete phones only: " s
        // " is not found in " sh ih p ".
        const auto order = m_assets.sounds().find(face["sound"].toString());
        if (order == m_assets.sounds().end() || order->take.kind != Take::Kind::PureSound)
            return {};
        return ' ' + order->take.words.first().phonemes.join(' ') + ' ';
    }

    QStringList namesOf(const QJsonValue& face) const
    {
        // A face whose name the course does not list has no names, so the checks built on this
        // find nothing for it.
        const Word* word = m_course.findWord(face["name"].toString());
        return word ? QStringList{word->text.toLower()} + word->otherNames : QStringList();
    }

    /// Whether the dictionary finds the sound in any name for the face's picture.
    bool anyNameHas(const QJsonValue& face, const QString& phones) const
    {
        // The test for emptiness must come first, because an empty filter would match any
        // pronunciation and make each known word seem to have the sound. One fitting pronunciation
        // of one name is enough.
        return !phones.isEmpty() && std::ranges::any_of(namesOf(face), [&](const QString& name) {
            return !dictionary().values(name).filter(phones).isEmpty();
        });
    }

    // Goes from plain equality to names and then to sounds. Which sounds are compared depends on
    // the kind of round, so the order of the returns below matters.
    bool alsoRight(const QJsonValue& round, const QJsonValue& right, const QJsonValue& wrong) const
    {
        for (const char* key : {"picture", "text", "sound"}) {
            // Without isString(), two faces that both lack the key would compare as equal and
            // count as the same.
            if (right[key].isString() && right[key] == wrong[key])
                return true;
        }
        const QJsonValue clue = round["clue"];
        // A picture is judged by its name, a face without one by its printed text.
        const QString wrongWord = wrong["name"].toString(wrong["text"].toString());
        if (namesOf(right).contains(wrongWord) || namesOf(clue).contains(wrongWord)
            || namesOf(wrong).contains(right["name"].toString()))
            return true;

        // Only the right card's names are searched for the wrong card's sound. The reverse is
        // covered when the same two cards come in the other order.
        if (round["kind"] == "MatchRound.qml")
            return anyNameHas(right, phonesOf(wrong));
        // Here the question is whether the clue's picture has the aside's sound. If it has, a
        // wrong "yes" would be true; if it has not, a wrong "no" would be. Either way both sides
        // of the comparison agree and the round is reported.
        if (round["aside"].isObject())
            return anyNameHas(clue, phonesOf(round["aside"])) == (wrong["text"] == "yes");
        // With a sound as the clue, a wrong picture must not have it in a name, nor may a wrong
        // sound include it: " k s " contains " k ".
        if (const QString asked = phonesOf(clue); !asked.isEmpty())
            return anyNameHas(wrong, asked) || phonesOf(wrong).contains(asked);
        // What remains is a clue whose names may hold the sound of a wrong choice. Rounds with
        // tiles are not judged this way.
        return round["choices"].isArray() && anyNameHas(clue, phonesOf(wrong));
    }

    // The order of these members matters: they are initialised as declared, and the plan is made
    // from the two above it.
    Course m_course{lessonsFolder.filePath("course")};
    Assets m_assets{lessonsFolder, QDir(PHONICS_PICTURE_DIR)};
    const QList<Lesson> m_lessons = planCourse(m_course, m_assets);

private slots:
    void wordsSoundAsTheDictionarySays()
    {
        QStringList wrong;
        for (const auto& [text, word] : m_course.words()) {
            const QStringList known = dictionary().values(text);
            // A capitalised word may be missing from the dictionary, as rare names are. If the
            // dictionary does list it, its sounds are checked like those of other words.
            const bool isRareName = known.isEmpty() && word.text.front().isUpper();
            // One pronunciation that fits is enough, since filter() keeps just those that match.
            // Failures are collected so that a single run lists them together.
            if (!isRareName && known.filter(allowedPronunciations(word)).isEmpty())
                wrong.append(QString("%1: %2 is%3")
                                 .arg(word.place, text, known.isEmpty() ? " unknown" : known.join("or")));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void noTwoLessonsAreAlike()
    {
        // Another order does not make another lesson, so only what it says and shows counts.
        static const QRegularExpression text("\"[^\"]*\"");
        // Maps the content of a lesson to the path where it was first met, so that a failure can
        // name both lessons.
        QHash<QStringList, QString> seen;
        for (const Lesson& lesson : m_lessons) {
            QStringList content;
            // Only quoted strings are taken from the JSON, keys as well as values. Two lessons
            // that differ just in numbers or in true and false therefore count as alike.
            for (const auto& match : text.globalMatch(QString(QJsonDocument(lesson.data).toJson())))
                content.append(match.captured());
            // Sorting and removing duplicates turns the list into a set with one fixed form, so
            // that equal content gives equal hash keys.
            content.sort();
            content.removeDuplicates();
            QVERIFY2(!seen.contains(content), qPrintable(lesson.path + " repeats " + seen.value(content)));
            seen.insert(content, lesson.path);
        }
    }

    void exercisesHaveFiveRoundsOrMore()
    {
        // Chooses by path: those that begin with "test/", or that contain "TB_", "WB_",
        // "_reading_" or "activities". Other lessons may be shorter.
        static const QRegularExpression exercise("^test/|[TW]B_|_reading_|activities");
        for (const Lesson& lesson : m_lessons) {
            if (lesson.path.contains(exercise))
                QVERIFY2(lesson.data["rounds"].toArray().size() >= 5, qPrintable(lesson.path));
        }
    }

    void wrongChoicesAreNeverAlsoRight()
    {
        QStringList faults;
        // Counts the comparisons, so that the test cannot pass just because no round yielded
        // rivals.
        int judged = 0;
        for (const Lesson& lesson : m_lessons) {
            for (const QJsonValue round : lesson.data["rounds"].toArray()) {
                for (const auto& [right, wrong] : rivalsIn(round)) {
                    ++judged;
                    if (alsoRight(round, right, wrong))
                        faults.append(lesson.path + ": "
                                      + QJsonDocument(QJsonArray{round["clue"], right, wrong})
                                            .toJson(QJsonDocument::Compact));
                }
            }
        }
        QVERIFY(judged > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void soundLessonsTeachTheTeachingOrder()
    {
        // Collects what the books of a module introduce. A module without books gets no entry and
        // is not compared below.
        QHash<const Module*, QList<Spelling>> introduced;
        for (const Book& book : readBooks(m_course)) {
            for (const Pattern& pattern : book.patterns())
                introduced[book.module] += pattern;
        }
        for (const Module* module : introduced.keys()) {
            // The comparison goes one way: what the course adds in a module must appear in its
            // books, while a book may hold further patterns.
            for (const Spelling& spelling : m_course.addedBy(*module).spellings)
                QVERIFY2(introduced[module].contains(spelling),
                         qPrintable(module->code + " omits " + spelling.letters));
        }

        // A path such as "intro/gold2_o_e.swf" names the spelling that its lesson must start with.
        static const QRegularExpression named("^intro/(?:blending|gold[0-9]+)_([a-z_]+)[.]");
        for (const Lesson& lesson : m_lessons) {
            // For "intro/gold2_o_e.swf" the capture is "o_e", which must be the heading of the
            // first round. Paths of other forms are passed over.
            if (const QRegularExpressionMatch match = named.match(lesson.path); match.hasMatch())
                QCOMPARE(lesson.data["rounds"][0]["heading"]["text"].toString(), match.captured(1));
        }
    }

    void picturesToChooseFromShowNoWordUntilFound()
    {
        int judged = 0;
        for (const Lesson& lesson : m_lessons) {
            for (const QJsonValue round : lesson.data["rounds"].toArray()) {
                for (const QJsonValue choice : round["choices"].toArray()) {
                    // Only choices that have both a picture and a name count. The name may be in
                    // the data, but a "text" would be printed and give the answer away.
                    if (choice["picture"].isString() && choice["name"].isString()) {
                        ++judged;
                        QVERIFY2(!choice["text"].isString(),
                                 qPrintable(lesson.path + " prints " + choice["text"].toString()));
                    }
                }
            }
        }
        QVERIFY(judged > 0);
    }

    void madeUpWordsAreNoRealWords()
    {
        // Grows across lessons in their order, so a text once shown as an alien is checked again
        // wherever a later round uses it as its word.
        QStringList made;
        for (const Lesson& lesson : m_lessons) {
            for (const QJsonValue round : lesson.data["rounds"].toArray()) {
                const QString text = round["word"]["text"].toString();
                // The picture decides what counts as made up. The text is added before the check
                // below, so this round's own word is checked at once.
                if (round["word"]["picture"].toString().endsWith("/alien.svg"))
                    made.append(text);
                QVERIFY2(!made.contains(text) || dictionary().values(text).isEmpty(),
                         qPrintable(lesson.path + " calls an alien " + text));
            }
        }
        // Guards against a changed picture name that would leave the test with nothing to check.
        // Repeated words count each time.
        QVERIFY(made.size() >= 100);
    }

    void everyWordToReadIsOneThatTheChildCanReadByThen()
    {
        static const QRegularExpression punctuation("[^A-Za-z']");
        // Leads from a lesson's path back to the module that lists it, because a lesson does not
        // carry its module here.
        QHash<QString, const Module*> modules;
        for (const Module& module : Modules::all()) {
            for (const LessonItem& item : module.items)
                modules.insert(item.path, &module);
        }
        int judged = 0;
        for (const Lesson& lesson : m_lessons) {
            const Module* module = modules.value(lesson.path);
            // Lessons of another activity, those listed by no module and those of letter modules
            // are not held to this rule.
            if (lesson.activity != "Rounds" || !module || module->isLetter())
                continue;
            // What is taught by this lesson's module sets the limit for all its rounds.
            const Knowledge known = m_course.taughtBy(*module);
            for (const QJsonValue round : lesson.data["rounds"].toArray()) {
                // Gathers the faces whose words the child has to read: the options of a pick or
                // sentence round, a clue with text that is not a tile, and the fixed words of a
                // sentence.
                QJsonArray printed;
                if (round["kind"] == "PickRound.qml" || round["sentence"].isObject())
                    printed = round[round["choices"].isArray() ? "choices" : "tiles"].toArray();
                if (round["clue"]["text"].isString() && !round["clue"]["tile"].toBool())
                    printed.append(round["clue"]);
                if (round["sentence"].isObject()) {
                    for (const QJsonValue slot : round["slots"].toArray()) {
                        // A slot with a numeric turn is a gap for the child to fill. Only the
                        // slots without one stand printed in the sentence.
                        if (!slot["turn"].isDouble())
                            printed.append(slot);
                    }
                }
                for (const QJsonValue face : printed) {
                    // Pictures need no reading, and a text of one character, such as "a" or a full
                    // stop, is not judged as a word.
                    if (face["picture"].isString() || face["text"].toString().size() < 2)
                        continue;
                    // Turns "desk." into "desk" but keeps the apostrophe of "it's", so that the
                    // word can be looked up.
                    const QString word = face["text"].toString().remove(punctuation);
                    const Word* listed = m_course.findWord(word);
                    // A word that the course does not list cannot be shown to be decodable, so it
                    // passes only as a tricky word.
                    const bool decodable = listed && known.decodes(*listed);
                    ++judged;
                    QVERIFY2(known.trickyWords.contains(word, Qt::CaseInsensitive) || decodable,
                             qPrintable(lesson.path + " asks for " + word));
                    // A word learnt by sight bears the mark that the Meet lesson gives it.
                    QVERIFY2(decodable || face["tricky"].toBool(),
                             qPrintable(lesson.path + " leaves the tricky word " + word + " unmarked"));
                }
            }
        }
        QVERIFY(judged > 0);
    }

    void noWordIsOfferedAnEndingAsItsFirstSound()
    {
        // Matches a doubled consonant or one of the listed endings, as a whole text: "ff" and "ck"
        // match, "ee" and "sh" do not. The \2 refers to the inner group, since the outer one is
        // group 1.
        static const QRegularExpression ending("^(([b-df-hj-np-tv-z])\\2|ck|ng|nk|tch|dge)$");
        for (const Lesson& lesson : m_lessons) {
            for (const QJsonValue round : lesson.data["rounds"].toArray()) {
                // Only rounds whose first slot is a gap ask for a first sound.
                if (round["kind"] != "FillRound.qml" || !round["slots"][0]["turn"].isDouble())
                    continue;
                const QJsonArray answers = round["answers"].toArray();
                for (const QJsonValue tile : round["tiles"].toArray()) {
                    // An ending may still be offered if the round needs it, as "ck" would be for a
                    // later gap of the same word.
                    QVERIFY2(answers.contains(tile["text"]) || !tile["text"].toString().contains(ending),
                             qPrintable(lesson.path + " offers " + tile["text"].toString()));
                }
            }
        }
    }

    // Each row replaces the first occurrence of "written" in the file by "slip". The text must
    // therefore be long enough to hit the intended place, and the slip should cause the named
    // complaint before any other.
    void mistakesAreToldWithFileAndLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("complaint");
        const auto row = [](const char* file, const char* written, const char* slip, const char* complaint) {
            // The complaint serves as the row's name too, so a failing row shows what was
            // expected.
            QTest::newRow(complaint) << file << written << slip << complaint;
        };
        row("words.txt", "c.a.t ", "c.a=ae.t ", "no sound \"ae\"");
        row("words.txt", "c.a.t ", "c.at ", "\"at\" has no usual sound");
        // Turns one word into another that the file already has, which makes a duplicate.
        row("words.txt", "h.a.t ", "c.a.t ", "is already at");
        // An empty slip deletes the text, here the picture of a word.
        row("words.txt", "| red-apple", "", "\"apple\" needs a picture");
        row("words.txt", "red-apple", "blue-apple", "no picture \"blue-apple\"");
        row("letters.txt", "igloo ink", "igloo ice", "\"ice\" does not have the sound of I");
        row("letters.txt", "tip: Open", "top: Open", "expected one of");
        row("letters.txt", "38,0 0,100", "38,0,0 100", "neither a point nor an arc");
        row("books.txt", "sound: a | cat", "sound: a | cake", "\"cake\" has none of \"a\"");
        row("books.txt", "[bed]", "[bedstead]", "no word \"bedstead\"");
        row("books.txt", "I see a [desk].", "I see a [doll].", "cannot read \"doll\"");
        row("books.txt", "[cup]. | hot but", "[cup]. | hot", "2 words that make no sense in its gap");
        row("books.txt", "[pot] is hot. | got sad", "[pot] is hot. | pan sad",
            "could name the picture of \"pot\"");
        row("books.txt", "[desk]. | fix hot", "[desk]. | fix ship", "cannot read \"ship\"");
        row("books.txt", "alien: v.a.b z.o.ck", "alien: v.a.b sh.o.ck", "cannot read \"sh\"");
        row("books.txt", "alien: v.a.b", "alien: f.u.m", "\"fum\" is a word");
        row("books.txt", "alien: v.a.b", "alien: w.o.d", "\"wod\" sounds like \"wad\"");
        row("books.txt", "ladder hammer puddle", "ladder hammer adder puddle", "young child does not know");
        const char* const silver = "stories/silver.txt";
        row(silver, "Zat is a cat. Dat is a cat. Zat has a hat.",
            "Sheep, shark, ship, king, moon, cake, bike, boat, car, star, fish, tree.",
            "too hard are: Sheep shark ship");
        row(silver, "Pat, pat, pat.",
            "Pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat, pat.",
            "two lines");
        row(silver, "zat 220 325 hips", "zat 220 325 hops", "no legs, arms or face are called \"hops\"");
        row(silver, "top-hat 460 290 84", "top-hat 460 290", "needs a place and a size");
        row(silver, "garden, zat 210", "garden, cup hand 40, zat 210", "can hold it");
        row("tunes.txt", "tempo: 124", "tempo: fast", "expected a tempo");
        row("tunes.txt", "C3 E3", "H3 E3", "\"H3\" is no note");
        // Takes half a beat away, so the complaint has to give the length that is left.
        row("tunes.txt", "D3:2", "D3:1.5", "lasts 7.5 beats");
        row("tunes.txt", "| C Dm", "| C7 Dm", "\"C7\" is no chord");
        row("songs/silver.txt", "s1_song1", "s1_song9", "no module has a lesson");
        // The match begins at the closing bracket, so the error must name the line of that
        // bracket, not the line that the slip adds.
        row("songs/silver.txt", "]\ntune: hopping", "]\ntune: hopping\nsing: One more | cat", "whole verses");
        row("songs/silver.txt", "hopping", "limping", "no tune \"limping\"");
        row("songs/silver.txt", "| cat", "| kat", "no picture \"kat\"");
        row("order.txt", "[2AM1]", "[2AM11]", "no module \"2AM11\"");
        row("order.txt", "spellings: ff zz", "spellings: ff zz ph", "0 of them in its own module");
    }

    void mistakesAreToldWithFileAndLine()
    {
        QFETCH(QString, file);
        QFETCH(QString, written);
        QFETCH(QString, slip);
        QFETCH(QString, complaint);
        // A fresh copy for each row keeps the mistakes apart and leaves the real course untouched.
        const QTemporaryDir copy;
        std::filesystem::copy(QDir(m_course.file({})).filesystemPath(), QDir(copy.path()).filesystemPath(),
                              std::filesystem::copy_options::recursive);
        QFile edited(copy.filePath(file));
        QVERIFY(edited.open(QIODevice::ReadWrite));
        QString text = edited.readAll();
        const qsizetype at = text.indexOf(written);
        // The position is tested first, so a row whose text is no longer in the file fails here
        // before the file is emptied.
        QVERIFY(at >= 0 && edited.resize(0));
        edited.write(text.replace(at, written.size(), slip).toUtf8());
        // Closing writes out what is still buffered, and must happen before the course is read
        // again.
        edited.close();

        try {
            Assets assets(lessonsFolder, QDir(PHONICS_PICTURE_DIR));
            planCourse(Course(copy.path()), assets);
            // Reached only if planning accepts the mistake. An exception of a type other than
            // CourseError is not caught below and fails the test as well.
            QFAIL("The slip went unnoticed");
        } catch (const CourseError& error) {
            const QString told = error.what();
            const QString place =
                QString("%1:%2: ").arg(edited.fileName()).arg(text.first(at).count('\n') + 1);
            QVERIFY2(told.startsWith(place) && told.contains(complaint), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(CourseTest)
#include "CourseTest.moc"
