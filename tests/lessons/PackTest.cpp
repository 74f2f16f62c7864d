/*
 * Packs a tiny course in a temporary folder and checks the bytes, the work files and the error
 * texts that come of it. Workshop writes the templates and one picture, fills two lessons through
 * Assets and hands them to packLessons. The tests then open a movie by its range in the index,
 * compare two packs, or provoke a failure and read its message through errorOf. The work folder
 * lives as long as its Workshop, so a second pack on the same one meets what the first left
 * behind.
 */
#include "lessons/pack/Pack.h"
#include "lessons/pack/Catalogue.h"
#include "lessons/tools/Files.h"
#include "platform/movie/Envelope.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// A folder of lessons with a small kit.
class Workshop : public QTemporaryDir {
public:
    Workshop()
    {
        // The comment names Story and the code uses Frame: Frame.qml must come into the movie,
        // Story.qml must not.
        write("activities/Quiz.qml",
              "// Unlike a Story.\nFrame { property string icon: \"picture/star.svg\" }");
        write("activities/Frame.qml", "import QtQml\nQtObject { required property var lesson }");
        // Quiz.qml does not mention this template. It is reached through "kind" in the lesson's
        // data, and brings its effect along.
        write("activities/Round.qml",
              "import QtQml\nQtObject { property string sound: \"effect/tap.opus\" }");
        write("activities/Story.qml", "Frame {}");
        write("art/props/cat.svg", "<svg>our own cat</svg>");
    }

    void write(const QString& name, const QByteArray& content) const
    {
        Files::write(filePath(name), content);
    }
    Assets assets() const { return {path(), QDir(PHONICS_PICTURE_DIR)}; }

    // The word goes into the story alone, so two packs with different words differ in one movie
    // and leave the quiz as it was.
    Expansion pack(const QString& word) const
    {
        // The local name hides the method even in its own initialiser, hence `this->`.
        Assets assets = this->assets();
        // Asked for but used by no lesson, so it must not turn up in the quiz movie.
        assets.picture("dog", "unused");
        const QJsonObject round{{"kind", "Round.qml"},
                                {"picture", assets.picture("cat", "quiz.txt:1")},
                                {"line", assets.sentence("\"It's \\ a cat!\"", "quiz.txt:2")}};
        const QList<Lesson> lessons{
            {"test/quiz.swf", "Quiz", {{"rounds", QJsonArray{round}}}},
            {"lesson/story.swf", "Story", {{"say", assets.word(word, {}, "story.txt:1")}}}};
        return packLessons(lessons, assets, filePath("activities"), filePath("work"));
    }
};

