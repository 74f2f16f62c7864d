/*
 * Planned lessons become one run of bytes in three stages: the sounds that the movies hold are
 * recorded, each movie is bundled and sealed, and the sealed movies are joined with an index of
 * their places. Recording comes first because the files of a movie are made from the finished
 * tracks. The index keeps the order in which the lessons were handed in, so a caller who wants the
 * order of the catalogue sorts them beforehand.
 */
#include "lessons/pack/Pack.h"

#include "lessons/pack/Bundle.h"
#include "lessons/pack/Catalogue.h"
#include "lessons/pack/Movie.h"
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "lessons/tools/Jobs.h"
#include "platform/movie/Envelope.h"

#include <mutex>

namespace {

constexpr QSize movieSize(736, 552);

Tracks recordSounds(const QList<Movie>& movies, const Assets& assets, const QString& work)
{
    // A sound that several movies hold stands in this set once, so it is recorded once.
    QSet<QString> needed;
    for (const Movie& movie : movies)
        needed += movie.sounds();
    const QStringList addresses = needed.values();

    const Studio studio(work + "/cache");
    Tracks tracks;
    std::mutex tracksGuard;
    Jobs::run("Recording", addresses.size(), [&](qsizetype index) {
        const Assets::Order order = assets.sounds().value(addresses[index]);
        try {
            // The track is made before the lock is taken, so jobs wait for each other just while
            // they insert into the shared map.
            const Track track = studio.track(order.take);
            const std::scoped_lock lock(tracksGuard);
            tracks.insert(addresses[index], track);
        } catch (const Failure& failure) {
            // Rethrown with the place of the order, so that the message leads to the spot in the
            // course that asked for the sound.
            throw CourseError(order.place, failure.what());
        }
    });
    return tracks;
}

void leaveWords(const Tracks& tracks, const Assets& assets, const QString& work)
{
    // A word that is said in two ways keeps one file; so does a pure sound.
    QMap<QString, QByteArray> files;
    for (const auto& [address, track] : tracks.asKeyValueRange()) {
        const QString text = assets.sounds().value(address).take.words.value(0).text;
        if (address.startsWith("word/"))
            files.insert("words/" + text, track.opus);
        else if (address.startsWith("sound/"))
            files.insert("sounds/" + text, track.opus);
    }
    for (const auto& [file, opus] : files.asKeyValueRange())
        Files::writeScratch(QString("%1/voice/%2.opus").arg(work, file), opus);
}

} // namespace

QList<Lesson> inCatalogueOrder(const QList<Lesson>& lessons, const QString& courseFolder)
{
    QMap<QString, Lesson> unplaced;
    for (const Lesson& lesson : lessons) {
        if (unplaced.contains(lesson.path))
            throw CourseError(courseFolder, "there are two lessons for " + lesson.path);
        unplaced.insert(lesson.path, lesson);
    }
    QList<Lesson> ordered;
    for (const Catalogue::Entry& entry : Catalogue::entries()) {
        if (!unplaced.contains(entry.item->path))
            throw CourseError(courseFolder, "there is no lesson for " + entry.item->path);
        // Taking the lesson out leaves in `unplaced` those that no entry has claimed, which the
        // check after the loop reports.
        ordered.append(unplaced.take(entry.item->path));
    }
    if (!unplaced.isEmpty())
        throw CourseError(courseFolder, "no module has a lesson " + unplaced.firstKey());
    return ordered;
}

Expansion packLessons(const QList<Lesson>& lessons, Assets& assets, const QDir& templates,
                      const QString& work)
{
    const Templates kit(templates);
    QList<Movie> movies;
    for (const Lesson& lesson : lessons)
        movies.append(Movie(lesson, kit, assets));

    const Tracks tracks = recordSounds(movies, assets, work);
    leaveWords(tracks, assets, work);

    // Sized beforehand, so that each job fills its own slot without a lock and the order holds
    // whichever job ends first.
    std::vector<QByteArray> sealed(movies.size());
    Jobs::run("Bundling", movies.size(), [&](qsizetype index) {
        const Movie& movie = movies.at(index);
        const QByteArray bundle = makeBundle(movie.files(tracks), work + "/movies/" + movie.path());
        sealed[index] = Envelope::seal(bundle, movieSize);
    });

    Expansion expansion;
    for (qsizetype index = 0; const QByteArray& movie : sealed) {
        // The size so far is where the next movie begins, so the entry is added before the bytes:
        // movies of 100 and 50 bytes begin at 0 and 100.
        expansion.index.append({movies[index++].path(), expansion.bytes.size(), movie.size()});
        expansion.bytes += movie;
    }
    return expansion;
}
