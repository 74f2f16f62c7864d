/*
 * Reads the stories of the three course files into a map by lesson path. readStory goes through a
 * block line by line and keeps track of the current page, so the order of the lines matters: a
 * scene belongs to the page before it, and a sentence borrows the scene above it.
 */
#include "lessons/plan/stories/Story.h"

#include "lessons/plan/Course.h"

#include <QRegularExpression>

namespace {

constexpr int leastPages = 6;
constexpr int leastSentences = 3;

Story readStory(const Block& block)
{
    block.allowOnly({"title", "page", "scene", "sentence", "meet", "names"});
    Story story{.cover = {block.one("title")}};

    // The cover is the current page until the first "page:", so a scene before that belongs to the
    // cover. The pointer is set anew whenever pages grows, as growing may move the earlier pages.
    Story::Page* page = &story.cover;
    for (const Line& line : block.lines) {
        const QString key = line.text.section(':', 0, 0);
        // Only the first colon separates the key, so the text itself may contain more. Keeping the
        // place lets later errors name this line.
        const Line value{line.text.section(':', 1).trimmed(), line.place};
        if (key == "page") {
            page = &story.pages.emplaceBack(Story::Page{value});
        } else if (key == "scene") {
            if (!page->scene.text.isEmpty())
                line.fail("this page already has a scene");
            page->scene = value;
        } else if (key == "sentence") {
            if (page->scene.text.isEmpty())
                line.fail("a sentence must follow the scene that shows it");
            story.sentences.append({value, page->scene});
        } else if (key == "names") {
            story.names += value.words();
        } else if (key == "meet") {
            const QList<Line> columns = value.columns(3, 3);
            story.characters.append({columns[0], {columns[1], columns[2]}});
        }
    }

    // This has to wait for the end, since a page's scene comes on a later line. The cover is
    // checked as well but does not count towards the six pages.
    for (const Story::Page& each : story.pages + QList{story.cover}) {
        if (each.scene.text.isEmpty())
            each.text.fail("expected a line \"scene:\" after this");
    }
    if (story.pages.size() < leastPages || story.sentences.size() < leastSentences)
        block.heading.fail(
            QString("a story needs %1 pages and %2 sentences or more").arg(leastPages).arg(leastSentences));
    return story;
}

} // namespace

QList<Line> plainWords(const Line& text)
{
    // Braces right after a word are matched with it and dropped, so that letters inside them do
    // not count as words: "Jack's cat{x} ran!" gives "Jack's", "cat" and "ran".
    static const QRegularExpression word(R"(([A-Za-z']+)(\{.*?\})?)");
    QList<Line> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text.text))
        words.append({match.captured(1), text.place});
    if (words.isEmpty())
        text.fail("expected some words");
    return words;
}

QMap<QString, Story> readStories(const Course& course)
{
    QMap<QString, Story> stories;
    for (const char* file : {"stories/bronze.txt", "stories/silver.txt", "stories/gold.txt"}) {
        for (const Block& block : CourseFile::readBlocks(course.file(file))) {
            const QString path = block.heading.text + ".swf";
            // Checked across all three files, because insert would silently replace the earlier
            // story.
            if (stories.contains(path))
                block.heading.fail("this lesson already has a story");
            stories.insert(path, readStory(block));
        }
    }
    return stories;
}