// Gives "no error" when nothing is thrown, so that a comparison with the expected message fails
// instead of passing unnoticed.
template <typename Work>
QString errorOf(Work work)
{
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

class PackTest : public QObject {
    Q_OBJECT

private slots:
    void aMovieHoldsItsLessonAndNothingElse()
    {
        // The Workshop is a temporary, and its folder is gone after this line: the expansion has
        // to hold all that is read below.
        const Expansion expansion = Workshop().pack("sun");
        const MovieRange range = expansion.index.first();
        const auto envelope = Envelope::open(expansion.bytes.mid(range.begin, range.size));
        QVERIFY(envelope);
        QCOMPARE(envelope->stageSize, QSize(736, 552));
        // Qt does not copy a registered bundle. The envelope is declared before the guard and the
        // engine, so it outlives both.
        const auto* bundle = reinterpret_cast<const uchar*>(envelope->payload.constData());
        QVERIFY(QResource::registerResource(bundle, "/movie"));
        const auto unregister = qScopeGuard([&] { QResource::unregisterResource(bundle, "/movie"); });

        QQmlEngine engine;
        const std::unique_ptr<QObject> movie(QQmlComponent(&engine, QUrl("qrc:/movie/main.qml")).create());
        QVERIFY(movie);
        // The line holds a quotation mark and a backslash, which must survive being written into
        // QML and read back.
        const QJsonValue line = QJsonValue::fromVariant(
            movie->property("lesson").value<QJSValue>().toVariant())["rounds"][0]["line"];
        QCOMPARE(line["words"][0]["text"], "\"It's");
        QCOMPARE(line["words"][1]["text"], "\\");
        QVERIFY(line["words"][3]["start"].toInt() > 200);
        QVERIFY(line["words"][3]["end"].toInt() > line["words"][3]["start"].toInt() + 200);

        QStringList files;
        // Section 2 onwards drops the root: ":/movie/picture/cat.svg" becomes "picture/cat.svg".
        for (QDirIterator file(":/movie", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            files.append(file.next().section('/', 2));
        files.sort();
        QCOMPARE(files, QStringList({"Frame.qml", "Quiz.qml", "Round.qml", "effect/tap.opus", "main.qml",
                                     "picture/cat.svg", "picture/star.svg", line["sound"].toString()}));
        QCOMPARE(Files::read(":/movie/picture/cat.svg"), "<svg>our own cat</svg>");
    }

    void onlyWhatChangedIsMadeAgainAndTheBytesAreThoseOfAFreshBuild()
    {
        const Workshop workshop;
        workshop.pack("sun");
        const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000);
        const auto workFiles = [&] {
            QFileInfoList files;
            for (QDirIterator file(workshop.filePath("work"), QDir::Files, QDirIterator::Subdirectories);
                 file.hasNext();)
                files.append(file.nextFileInfo());
            return files;
        };
        for (const QFileInfo& info : workFiles()) {
            QFile file(info.filePath());
            // Setting the time needs an open file, and Append opens it without emptying it.
            QVERIFY(file.open(QIODevice::Append) && file.setFileTime(longAgo, QFile::FileModificationTime));
        }

        // The fresh build runs in another folder, so no path of the folder may find its way into
        // the bytes.
        QCOMPARE(workshop.pack("moon").bytes, Workshop().pack("moon").bytes);
        QStringList made;
        for (const QFileInfo& file : workFiles()) {
            // Any other time means that the second pack wrote the file. Cache entries are listed
            // under one common name, as the test does not rely on theirs.
            if (file.lastModified() != longAgo)
                made.append(file.filePath().contains("/cache/") ? "a sound" : file.fileName());
        }
        made.sort();
        QCOMPARE(made, QStringList({"a sound", "moon.opus", "story.swf"}));
    }

    void whatIsMissingIsNamedWithItsPlace()
    {
        const Workshop workshop;
        Assets assets = workshop.assets();
        QCOMPARE(errorOf([&] { assets.picture("gryphon", "words.txt:7"); }),
                 "words.txt:7: there is no picture \"gryphon\"");
        QCOMPARE(errorOf([&] { assets.speech("A cat{k q t}", "a.txt:8"); }),
                 "a.txt:8: there is no sound \"q\"");

        // The effect stands on the second line of the template, which is the 2 in the expected
        // place.
        workshop.write("activities/Round.qml", "Frame {\n    property string sound: \"effect/boom.opus\" }");
        QCOMPARE(errorOf([&] { workshop.pack("sun"); }),
                 workshop.filePath("activities/Round.qml:2: boom: there is no such effect"));
    }

    void everyPathNeedsExactlyOneLesson()
    {
        QList<Lesson> lessons;
        // Prepending turns the catalogue round, so its first entry is the last lesson here. That
        // is the one dropped by `first(size - 1)` and doubled by `last(1)` below.
        for (const Catalogue::Entry& entry : Catalogue::entries())
            lessons.prepend({entry.item->path});
        const auto errorWith = [](const QList<Lesson>& given) {
            return errorOf([&] { inCatalogueOrder(given, "course"); });
        };
        QCOMPARE(inCatalogueOrder(lessons, "course").first().path, "intro/bronze1_ccd1.swf");
        QCOMPARE(errorWith(lessons.first(lessons.size() - 1)),
                 "course: there is no lesson for intro/bronze1_ccd1.swf");
        QCOMPARE(errorWith(lessons + lessons.last(1)),
                 "course: there are two lessons for intro/bronze1_ccd1.swf");
        QCOMPARE(errorWith(lessons + QList<Lesson>{{"lesson/x.swf"}}),
                 "course: no module has a lesson lesson/x.swf");
    }
};

QTEST_GUILESS_MAIN(PackTest)
#include "PackTest.moc"
