#include "lessons/plan/stories/StoryLessons.h"

#include "core/data/Modules.h"
#include "lessons/plan/stories/Meeting.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int leastReadablePercent = 90;

/// The type is as large as the longest line allows; a line of 44 letters fits at the smallest size.
constexpr int smallestType = 30;
constexpr int largestType = 42;
constexpr int mostLettersInLine = 44;
constexpr int mostLettersInOnlyLine = 30;

void checkReadable(const Course& course, const Book& book, const QList<Story::Page>& pages)
{
    QList<Line> words;
    for (const Story::Page& page : pages)
        words += plainWords(page.text);

    QStringList hard;
    for (const Line& word : words) {
        if (!book.known.trickyWords.contains(word.text, Qt::CaseInsensitive)
            && std::ranges::none_of(book.story.names,
                                    [&](const Line& name) { return name.text == word.text; })
            && !book.known.decodes(course.word(word)))
            hard.append(word.text);
    }
    const qsizetype percent = 100 * (words.size() - hard.size()) / words.size();
    if (percent < leastReadablePercent) {
        pages.first().text.fail(
            QString("a child can read only %1% of the words by then, not %2%; too hard are: %3")
                .arg(percent)
                .arg(leastReadablePercent)
                .arg(hard.join(' ')));
    }
}

qsizetype longerLine(const QStringList& words, qsizetype firstOfSecond)
{
    return std::max(words.first(firstOfSecond).join(' ').size(),
                    words.sliced(firstOfSecond).join(' ').size());
}

/// The number of words on the first of two lines. A beginner loses the thread least at a full stop, and next
/// least at a comma.
qsizetype breakLines(const QStringList& words, const Line& text)
{
    if (words.join(' ').size() <= mostLettersInOnlyLine)
        return words.size();

    static const QRegularExpression fullStop(R"([.!?]"? "?[A-Z])");
    static const QRegularExpression comma(R"([,!?]"? )");
    QMap<std::pair<int, qsizetype>, qsizetype> breaks;
    for (qsizetype count = 1; count < words.size(); ++count) {
        const QString gap = words[count - 1] + ' ' + words[count];
        const int harm = gap.contains(fullStop) ? 0 : gap.contains(comma) ? 1 : 2;
        if (const qsizetype length = longerLine(words, count); length <= mostLettersInLine)
            breaks.insert({harm, length}, count);
    }
    if (breaks.isEmpty())
        text.fail(QString("a page holds two lines of %1 letters at most").arg(mostLettersInLine));
    return breaks.first();
}

QString withCurlyQuotes(QString word)
{
    if (word.startsWith('"'))
        word.replace(0, 1, u'“');
    return word.replace('"', u'”').replace('\'', u'’');
}

/// A word that the child can read says its sounds before itself; any other, only itself.
QJsonObject wordFace(const Script& script, const Knowledge& known, const Line& word)
{
    QJsonObject face = script.textFace(word);
    const Word* listed = script.course().findWord(word.text);
    if (listed && known.decodes(*listed)
        && std::ranges::all_of(listed->spellings, [](const Spelling& s) { return s.sound; })) {
        QJsonArray says;
        for (const Spelling& spelling : listed->spellings)
            says.append(script.sound(spelling));
        says.append(face["sound"]);
        face["says"] = says;
    }
    return face;
}

/// `known` is null for a page that is read to the child.
QJsonObject planPage(const Script& script, const Story::Page& page, const Knowledge* known = nullptr)
{
    const QJsonObject reading = script.assets().sentence(page.text.text, page.text.place);
    QStringList written;
    for (const QJsonValue word : reading["words"].toArray())
        written.append(word["text"].toString());
    const qsizetype firstLine = breakLines(written, page.text);

    QJsonArray words;
    QJsonArray upper;
    QJsonArray lower;
    for (const QString& word : written) {
        (words.size() < firstLine ? upper : lower).append(words.size());
        const Line plain = plainWords({word, page.text.place}).first();
        words.append(with(known ? wordFace(script, *known, plain) : script.textFace(plain),
                          {{"text", withCurlyQuotes(word)}}));
    }
    const qsizetype size = smallestType * mostLettersInLine / longerLine(written, firstLine);
    return with(reading, {{"picture", script.illustrator().scene(page.scene)},
                          {"words", words},
                          {"rows", QJsonArray{upper, lower}},
                          {"size", std::min<qsizetype>(size, largestType)}});
}

Lesson planStory(const Script& script, const Book& book)
{
    // Bronze stories are read to the child. From Silver on each page waits for the child to read it, and
    // helps with a word or the page when asked.
    const bool reads = book.module->section->level != Level::Bronze;
    if (reads) {
        checkReadable(script.course(), book, book.story.pages);
        checkReadable(script.course(), book, book.story.sentences);
    }

    const QString instruction = reads ? "read-story" : "story";
    QJsonObject cover =
        with(planPage(script, book.story.cover),
             {{"caption", script.caption(instruction)},
              {"advice", QJsonArray{script.instruction(instruction), script.remark("turn-page")}}});
    // New names come first, each on a card that says it, so that no page brings one that nobody has heard.
    if (!book.story.names.isEmpty()) {
        QJsonArray names;
        for (const Line& name : book.story.names) {
            script.course().word(name);
            names.append(script.trickyFace(name));
        }
        cover["names"] = names;
        cover["advice"] = QJsonArray{script.instruction(instruction), script.remark("story-names"),
                                     script.remark("turn-page")};
    }
    QJsonArray pages{cover};
    QList<QJsonObject> inside;
    int size = largestType;
    for (const Story::Page& page : book.story.pages) {
        inside.append(planPage(script, page, reads ? &book.known : nullptr));
        size = std::min(size, inside.last()["size"].toInt());
    }
    // A book keeps to one size of type.
    for (const QJsonObject& page : inside)
        pages.append(with(page, {{"size", size}}));
    return {book.item("Story")->path,
            "Story",
            {{"pages", pages}, {"farewell", script.remark("the-end")}, {"waits", reads}}};
}

} // namespace

QList<Lesson> planStoryLessons(const Script& script, const QList<Book>& books)
{
    QList<Lesson> lessons;
    for (const Book& book : books) {
        lessons.append(planStory(script, book));
        if (const LessonItem* meet = book.item("Meet")) {
            Draft draft(script, meet->path, book.story.cover.text.place);
            planMeeting(draft, book);
            lessons.append(draft.finish());
        }
    }
    return lessons;
}
